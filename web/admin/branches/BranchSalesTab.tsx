import { SalesApi } from '../../core/domain/sales-api';
import type { Sale } from '../../core/records/sale';
import { PaginationBar } from '../../shell/widgets/PaginationBar';

import { BranchSalesTable } from './BranchSalesTable';
import { useBranchPages, type BranchPageQuery } from './use-branch-pages';

const fetchSales = (query: BranchPageQuery) => SalesApi.getSales(query);

export function BranchSalesTab({ branchId }: { branchId: string }) {
  const sales = useBranchPages<Sale>(branchId, fetchSales, 'Failed to load branch sales.');

  if (sales.loading) return <p className="admin-note">Loading…</p>;
  if (sales.rows.length === 0) {
    return <p className="admin-note">No sales recorded for this branch.</p>;
  }
  return (
    <>
      <BranchSalesTable sales={sales.rows} missingReceipt="id" />
      <div className="admin-pager">
        <PaginationBar
          meta={sales.meta}
          itemsShown={sales.rows.length}
          onPageChange={sales.setPage}
          onLimitChange={sales.setLimit}
          itemLabel="sales"
        />
      </div>
    </>
  );
}
