import { useMemo } from 'react';

import { readAmount } from '../../core/money/money';
import { DoughnutChartView } from '../charts/DoughnutChartView';
import { formatNumber } from '../charts/chart-format';
import type { NamedValue } from '../charts/named-value';

import { DashboardPanel } from './DashboardPanel';

/** The service's figures per category: plain counts or amounts, so written without "₦". */
export function CategoryDistributionPanel({ data }: { data: NamedValue[] }) {
  const labels = useMemo(() => data.map((entry) => entry.name || 'Other'), [data]);
  const values = useMemo(() => data.map((entry) => readAmount(entry.value)), [data]);
  if (data.length === 0) return null;
  return (
    <div style={{ padding: '0 var(--space-lg) var(--space-lg)' }}>
      <DashboardPanel title="Category Distribution">
        <DoughnutChartView labels={labels} data={values} height={220} formatValue={formatNumber} />
      </DashboardPanel>
    </div>
  );
}
