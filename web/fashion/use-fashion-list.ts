import { useCallback, useEffect, useState, type Dispatch, type SetStateAction } from 'react';

import { loadCached } from '../core/offline/cached-load';
import { readList } from '../core/records/list-response';
import { useLatestLoad } from '../shell/hooks/use-latest-load';

/** A fashion list's filter: plain texts, every one sent, empty for "all". */
export type FashionFilter = Readonly<Record<string, string>>;

export interface FashionListOptions<F extends FashionFilter> {
  /** The fixed key the view keeps its whole list under. */
  cacheKey: string;
  /** Written to the console, with the error, whenever a load fails. */
  failureLine: string;
  filter: F;
  /** Requests the list for a filter; the answer's `data`, or the answer itself, is the list. */
  fetch: (filter: F) => Promise<unknown>;
}

export interface FashionList<T> {
  rows: T[];
  /** Changes the rows shown (a state change made from the list), not the kept copy. */
  setRows: Dispatch<SetStateAction<T[]>>;
  loading: boolean;
  /** The rows are the kept list, shown because the service gave no fresh one. */
  offline: boolean;
  /** The rows were not loaded for the filter now chosen (the kept full list, or older rows). */
  otherFilter: boolean;
  reload: () => Promise<void>;
}

interface Shown<T> {
  rows: T[];
  rowsKey: string;
  offline: boolean;
}

const isUnfiltered = (filter: FashionFilter) =>
  Object.values(filter).every((value) => value === '');
// Rows of the kept list answer the empty filter, whatever was chosen when they were shown.
const keyOf = (filter: FashionFilter) => (isUnfiltered(filter) ? '' : JSON.stringify(filter));

/**
 * A whole fashion list, loaded at once for every filter (only the newest answer is shown).
 * Only the unfiltered list is kept: a kept list stands in for any filter after any failure,
 * and the screen says when it does not match the filter chosen.
 */
export function useFashionList<T, F extends FashionFilter>({
  cacheKey,
  failureLine,
  filter,
  fetch,
}: FashionListOptions<F>): FashionList<T> {
  const [rows, setRows] = useState<T[]>([]);
  const [rowsKey, setRowsKey] = useState<string | null>(null);
  const [offline, setOffline] = useState(false);
  // Loading lasts until the newest request for the filter shown settles (or a reload does).
  const [settledText, setSettledText] = useState<string | null>(null);
  const [reloading, setReloading] = useState(false);
  const { run, drop } = useLatestLoad();
  const filterText = JSON.stringify(filter);

  // The request alone, without touching the screen's state; `show` applies its outcome.
  const request = useCallback(
    async (chosenText: string): Promise<Shown<T> | null> => {
      const chosen = JSON.parse(chosenText) as F;
      try {
        const answer = await loadCached<unknown>(
          cacheKey,
          async () => {
            try {
              return readList<T>(await fetch(chosen));
            } catch (error) {
              console.warn(failureLine, error);
              throw error;
            }
          },
          'any-failure',
          { keep: () => isUnfiltered(chosen) },
        );
        if (!Array.isArray(answer.body)) return null;
        return {
          rows: answer.body as T[],
          rowsKey: answer.fromCache ? '' : keyOf(chosen),
          offline: answer.fromCache,
        };
      } catch {
        // Nothing kept: the rows shown stay, and the API client has shown its toast.
        return null;
      }
    },
    [cacheKey, failureLine, fetch],
  );

  const load = useCallback(
    (chosenText: string) =>
      run(() => request(chosenText), {
        answer: (shown) => {
          if (shown) {
            setRows(shown.rows);
            setRowsKey(shown.rowsKey);
            setOffline(shown.offline);
          }
          setSettledText(chosenText);
          setReloading(false);
        },
      }),
    [run, request],
  );

  useEffect(() => {
    void load(filterText);
    // An answer that arrives after the filter changed, or the page closed, is dropped.
    return drop;
  }, [filterText, load, drop]);

  const reload = useCallback(() => {
    setReloading(true);
    return load(filterText);
  }, [filterText, load]);

  const loading = reloading || settledText !== filterText;
  const otherFilter = rowsKey !== null && rowsKey !== keyOf(filter);
  return { rows, setRows, loading, offline, otherFilter, reload };
}

/** The line a list shows in place of its rows: while it loads, or when it has none. */
export function listNote(
  list: Pick<FashionList<unknown>, 'loading' | 'rows'>,
  loadingText: string,
  emptyText: string,
): string | null {
  if (list.loading) return loadingText;
  return list.rows.length === 0 ? emptyText : null;
}
