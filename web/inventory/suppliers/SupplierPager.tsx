import type { PaginationMeta } from '../../core/records/list-response';
import { PageSizeSelect } from '../../shell/widgets/PageSizeSelect';
import { PageSteps } from '../../shell/widgets/PageSteps';

import { supplierPageSizes } from './supplier';

export interface SupplierPagerProps {
  meta: PaginationMeta;
  onPageChange: (page: number) => void;
  onLimitChange: (limit: number) => void;
}

/** Rows per page and Prev / Next, shown only when the list has more than one page. */
export function SupplierPager({ meta, onPageChange, onLimitChange }: SupplierPagerProps) {
  if (meta.lastPage <= 1) return null;
  return (
    <nav className="supplier-pager" aria-label="Pagination">
      <PageSizeSelect value={meta.limit} sizes={supplierPageSizes} onChange={onLimitChange} />
      <PageSteps page={meta.page} lastPage={meta.lastPage} onPageChange={onPageChange} />
    </nav>
  );
}
