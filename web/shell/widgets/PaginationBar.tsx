import { Fragment, useId } from 'react';

import {
  defaultPageSizeOptions,
  normalizeMeta,
  pageWindow,
  shownRange,
  type PaginationMeta,
} from './pagination';

export interface PaginationBarProps {
  meta: Partial<PaginationMeta> | null | undefined;
  /** Rows on the current page, when the screen knows them better than the meta does. */
  itemsShown?: number;
  onPageChange?: (page: number) => void;
  onLimitChange?: (limit: number) => void;
  pageSizeOptions?: number[];
  itemLabel?: string;
}

export function PaginationBar({
  meta: rawMeta,
  itemsShown,
  onPageChange,
  onLimitChange,
  pageSizeOptions = defaultPageSizeOptions,
  itemLabel = 'items',
}: PaginationBarProps) {
  const selectId = useId();
  const labelId = useId();
  const meta = normalizeMeta(rawMeta);
  const { page, limit, lastPage } = meta;
  const { first, last, total } = shownRange(meta, itemsShown);
  const pages = pageWindow(page, lastPage);
  const atStart = page <= 1;
  const atEnd = page >= lastPage;
  const options = pageSizeOptions.includes(limit) ? pageSizeOptions : [...pageSizeOptions, limit];

  return (
    <nav className="pagination-bar" aria-label="Pagination">
      <div className="pagination-info">
        <label id={labelId} htmlFor={selectId}>
          Rows per page
        </label>
        {/* Named through the label's id, so that the name holds where a narrow window hides it. */}
        <select
          id={selectId}
          aria-labelledby={labelId}
          className="input-field"
          value={limit}
          onChange={(event) => onLimitChange?.(Number(event.target.value))}
        >
          {options.map((size) => (
            <option key={size} value={size}>
              {size}
            </option>
          ))}
        </select>
        <span aria-live="polite">
          Showing {first}–{last} of {total} {itemLabel}
        </span>
      </div>
      <div className="pagination-pages">
        <button
          type="button"
          className="toolbar-btn"
          aria-label="First page"
          disabled={atStart}
          onClick={() => onPageChange?.(1)}
        >
          «
        </button>
        <button
          type="button"
          className="toolbar-btn"
          disabled={atStart}
          onClick={() => onPageChange?.(page - 1)}
        >
          Prev
        </button>
        {pages.map((p, index) => {
          const previous = pages[index - 1];
          return (
            <Fragment key={p}>
              {previous !== undefined && p - previous > 1 ? (
                <span className="pagination-gap" aria-hidden="true">
                  …
                </span>
              ) : null}
              <button
                type="button"
                className={p === page ? 'toolbar-btn current' : 'toolbar-btn'}
                aria-label={`Page ${p}`}
                aria-current={p === page ? 'page' : undefined}
                onClick={() => onPageChange?.(p)}
              >
                {p}
              </button>
            </Fragment>
          );
        })}
        <button
          type="button"
          className="toolbar-btn"
          disabled={atEnd}
          onClick={() => onPageChange?.(page + 1)}
        >
          Next
        </button>
        <button
          type="button"
          className="toolbar-btn"
          aria-label="Last page"
          disabled={atEnd}
          onClick={() => onPageChange?.(lastPage)}
        >
          »
        </button>
      </div>
    </nav>
  );
}
