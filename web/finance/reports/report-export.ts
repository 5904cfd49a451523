import { utcIsoDate } from '../../core/dates/calendar-day';
import { saveFile } from '../../core/files/save-file';
import type { SheetCell } from '../../core/files/xlsx';

import type { ReportPeriod, ReportRow } from './report-periods';

export const exportColumns = [
  'Period',
  'Total Sales (₦)',
  'Total Expenses (₦)',
  'Net Profit (₦)',
] as const;

/** A value as the service sent it, as a plain cell; anything but text or a number stays empty. */
function valueCell(value: unknown): SheetCell {
  return typeof value === 'number' || typeof value === 'string' ? value : null;
}

/** The sheet: a heading row and one row per period row; no rows make an empty sheet. */
export function reportSheet(rows: readonly ReportRow[], period: ReportPeriod): SheetCell[][] {
  if (rows.length === 0) return [];
  return [
    [...exportColumns],
    ...rows.map((row) => [
      valueCell(row[period.field]),
      valueCell(row.sales),
      valueCell(row.expenses),
      valueCell(row.profit),
    ]),
  ];
}

/** "report-last 3m-2026-03-31.xlsx": the period's label in lower case and today's UTC date. */
export function reportFileName(period: ReportPeriod, now: number = Date.now()): string {
  return `report-${period.label.toLowerCase()}-${utcIsoDate(now)}.xlsx`;
}

/** Writes the period's rows to a workbook of one sheet named after the period, and saves it. */
export async function exportReport(rows: readonly ReportRow[], period: ReportPeriod) {
  // The writer loads with the first export, not with the page.
  const { xlsxWorkbook } = await import('../../core/files/xlsx');
  saveFile(xlsxWorkbook(period.label, reportSheet(rows, period)), reportFileName(period));
}
