import type { PaginationMeta } from '../../core/records/list-response';
import { PageSizeSelect } from '../../shell/widgets/PageSizeSelect';
import { PageSteps } from '../../shell/widgets/PageSteps';
import { footerRange } from '../../shell/widgets/footer-range';

import { salesHistoryPageSizes } from './sales-history-state';

export interface SalesHistoryFooterProps {
  /** The paging of the page shown. */
  meta: PaginationMeta;
  /** The page asked for, which may run ahead of the one shown. */
  requestedPage: number;
  rowsShown: number;
  limit: number;
  onPageChange: (page: number) => void;
  onLimitChange: (limit: number) => void;
}

export function SalesHistoryFooter({
  meta,
  requestedPage,
  rowsShown,
  limit,
  onPageChange,
  onLimitChange,
}: SalesHistoryFooterProps) {
  const { first, last, total } = footerRange(meta, rowsShown);
  return (
    <nav className="pagination-bar sales-history-footer" aria-label="Pagination">
      <div className="pagination-info">
        <PageSizeSelect value={limit} sizes={salesHistoryPageSizes} onChange={onLimitChange} />
        <span aria-live="polite">
          Showing {first}–{last} of {total}
        </span>
      </div>
      <div className="pagination-pages">
        <PageSteps
          page={requestedPage}
          shownPage={meta.page}
          lastPage={meta.lastPage}
          onPageChange={onPageChange}
        />
      </div>
    </nav>
  );
}
