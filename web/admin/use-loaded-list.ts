import { useCallback, useEffect, useRef, useState } from 'react';

import { toast } from '../core/toast/toast-store';
import { useLatestLoad } from '../shell/hooks/use-latest-load';

export interface LoadedList<T> {
  rows: T[];
  /** True at first and while a load runs. */
  loading: boolean;
  /** Loads the list again (after a change the screen made). */
  reload: () => void;
}

/**
 * A whole list loaded on showing, whenever `load` changes, and on request. A failed load keeps the
 * rows as they were, toasts `failureText` and logs the error; only the newest answer is kept.
 */
export function useLoadedList<T>(load: () => Promise<T[]>, failureText: string): LoadedList<T> {
  const [rows, setRows] = useState<T[]>([]);
  const [loading, setLoading] = useState(true);
  const latest = useRef({ load, failureText });
  useEffect(() => {
    latest.current = { load, failureText };
  });
  const { run, drop } = useLatestLoad();

  // Sets state only once the answer is in, so the first load may start from an effect.
  const fetchRows = useCallback(() => {
    const { load: request, failureText: failure } = latest.current;
    void run(request, {
      answer: setRows,
      failure: (error) => {
        console.error(failure, error);
        toast.error(failure);
      },
      settled: () => setLoading(false),
    });
  }, [run]);

  const reload = useCallback(() => {
    setLoading(true);
    fetchRows();
  }, [fetchRows]);

  // Loads again when the screen asks for another list (another branch's staff, say).
  useEffect(() => {
    fetchRows();
    // An answer for the list asked for before is dropped.
    return drop;
  }, [fetchRows, drop, load]);

  return { rows, loading, reload };
}
