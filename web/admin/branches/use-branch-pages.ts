import { useCallback } from 'react';

import { readList, readMeta, type PaginationMeta } from '../../core/records/list-response';
import { toast } from '../../core/toast/toast-store';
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
  const load = useCallback(
    async ({
      page,
      limit,
      filters,
    }: {
      page: number;
      limit: number;
      filters: { branchId: string };
    }) => {
      try {
        return await fetchPage({ branchId: filters.branchId, page, limit });
      } catch (error) {
        console.error(failureText, error);
        toast.error(failureText);
        throw error;
      }
    },
    [fetchPage, failureText],
  );
  const list = usePagedList({ filters: { branchId }, load, delayMs: 0 });
  return {
    rows: readList<T>(list.data),
    meta: readMeta(list.data, list.limit),
    loading: list.loading,
    setPage: list.setPage,
    setLimit: list.setLimit,
  };
}
