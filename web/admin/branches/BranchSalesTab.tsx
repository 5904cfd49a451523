import { SalesApi } from '../../core/domain/sales-api';
import type { Sale } from '../../core/records/sale';

import { BranchPagedList } from './BranchPagedList';
import { BranchSalesTable } from './BranchSalesTable';
import { useBranchPages, type BranchPageQuery } from './use-branch-pages';

const fetchSales = (query: BranchPageQuery) => SalesApi.getSales(query);

export function BranchSalesTab({ branchId }: { branchId: string }) {
  const sales = useBranchPages<Sale>(branchId, fetchSales, 'Failed to load branch sales.');
  return (
    <BranchPagedList pages={sales} emptyText="No sales recorded for this branch." itemLabel="sales">
      <BranchSalesTable sales={sales.rows} missingReceipt="id" />
    </BranchPagedList>
  );
}
