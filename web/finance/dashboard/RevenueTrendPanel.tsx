import { useMemo } from 'react';

import { readAmount } from '../../core/money/money';
import { DashboardPanel } from '../../shell/widgets/DashboardPanel';
import { LineChartView } from '../charts/LineChartView';

import type { TrendPoint } from './dashboard-stats';

/** The last seven days' revenue; absent while the service sends no days. */
export function RevenueTrendPanel({ data }: { data: TrendPoint[] }) {
  const labels = useMemo(() => data.map((point) => point.name ?? ''), [data]);
  const totals = useMemo(() => data.map((point) => readAmount(point.total)), [data]);
  if (data.length === 0) return null;
  return (
    <DashboardPanel
      title="Revenue Trend"
      subtitle="Daily revenue trends (last 7 days)"
      action="View Details →"
    >
      <LineChartView
        labels={labels}
        data={totals}
        label="Revenue"
        color="#2563B0"
        height={220}
        filled
      />
    </DashboardPanel>
  );
}
