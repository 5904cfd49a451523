import type { ChartData, ChartOptions } from 'chart.js';
import { useMemo } from 'react';
import { Doughnut } from 'react-chartjs-2';

import { nairaText, readAmount } from '../../core/money/money';

import './chart-setup';
import { ChartFrame } from './ChartFrame';
import { chartColors } from './chart-colors';
import { percentOf } from './chart-format';
import { legendLabels, tooltipStyle, type ValueFormatter } from './chart-style';
import { useThemeColors } from './use-theme-colors';

export interface DoughnutChartViewProps {
  labels?: string[];
  data?: number[];
  /** Slice i takes colour i modulo their number. */
  colors?: readonly string[];
  height?: number;
  formatValue?: ValueFormatter;
  cutout?: string;
}

const noLabels: string[] = [];
const noData: number[] = [];

/** A slice's tooltip line: "cash: ₦50,000 (40%)". */
export function sliceTooltip(
  label: string,
  value: unknown,
  sum: number,
  formatValue: ValueFormatter,
): string {
  return `${label}: ${formatValue(value)} (${percentOf(readAmount(value), sum)}%)`;
}

export function DoughnutChartView({
  labels = noLabels,
  data = noData,
  colors: sliceColors = chartColors.palette,
  height = 220,
  formatValue = nairaText,
  cutout = '65%',
}: DoughnutChartViewProps) {
  const theme = useThemeColors();
  const sum = useMemo(() => data.reduce((total, value) => total + readAmount(value), 0), [data]);
  const chartData = useMemo<ChartData<'doughnut'>>(
    () => ({
      labels,
      datasets: [
        {
          data: data.map(readAmount),
          backgroundColor: labels.map((_, index) => sliceColors[index % sliceColors.length] ?? ''),
          hoverOffset: 6,
        },
      ],
    }),
    [labels, data, sliceColors],
  );

  if (labels.length === 0 || sum === 0) return <ChartFrame height={height} emptyText="No data." />;

  const options: ChartOptions<'doughnut'> = {
    responsive: true,
    maintainAspectRatio: false,
    cutout,
    // Slices parted by the tooltip background, so the gaps follow the theme.
    elements: { arc: { borderWidth: 2, borderColor: theme.tooltipBg } },
    plugins: {
      legend: { position: 'right', labels: { ...legendLabels(theme), padding: 12 } },
      tooltip: {
        ...tooltipStyle(theme),
        callbacks: { label: (item) => sliceTooltip(item.label, item.raw, sum, formatValue) },
      },
    },
  };
  return (
    <ChartFrame height={height}>
      <Doughnut data={chartData} options={options} />
    </ChartFrame>
  );
}
