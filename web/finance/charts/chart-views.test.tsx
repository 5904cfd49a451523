import { render, screen, waitFor } from '@testing-library/react';
import { Chart } from 'chart.js';

import { BarChartView } from './BarChartView';
import { DoughnutChartView } from './DoughnutChartView';
import { LineChartView } from './LineChartView';
import { chartThemeColors } from './chart-colors';
import { formatNumber } from './chart-format';

/** The Chart.js instance drawn in the container. */
function drawnChart(container: HTMLElement): Chart {
  const canvas = container.querySelector('canvas');
  const chart = canvas && Chart.getChart(canvas);
  if (!chart) throw new Error('no chart was drawn');
  return chart;
}

/** What the tooltip writes for one data point, through the chart's own callback. */
function tooltipLine(chart: Chart, index: number, datasetIndex = 0): unknown {
  const label = chart.options.plugins?.tooltip?.callbacks?.label as unknown as (
    item: object,
  ) => unknown;
  const dataset = chart.data.datasets[datasetIndex];
  return label({
    label: chart.data.labels?.[index],
    raw: dataset?.data[index],
    dataset,
  });
}

afterEach(() => {
  document.documentElement.removeAttribute('style');
  document.documentElement.removeAttribute('data-theme');
});

describe('chartThemeColors', () => {
  it('falls back to the light colours where the style sheet sets none', () => {
    expect(chartThemeColors()).toEqual({
      text: '#475569',
      tertiary: '#64748B',
      grid: 'rgba(0,0,0,0.06)',
      tooltipBg: '#FFFFFF',
    });
  });

  it('reads the theme variables of the document root, trimmed', () => {
    const root = document.documentElement.style;
    root.setProperty('--text-secondary', '  #cbd5e1 ');
    root.setProperty('--bg-elevated', '#1e293b');
    expect(chartThemeColors()).toMatchObject({ text: '#cbd5e1', tooltipBg: '#1e293b' });
  });
});

describe('the chart views', () => {
  it.each([
    ['line chart without labels', <LineChartView key="l" />, 'No data to display.'],
    ['doughnut without labels', <DoughnutChartView key="d" />, 'No data.'],
    [
      'doughnut whose values are all 0',
      <DoughnutChartView key="z" labels={['a', 'b']} data={[0, 0]} />,
      'No data.',
    ],
    ['bar chart without labels', <BarChartView key="b" />, 'No data for this period.'],
  ])('show a %s as its no-data text', (_name, view, text) => {
    const { container } = render(view);
    expect(screen.getByText(text)).toBeInTheDocument();
    expect(container.querySelector('canvas')).toBeNull();
  });

  it('draw a line for labels that have no data yet', () => {
    const { container } = render(<LineChartView labels={['Mon', 'Tue']} />);
    expect(drawnChart(container).data.labels).toEqual(['Mon', 'Tue']);
  });

  it('write a line point as its value alone, through the formatter', () => {
    const { container } = render(
      <LineChartView labels={['Mon']} data={[1234.5]} label="Revenue" color="#2563B0" />,
    );
    const chart = drawnChart(container);
    expect(tooltipLine(chart, 0)).toBe('₦1,234.5');
    expect(chart.data.datasets[0]).toMatchObject({
      label: 'Revenue',
      backgroundColor: '#2563B026',
      fill: true,
    });
    expect(chart.options.plugins?.legend?.display).toBe(false);
  });

  it('write a slice as its label, value and rounded share', () => {
    const { container } = render(
      <DoughnutChartView labels={['one', 'two']} data={[1, 2]} formatValue={formatNumber} />,
    );
    const chart = drawnChart(container);
    expect([tooltipLine(chart, 0), tooltipLine(chart, 1)]).toEqual([
      'one: 1 (33%)',
      'two: 2 (67%)',
    ]);
  });

  it('colour slices from the palette, starting over after the sixth', () => {
    const labels = ['a', 'b', 'c', 'd', 'e', 'f', 'g'];
    const { container } = render(<DoughnutChartView labels={labels} data={labels.map(() => 1)} />);
    const colours = drawnChart(container).data.datasets[0]?.backgroundColor as string[];
    expect(colours[6]).toBe(colours[0]);
    expect(colours[0]).toBe('#f59e0b');
  });

  it.each([
    [1, false],
    [2, true],
  ])('show the bar legend for %s series: %s', (count, shown) => {
    const series = [
      { label: 'Sales', data: [5], color: '#0ea5e9' },
      { label: 'Expenses', data: [3], color: '#f43f5e' },
    ].slice(0, count);
    const { container } = render(<BarChartView labels={['Jan']} datasets={series} />);
    const chart = drawnChart(container);
    expect(chart.options.plugins?.legend?.display).toBe(shown);
    expect(tooltipLine(chart, 0)).toBe('Sales: ₦5');
  });

  it('follow a switch of the theme while they are on screen', async () => {
    const { container } = render(<LineChartView labels={['Mon']} data={[1]} />);
    expect(drawnChart(container).options.plugins?.tooltip?.backgroundColor).toBe('#FFFFFF');
    document.documentElement.style.setProperty('--bg-elevated', '#1e293b');
    document.documentElement.setAttribute('data-theme', 'dark');
    await waitFor(() =>
      expect(drawnChart(container).options.plugins?.tooltip?.backgroundColor).toBe('#1e293b'),
    );
  });
});
