import { useMemo } from 'react';

import { readAmount } from '../../core/money/money';
import { BarChartView } from '../charts/BarChartView';
import { LineChartView } from '../charts/LineChartView';
import { chartColors } from '../charts/chart-colors';

import { periodLabel, type ReportPeriod, type ReportRow } from './report-periods';

/** The period rows as bars of sales against expenses, and the profit line under them. */
export function ReportCharts({ rows, period }: { rows: ReportRow[]; period: ReportPeriod }) {
  const labels = useMemo(() => rows.map((row) => periodLabel(row, period)), [rows, period]);
  const series = useMemo(
    () => [
      { label: 'Sales', data: rows.map((row) => readAmount(row.sales)), color: chartColors.sales },
      {
        label: 'Expenses',
        data: rows.map((row) => readAmount(row.expenses)),
        color: chartColors.expenses,
      },
    ],
    [rows],
  );
  const profit = useMemo(() => rows.map((row) => readAmount(row.profit)), [rows]);
  return (
    <div className="report-charts">
      <h3 className="report-caption">Revenue vs Expenses</h3>
      <BarChartView labels={labels} datasets={series} height={260} />
      <h3 className="report-caption">Profit Margin Trend</h3>
      <LineChartView
        labels={labels}
        data={profit}
        label="Profit"
        color={chartColors.profit}
        height={220}
        filled
      />
    </div>
  );
}
