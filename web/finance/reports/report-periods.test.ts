import { buildAggregatedReport } from '../../test/msw/builders';

import {
  periodLabel,
  periodRows,
  readReport,
  reportPeriod,
  reportSummary,
  type ReportPeriodKey,
} from './report-periods';

describe('periodRows', () => {
  it('puts the rows received March, February, January in the order January, February, March', () => {
    const rows = periodRows(buildAggregatedReport(), 'monthlyData');
    expect(rows.map((row) => row.month)).toEqual(['Jan 2026', 'Feb 2026', 'Mar 2026']);
  });

  it('leaves the report it was given as it was', () => {
    const report = buildAggregatedReport();
    periodRows(report, 'monthlyData');
    expect((report.monthlyData as { month: string }[])[0]?.month).toBe('Mar 2026');
  });

  it.each<[string, Record<string, unknown> | null, ReportPeriodKey]>([
    ['no report', null, 'dailyData'],
    ['a report without the period', { monthlyData: [] }, 'yearlyData'],
    ['a period that is not a list', { yearlyData: 'none' }, 'yearlyData'],
  ])('gives no rows for %s', (_name, report, key) => {
    expect(periodRows(report, key)).toEqual([]);
  });
});

describe('periodLabel', () => {
  it.each([
    [{ year: 2025 }, 'yearlyData', '2025'],
    [{ date: '2026-03-10' }, 'dailyData', '2026-03-10'],
    [{ month: 'Jan 2026' }, 'quarterly3Data', 'Jan 2026'],
    [{ sales: 5 }, 'monthlyData', ''],
  ] as const)('labels %o of %s as %s', (row, key, label) => {
    expect(periodLabel(row, reportPeriod(key))).toBe(label);
  });
});

describe('reportSummary', () => {
  it.each([
    ['no report', null, { totalGrossSales: 0, totalExpenses: 0, totalNetProfit: 0, salesCount: 0 }],
    [
      'a report inside data',
      readReport({ data: buildAggregatedReport() }),
      { totalGrossSales: 60000, totalExpenses: 24000, totalNetProfit: 18000, salesCount: 42 },
    ],
    [
      'a summary with gaps',
      { summary: { totalExpenses: 100, salesCount: '7' } },
      { totalGrossSales: 0, totalExpenses: 100, totalNetProfit: 0, salesCount: '7' },
    ],
  ])('reads %s', (_name, report, summary) => {
    expect(reportSummary(report)).toEqual(summary);
  });
});
