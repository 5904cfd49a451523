import { useId } from 'react';

import type { PaginationMeta } from '../../core/records/list-response';
import { PageSteps } from '../../shell/widgets/PageSteps';

import { supplierPageSizes } from './supplier';

export interface SupplierPagerProps {
  meta: PaginationMeta;
  onPageChange: (page: number) => void;
  onLimitChange: (limit: number) => void;
}

/** Rows per page and Prev / Next, shown only when the list has more than one page. */
export function SupplierPager({ meta, onPageChange, onLimitChange }: SupplierPagerProps) {
  const selectId = useId();
  if (meta.lastPage <= 1) return null;
  const sizes = supplierPageSizes.includes(meta.limit)
    ? supplierPageSizes
    : [...supplierPageSizes, meta.limit];
  return (
    <nav className="supplier-pager" aria-label="Pagination">
      <label htmlFor={selectId}>Rows per page</label>
      <select
        id={selectId}
        className="input-field"
        value={meta.limit}
        onChange={(event) => onLimitChange(Number(event.target.value))}
      >
        {sizes.map((size) => (
          <option key={size} value={size}>
            {size}
          </option>
        ))}
      </select>
      <PageSteps page={meta.page} lastPage={meta.lastPage} onPageChange={onPageChange} />
    </nav>
  );
}
