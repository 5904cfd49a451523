import { loadCached } from '../../core/offline/cached-load';
import { type OverlayList, type PendingRow } from '../../core/offline/list-overlay';
import { useOverlaidRows } from '../../core/offline/use-overlaid-rows';
import { useReloadWhenSent } from '../../core/offline/use-reload-when-sent';
import { readList, readMeta, type PaginationMeta } from '../../core/records/list-response';
import { isRecord } from '../../core/records/readers';
import { usePagedList, type PagedListQuery } from '../../shell/hooks/use-paged-list';

/** The finance lists show twenty rows a page, always. */
export const ledgerPageSize = 20;

export interface LedgerListOptions<F> {
  list: OverlayList;
  /** Plain values only: a change of any of them loads page 1 again after the usual wait. */
  filters: F;
  queryKey: (query: PagedListQuery<F>) => string;
  /** One page from the service: its body as sent. */
  fetch: (query: PagedListQuery<F>) => Promise<unknown>;
  /** The toast when a page can neither be loaded nor read from the cache. */
  failureMessage: string;
}

interface LoadedPage<R> {
  rows: R[];
  paging: PaginationMeta;
  offline: boolean;
}

export interface LedgerList<R> {
  /** The page's rows with the queued changes of the list laid over them. */
  rows: PendingRow<R>[];
  paging: PaginationMeta;
  /** The rows are the last page kept for this query, the service being out of reach. */
  offline: boolean;
  loading: boolean;
  page: number;
  setPage: (page: number) => void;
  /** Loads the current page at once (after a change the page made itself). */
  reload: () => void;
}

const noRows: never[] = [];
const firstPaging: PaginationMeta = { total: 0, page: 1, lastPage: 1, limit: ledgerPageSize };

/**
 * A paged finance list: each page loaded is kept under its query key and stands in, with the
 * offline flag, when the same query gets no answer; the queued changes of the list are laid
 * over whatever is shown.
 */
export function useLedgerList<R extends { _id?: unknown }, F>({
  list,
  filters,
  queryKey,
  fetch,
  failureMessage,
}: LedgerListOptions<F>): LedgerList<R> {
  const load = async (query: PagedListQuery<F>): Promise<LoadedPage<R>> => {
    // Without an answer the page kept for this query stands in; only without one does it fail.
    const answer = await loadCached(queryKey(query), async () => {
      const body = await fetch(query);
      return { data: readList<R>(body), meta: isRecord(body) ? body.meta : undefined };
    });
    const rows = readList<R>(answer.body);
    const kept = isRecord(answer.body) && isRecord(answer.body.meta);
    const paging =
      answer.fromCache && !kept
        ? { total: rows.length, page: 1, lastPage: 1, limit: ledgerPageSize }
        : readMeta(answer.body, ledgerPageSize);
    return { rows, paging, offline: answer.fromCache };
  };

  const paged = usePagedList<F, LoadedPage<R>>({
    filters,
    load,
    failureText: failureMessage,
    initialLimit: ledgerPageSize,
  });
  const rows = useOverlaidRows(list, paged.data?.rows ?? noRows);
  useReloadWhenSent(list, paged.reload);

  return {
    rows,
    paging: paged.data?.paging ?? firstPaging,
    offline: paged.data?.offline ?? false,
    loading: paged.loading,
    page: paged.page,
    setPage: paged.setPage,
    reload: paged.reload,
  };
}
