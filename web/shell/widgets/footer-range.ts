import type { PaginationMeta } from '../../core/records/list-response';

/**
 * The rows the footer counts, "Showing first–last of total". It counts the rows on screen, so a
 * change waiting in the queue is counted the moment it shows.
 */
export function footerRange(paging: PaginationMeta, rowsShown: number) {
  const before = (paging.page - 1) * paging.limit;
  return { first: rowsShown === 0 ? 0 : before + 1, last: before + rowsShown };
}
