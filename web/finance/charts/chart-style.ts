import type { ChartThemeColors } from './chart-colors';

/** Writes a value for an axis tick or a tooltip line. */
export type ValueFormatter = (value: unknown) => string;

export function tooltipStyle(colors: ChartThemeColors) {
  return {
    backgroundColor: colors.tooltipBg,
    titleColor: colors.text,
    bodyColor: colors.text,
    borderColor: colors.grid,
    borderWidth: 1,
    padding: 10,
  };
}

export function legendLabels(colors: ChartThemeColors) {
  return {
    color: colors.text,
    usePointStyle: true,
    boxWidth: 10,
    boxHeight: 10,
    font: { size: 11 },
  };
}

export function categoryAxis(colors: ChartThemeColors, stacked = false) {
  return {
    stacked,
    grid: { display: false },
    ticks: { color: colors.tertiary, font: { size: 11 } },
  };
}

export function valueAxis(colors: ChartThemeColors, formatValue: ValueFormatter, stacked = false) {
  return {
    stacked,
    // Amounts are read against zero, so a good day never looks like a bad one.
    beginAtZero: true,
    grid: { color: colors.grid },
    ticks: {
      color: colors.tertiary,
      font: { size: 11 },
      callback: (value: unknown) => formatValue(value),
    },
  };
}
