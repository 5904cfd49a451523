import { useState } from 'react';

import { SalesApi } from '../../core/domain/sales-api';
import { nairaText } from '../../core/money/money';
import { useBranches } from '../../shell/hooks/use-lookups';
import { DateFilterInput } from '../../shell/widgets/DateFilterInput';
import type { Column } from '../stock-widgets';

import { AnalyticsScreen, countText } from './AnalyticsScreen';
import { useAnalytics } from './use-analytics';

interface SoldRow {
  _id?: string;
  name?: string;
  category?: string;
  sellingPrice?: number;
  quantitySold?: number;
  sumAmount?: number;
  sumProfit?: number;
}

interface SalesSummary {
  itemsCount?: number;
  totalQuantitySold?: number;
  totalSalesAmount?: number;
  totalProfit?: number;
}

const columns: Column<SoldRow>[] = [
  { header: 'Item', cell: (row) => row.name, className: 'list-strong' },
  { header: 'Category', cell: (row) => row.category || 'Uncategorized' },
  { header: 'Price', cell: (row) => nairaText(row.sellingPrice) },
  { header: 'Qty Sold', cell: (row) => countText(row.quantitySold) },
  { header: 'Sum Amount', cell: (row) => nairaText(row.sumAmount) },
  { header: 'Profit', cell: (row) => nairaText(row.sumProfit), className: 'stock-profit' },
];

/** Units sold, takings and profit per item over a period, for all branches or one. */
export function SalesAnalyticsPage() {
  const branches = useBranches();
  const [branchId, setBranchId] = useState('');
  const [startDate, setStartDate] = useState('');
  const [endDate, setEndDate] = useState('');
  const analytics = useAnalytics<
    { branchId: string; startDate: string; endDate: string },
    SoldRow,
    SalesSummary
  >(
    { branchId, startDate, endDate },
    (filters) => SalesApi.getAvailableItemsSalesAnalytics(filters),
    'Failed to load sales analytics.',
  );
  const summary = analytics.summary ?? {};
  return (
    <AnalyticsScreen
      title="Sales Analytics"
      branches={branches}
      branchId={branchId}
      onBranch={setBranchId}
      filters={
        <>
          <DateFilterInput
            className="input-field"
            aria-label="Start date"
            value={startDate}
            onChange={setStartDate}
          />
          <span className="date-range-to">to</span>
          <DateFilterInput
            className="input-field"
            aria-label="End date"
            value={endDate}
            onChange={setEndDate}
          />
        </>
      }
      loading={analytics.loading}
      cards={[
        { label: 'Items Sold', value: countText(summary.itemsCount) },
        { label: 'Units Sold', value: countText(summary.totalQuantitySold) },
        { label: 'Total Sales Amount', value: nairaText(summary.totalSalesAmount), tone: 'brand' },
        { label: 'Total Profit', value: nairaText(summary.totalProfit), tone: 'success' },
      ]}
      columns={columns}
      rows={analytics.rows}
      emptyText="No sales for this period."
      meta={analytics.meta}
      onPage={analytics.setPage}
      onLimit={analytics.setLimit}
    />
  );
}
