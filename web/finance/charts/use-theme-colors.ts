import { useSyncExternalStore } from 'react';

import { chartThemeColors, type ChartThemeColors } from './chart-colors';

function subscribe(onChange: () => void): () => void {
  if (typeof document === 'undefined' || typeof MutationObserver === 'undefined') return () => {};
  const observer = new MutationObserver(onChange);
  observer.observe(document.documentElement, { attributes: true, attributeFilter: ['data-theme'] });
  return () => observer.disconnect();
}

const currentTheme = () => document.documentElement.getAttribute('data-theme') ?? '';

/**
 * The theme colours, read on every render; a switch of the theme renders the chart again, so a
 * chart on an open tab follows it at once.
 */
export function useThemeColors(): ChartThemeColors {
  useSyncExternalStore(subscribe, currentTheme, () => '');
  return chartThemeColors();
}
