import { readList, readMeta, type PaginationMeta } from '../../core/records/list-response';
import { wholeListMeta } from '../../shell/widgets/client-paging';

import type { Supplier } from './supplier';

export interface SupplierPage {
  rows: Supplier[];
  meta: PaginationMeta;
}

/**
 * One answer of the supplier list. A bare array is the whole list on one page; otherwise the
 * rows are the body's `data` and the paging its `meta`.
 */
export function readSupplierPage(body: unknown, limit: number): SupplierPage {
  const rows = readList<Supplier>(body);
  if (Array.isArray(body)) {
    return { rows, meta: wholeListMeta(rows, limit) };
  }
  return { rows, meta: readMeta(body, limit) };
}
