import { useState } from 'react';

import { InventoryApi } from '../../core/domain/inventory-api';
import { nairaText } from '../../core/money/money';
import { useBranches } from '../../shell/hooks/use-lookups';
import type { Column } from '../stock-widgets';

import { AnalyticsScreen, countText } from './AnalyticsScreen';
import { useAnalytics } from './use-analytics';

interface StockRow {
  _id?: string;
  name?: string;
  category?: string;
  quantity?: number;
  buyingPrice?: number;
  sumBuyingPrice?: number;
}

interface StockSummary {
  itemsCount?: number;
  totalQuantity?: number;
  totalBuyingValue?: number;
}

const columns: Column<StockRow>[] = [
  { header: 'Item', cell: (row) => row.name, className: 'list-strong' },
  { header: 'Category', cell: (row) => row.category || 'Uncategorized' },
  { header: 'Quantity', cell: (row) => countText(row.quantity) },
  { header: 'Buying Price', cell: (row) => nairaText(row.buyingPrice) },
  {
    header: 'Sum Buying Price',
    cell: (row) => nairaText(row.sumBuyingPrice),
    className: 'list-strong',
  },
];

/** The stock on hand per item and what it cost, for all branches or one. */
export function BuyingAnalyticsPage() {
  const branches = useBranches();
  const [branchId, setBranchId] = useState('');
  const analytics = useAnalytics<{ branchId: string }, StockRow, StockSummary>(
    { branchId },
    (filters) => InventoryApi.getStockAnalytics(filters),
    'Failed to load buying analytics.',
  );
  const summary = analytics.summary ?? {};
  return (
    <AnalyticsScreen
      title="Buying Analytics"
      branches={branches}
      branchId={branchId}
      onBranch={setBranchId}
      loading={analytics.loading}
      cards={[
        { label: 'Items In Stock', value: countText(summary.itemsCount) },
        { label: 'Total Units', value: countText(summary.totalQuantity) },
        { label: 'Total Buying Value', value: nairaText(summary.totalBuyingValue), tone: 'brand' },
      ]}
      columns={columns}
      rows={analytics.rows}
      emptyText="No items in stock."
      meta={analytics.meta}
      onPage={analytics.setPage}
      onLimit={analytics.setLimit}
    />
  );
}
