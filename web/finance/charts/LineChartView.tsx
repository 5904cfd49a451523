import type { ChartData, ChartOptions } from 'chart.js';
import { useMemo } from 'react';
import { Line } from 'react-chartjs-2';

import './chart-setup';
import { nairaText } from '../../core/money/money';

import { ChartFrame } from './ChartFrame';
import { categoryAxis, tooltipStyle, valueAxis, type ValueFormatter } from './chart-style';
import { useThemeColors } from './use-theme-colors';

export interface LineChartViewProps {
  labels?: string[];
  data?: number[];
  /** The data set's name. */
  label?: string;
  color?: string;
  height?: number;
  formatValue?: ValueFormatter;
  filled?: boolean;
}

const noLabels: string[] = [];
const noData: number[] = [];

export function LineChartView({
  labels = noLabels,
  data = noData,
  label = 'Value',
  color = '#2563B0',
  height = 220,
  formatValue = nairaText,
  filled = true,
}: LineChartViewProps) {
  const colors = useThemeColors();
  const chartData = useMemo<ChartData<'line'>>(
    () => ({
      labels,
      datasets: [
        {
          label,
          data,
          borderColor: color,
          // "26" as alpha: about 15 % of the line colour under the line.
          backgroundColor: `${color}26`,
          fill: filled,
          tension: 0.35,
          pointRadius: 3,
          pointHoverRadius: 5,
          pointBackgroundColor: color,
          pointBorderColor: color,
          borderWidth: 2,
        },
      ],
    }),
    [labels, data, label, color, filled],
  );

  if (labels.length === 0) return <ChartFrame height={height} emptyText="No data to display." />;

  const options: ChartOptions<'line'> = {
    responsive: true,
    maintainAspectRatio: false,
    plugins: {
      legend: { display: false },
      tooltip: {
        ...tooltipStyle(colors),
        callbacks: { label: (item) => formatValue(item.raw) },
      },
    },
    scales: { x: categoryAxis(colors), y: valueAxis(colors, formatValue) },
  };
  return (
    <ChartFrame height={height}>
      <Line data={chartData} options={options} />
    </ChartFrame>
  );
}
