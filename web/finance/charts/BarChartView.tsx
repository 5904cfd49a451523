import type { ChartData, ChartOptions } from 'chart.js';
import { useMemo } from 'react';
import { Bar } from 'react-chartjs-2';

import './chart-setup';
import { nairaText } from '../../core/money/money';

import { ChartFrame } from './ChartFrame';
import {
  categoryAxis,
  legendLabels,
  tooltipStyle,
  valueAxis,
  type ValueFormatter,
} from './chart-style';
import { useThemeColors } from './use-theme-colors';

export interface BarSeries {
  label: string;
  data: number[];
  color: string;
}

export interface BarChartViewProps {
  labels?: string[];
  datasets?: BarSeries[];
  height?: number;
  formatValue?: ValueFormatter;
  stacked?: boolean;
}

const noLabels: string[] = [];
const noSeries: BarSeries[] = [];

export function BarChartView({
  labels = noLabels,
  datasets = noSeries,
  height = 260,
  formatValue = nairaText,
  stacked = false,
}: BarChartViewProps) {
  const colors = useThemeColors();
  const chartData = useMemo<ChartData<'bar'>>(
    () => ({
      labels,
      datasets: datasets.map((series) => ({
        label: series.label,
        data: series.data,
        backgroundColor: series.color,
        borderRadius: 4,
        maxBarThickness: 28,
      })),
    }),
    [labels, datasets],
  );

  if (labels.length === 0) {
    return <ChartFrame height={height} emptyText="No data for this period." />;
  }

  const options: ChartOptions<'bar'> = {
    responsive: true,
    maintainAspectRatio: false,
    plugins: {
      // One series needs no key.
      legend: {
        display: datasets.length > 1,
        position: 'top',
        align: 'end',
        labels: legendLabels(colors),
      },
      tooltip: {
        ...tooltipStyle(colors),
        callbacks: { label: (item) => `${item.dataset.label ?? ''}: ${formatValue(item.raw)}` },
      },
    },
    scales: { x: categoryAxis(colors, stacked), y: valueAxis(colors, formatValue, stacked) },
  };
  return (
    <ChartFrame height={height}>
      <Bar data={chartData} options={options} />
    </ChartFrame>
  );
}
