import { readList, readMeta, type PaginationMeta } from '../../core/records/list-response';
import { usePagedList } from '../../shell/hooks/use-paged-list';

export interface BranchPages<T> {
  rows: T[];
  meta: PaginationMeta;
  loading: boolean;
  setPage: (page: number) => void;
  setLimit: (limit: number) => void;
}

export type BranchPageQuery = { branchId: string; page: number; limit: number };

/**
 * One branch's records a page at a time, loaded at once on every page or page-size change.
 * A failed load keeps the rows and paging as they were.
 */
export function useBranchPages<T>(
  branchId: string,
  fetchPage: (query: BranchPageQuery) => Promise<unknown>,
  failureText: string,
): BranchPages<T> {
  const list = usePagedList({
    filters: { branchId },
    load: ({ page, limit, filters }) => fetchPage({ branchId: filters.branchId, page, limit }),
    failureText,
    delayMs: 0,
  });
  return {
    rows: readList<T>(list.data),
    meta: readMeta(list.data, list.limit),
    loading: list.loading,
    setPage: list.setPage,
    setLimit: list.setLimit,
  };
}
