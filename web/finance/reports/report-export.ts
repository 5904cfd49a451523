import type { Cell, SheetData } from 'write-excel-file/browser';

import { exportDate, saveFile } from '../../core/files/save-file';

import type { ReportPeriod, ReportRow } from './report-periods';

export const exportColumns = [
  'Period',
  'Total Sales (₦)',
  'Total Expenses (₦)',
  'Net Profit (₦)',
] as const;

/**
 * A value as the service sent it, written as a plain cell: text stays text even when it starts
 * with "=", "+", "-" or "@" (no cell is ever a formula), and an absent value leaves it empty.
 */
function valueCell(value: unknown): Cell {
  if (typeof value === 'number') return Number.isFinite(value) ? { type: Number, value } : null;
  if (typeof value === 'string') return value === '' ? null : { type: String, value };
  return null;
}

/** The sheet: a heading row and one row per period row; no rows make an empty sheet. */
export function reportSheet(rows: readonly ReportRow[], period: ReportPeriod): SheetData {
  if (rows.length === 0) return [];
  return [
    exportColumns.map((heading) => ({ type: String, value: heading })),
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
  return `report-${period.label.toLowerCase()}-${exportDate(now)}.xlsx`;
}

/** Writes the period's rows to a workbook of one sheet named after the period, and saves it. */
export async function exportReport(rows: readonly ReportRow[], period: ReportPeriod) {
  // The writer loads with the first export, not with the page.
  const { default: writeXlsxFile } = await import('write-excel-file/browser');
  const blob = await writeXlsxFile(reportSheet(rows, period), { sheet: period.label }).toBlob();
  saveFile(blob, reportFileName(period));
}
