import { useMemo } from 'react';

import { DashboardPanel } from '../../shell/widgets/DashboardPanel';
import { DoughnutChartView } from '../charts/DoughnutChartView';
import { formatNumber } from '../charts/chart-format';
import { sliceLabels, sliceValues, type NamedValue } from '../charts/named-value';

/** The service's figures per category: plain counts or amounts, so written without "₦". */
export function CategoryDistributionPanel({ data }: { data: NamedValue[] }) {
  const labels = useMemo(() => sliceLabels(data), [data]);
  const values = useMemo(() => sliceValues(data), [data]);
  if (data.length === 0) return null;
  return (
    <div style={{ padding: '0 var(--space-lg) var(--space-lg)' }}>
      <DashboardPanel title="Category Distribution">
        <DoughnutChartView labels={labels} data={values} height={220} formatValue={formatNumber} />
      </DashboardPanel>
    </div>
  );
}
