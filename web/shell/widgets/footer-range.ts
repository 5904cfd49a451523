import type { PaginationMeta } from '../../core/records/list-response';

import { shownRange } from './pagination';

/**
 * The rows the footer counts, "Showing first–last of total". It counts the rows on screen, so a
 * change waiting in the queue is counted the moment it shows.
 */
export function footerRange(paging: PaginationMeta, rowsShown: number) {
  return shownRange(paging, rowsShown);
}
