import type { PaginationMeta } from '../../core/records/list-response';

/** The paging of a list answered without any: every row it holds, on one page. */
export function wholeListMeta(rows: readonly unknown[], limit: number): PaginationMeta {
  return { total: rows.length, page: 1, lastPage: 1, limit };
}

/**
 * One page of rows held whole on the client, with the paging the footer shows. A page past the
 * end (the last row of the last page deleted) shows the last page.
 */
export function rowsPage<T>(rows: readonly T[], page: number, limit: number) {
  const lastPage = Math.max(1, Math.ceil(rows.length / limit));
  const shown = Math.min(Math.max(1, page), lastPage);
  const meta: PaginationMeta = { page: shown, limit, total: rows.length, lastPage };
  return { rows: rows.slice((shown - 1) * limit, shown * limit), meta };
}
