import { useMemo } from 'react';

import { DashboardPanel } from '../../shell/widgets/DashboardPanel';
import { DoughnutChartView } from '../charts/DoughnutChartView';
import { sliceLabels, sliceValues, type NamedValue } from '../charts/named-value';

/** A doughnut of amounts in naira: payment methods or expense categories. */
export function ReportSharesPanel({ title, shares }: { title: string; shares: NamedValue[] }) {
  const labels = useMemo(() => sliceLabels(shares), [shares]);
  const values = useMemo(() => sliceValues(shares), [shares]);
  return (
    <DashboardPanel title={title}>
      <DoughnutChartView labels={labels} data={values} height={220} />
    </DashboardPanel>
  );
}
