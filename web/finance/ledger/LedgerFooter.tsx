import type { PaginationMeta } from '../../core/records/list-response';
import { PageSteps } from '../../shell/widgets/PageSteps';
import { footerRange } from '../../shell/widgets/footer-range';

export interface LedgerFooterProps {
  paging: PaginationMeta;
  /** The page asked for, which the buttons move from. */
  page: number;
  rowsShown: number;
  onPageChange: (page: number) => void;
}

/** The list's footer: the range shown, and Prev / Next a page at a time (the page size is fixed). */
export function LedgerFooter({ paging, page, rowsShown, onPageChange }: LedgerFooterProps) {
  const { first, last, total } = footerRange(paging, rowsShown);
  return (
    <nav className="ledger-footer" aria-label="Pagination">
      <span aria-live="polite">
        Showing {first}–{last} of {total}
      </span>
      <div className="ledger-footer-pages">
        <PageSteps
          page={page}
          shownPage={paging.page}
          lastPage={paging.lastPage}
          onPageChange={onPageChange}
        />
      </div>
    </nav>
  );
}
