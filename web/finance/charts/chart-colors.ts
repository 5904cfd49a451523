/** The fixed colours of the reports' series and of doughnut slices; not themed. */
export const chartColors = {
  sales: '#0ea5e9',
  expenses: '#f43f5e',
  profit: '#10b981',
  palette: ['#f59e0b', '#10b981', '#ef4444', '#3b82f6', '#8b5cf6', '#64748b'],
} as const;

export interface ChartThemeColors {
  /** Legend text, tooltip title and body. */
  text: string;
  /** Axis tick labels. */
  tertiary: string;
  /** Value-axis grid lines, tooltip border. */
  grid: string;
  /** Tooltip background, the border between doughnut slices. */
  tooltipBg: string;
}

const themeProperties: Readonly<Record<keyof ChartThemeColors, [string, string]>> = {
  text: ['--text-secondary', '#475569'],
  tertiary: ['--text-tertiary', '#64748B'],
  grid: ['--glass-border', 'rgba(0,0,0,0.06)'],
  tooltipBg: ['--bg-elevated', '#FFFFFF'],
};

/**
 * The style sheet's theme colours as they stand now. A canvas cannot read CSS variables, so the
 * charts take them from the document root on every render.
 */
export function chartThemeColors(): ChartThemeColors {
  const style =
    typeof document === 'undefined' ? undefined : getComputedStyle(document.documentElement);
  const read = ([property, fallback]: [string, string]) =>
    style?.getPropertyValue(property).trim() || fallback;
  return {
    text: read(themeProperties.text),
    tertiary: read(themeProperties.tertiary),
    grid: read(themeProperties.grid),
    tooltipBg: read(themeProperties.tooltipBg),
  };
}
