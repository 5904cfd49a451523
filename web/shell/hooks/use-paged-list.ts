import { useCallback, useEffect, useRef, useState } from 'react';

import { toast } from '../../core/toast/toast-store';

import { useLatestLoad } from './use-latest-load';

export const pagedListDelayMs = 300;

export interface PagedListQuery<F> {
  page: number;
  limit: number;
  filters: F;
}

export interface PagedListOptions<F, T> {
  /** Plain values only (text, numbers, flags): a change of any of them means a new query. */
  filters: F;
  /** Fetches one page; a rejection keeps the last data. */
  load: (query: PagedListQuery<F>) => Promise<T>;
  /** When given, a failed load of the current query is logged and told to the user in these words. */
  failureText?: string;
  initialLimit?: number;
  delayMs?: number;
}

export interface PagedList<T> {
  page: number;
  limit: number;
  /** The last page that arrived for the current query (undefined before the first one). */
  data: T | undefined;
  /** True until the first answer, and while a request runs. */
  loading: boolean;
  setPage: (page: number) => void;
  /** Changing the page size starts again at page 1. */
  setLimit: (limit: number) => void;
  /** Loads the current page at once, skipping the wait (after a change the screen made itself). */
  reload: () => void;
}

/**
 * The paged lists' loading rule: a load runs `delayMs` after the last change of the page,
 * the page size or any filter (a newer change restarts the wait), and a filter change
 * goes back to page 1. Only the answer to the newest request is kept, so a slow answer to
 * an older query never replaces the rows of the current one.
 */
export function usePagedList<F, T>({
  filters,
  load,
  failureText,
  initialLimit = 20,
  delayMs = pagedListDelayMs,
}: PagedListOptions<F, T>): PagedList<T> {
  const filtersKey = JSON.stringify(filters);
  const [page, setPageState] = useState(1);
  const [limit, setLimitState] = useState(initialLimit);
  const [seenFiltersKey, setSeenFiltersKey] = useState(filtersKey);
  const [data, setData] = useState<T | undefined>(undefined);
  const [loading, setLoading] = useState(true);

  // A filter change resets the page during render, so no load is ever scheduled for the old page.
  let currentPage = page;
  if (seenFiltersKey !== filtersKey) {
    setSeenFiltersKey(filtersKey);
    setPageState(1);
    currentPage = 1;
  }

  const latest = useRef({ load, failureText, filters, page: currentPage, limit });
  useEffect(() => {
    latest.current = { load, failureText, filters, page: currentPage, limit };
  });

  const { run } = useLatestLoad();
  const timer = useRef<ReturnType<typeof setTimeout> | undefined>(undefined);
  const runNow = useCallback(() => {
    clearTimeout(timer.current);
    const { load: request, failureText: failed, filters: f, page: p, limit: l } = latest.current;
    setLoading(true);
    void run(() => request({ page: p, limit: l, filters: f }), {
      answer: setData,
      failure: (error) => {
        if (!failed) return;
        console.error(failed, error);
        toast.error(failed);
      },
      settled: () => setLoading(false),
    });
  }, [run]);

  useEffect(() => {
    timer.current = setTimeout(runNow, delayMs);
    return () => clearTimeout(timer.current);
  }, [currentPage, limit, filtersKey, delayMs, runNow]);

  const setPage = useCallback((next: number) => setPageState(Math.max(1, Math.floor(next))), []);
  const setLimit = useCallback((next: number) => {
    setLimitState(next);
    setPageState(1);
  }, []);

  return { page: currentPage, limit, data, loading, setPage, setLimit, reload: runNow };
}
