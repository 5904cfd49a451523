import { useId } from 'react';

import type { PaginationMeta } from '../../core/records/list-response';
import { footerRange } from '../../finance/ledger/footer-range';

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
  const selectId = useId();
  const { first, last } = footerRange(meta, rowsShown);
  return (
    <nav className="pagination-bar" aria-label="Pagination">
      <div className="pagination-info">
        <label htmlFor={selectId}>Rows per page</label>
        <select
          id={selectId}
          className="input-field"
          value={limit}
          onChange={(event) => onLimitChange(Number(event.target.value))}
        >
          {salesHistoryPageSizes.map((size) => (
            <option key={size} value={size}>
              {size}
            </option>
          ))}
        </select>
        <span aria-live="polite">
          Showing {first}–{last} of {meta.total}
        </span>
      </div>
      <div className="pagination-pages">
        <button
          type="button"
          className="toolbar-btn"
          disabled={requestedPage <= 1}
          onClick={() => onPageChange(Math.max(1, requestedPage - 1))}
        >
          Prev
        </button>
        <span className="sales-history-page">
          Page {meta.page} of {meta.lastPage}
        </span>
        <button
          type="button"
          className="toolbar-btn"
          disabled={requestedPage >= meta.lastPage}
          onClick={() => onPageChange(requestedPage + 1)}
        >
          Next
        </button>
      </div>
    </nav>
  );
}
