import { useCallback, useEffect, useRef, useState } from 'react';

import { toast } from '../core/toast/toast-store';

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
  const sequence = useRef(0);

  // Sets state only once the answer is in, so the first load may start from an effect.
  const fetchRows = useCallback(() => {
    const seq = ++sequence.current;
    const { load: run, failureText: failure } = latest.current;
    // A load that throws at once (a malformed id) fails like one that is refused.
    Promise.resolve()
      .then(run)
      .then(
        (loaded) => {
          if (seq !== sequence.current) return;
          setRows(loaded);
          setLoading(false);
        },
        (error: unknown) => {
          if (seq !== sequence.current) return;
          console.error(failure, error);
          toast.error(failure);
          setLoading(false);
        },
      );
  }, []);

  const reload = useCallback(() => {
    setLoading(true);
    fetchRows();
  }, [fetchRows]);

  // Loads again when the screen asks for another list (another branch's staff, say).
  useEffect(() => {
    fetchRows();
    // Answers that arrive after the screen is gone are dropped.
    return () => {
      sequence.current += 1;
    };
  }, [fetchRows, load]);

  return { rows, loading, reload };
}
