import { readAmount } from '../../core/money/money';
import { isRecord, unwrapData } from '../../core/records/readers';
import { namedValues, type NamedValue } from '../charts/named-value';

/** One period's figures; its label is in the field its period names (`date`, `month`, `year`). */
export interface ReportRow {
  date?: string | number;
  month?: string | number;
  year?: string | number;
  sales?: number;
  expenses?: number;
  profit?: number;
}

export interface ReportSummary {
  totalGrossSales: number;
  totalExpenses: number;
  totalNetProfit: number;
  /** Shown as sent. */
  salesCount: number | string;
}

export const reportPeriods = [
  { key: 'dailyData', label: 'Daily', field: 'date' },
  { key: 'monthlyData', label: 'Monthly', field: 'month' },
  { key: 'quarterly3Data', label: 'Last 3M', field: 'month' },
  { key: 'quarterly6Data', label: 'Last 6M', field: 'month' },
  { key: 'yearlyData', label: 'Yearly', field: 'year' },
] as const;

export type ReportPeriod = (typeof reportPeriods)[number];
export type ReportPeriodKey = ReportPeriod['key'];

export const defaultPeriodKey: ReportPeriodKey = 'monthlyData';

export function reportPeriod(key: ReportPeriodKey): ReportPeriod {
  return reportPeriods.find((period) => period.key === key) ?? reportPeriods[1];
}

/** The aggregated report as the service sent it (its `data`, else the body); none when no record. */
export type AggregatedReport = Record<string, unknown>;

export function readReport(body: unknown): AggregatedReport | null {
  const report = unwrapData(body);
  return isRecord(report) ? report : null;
}

/** The period's rows, oldest first: the service sends them newest first. */
export function periodRows(report: AggregatedReport | null, key: ReportPeriodKey): ReportRow[] {
  const rows = report?.[key];
  return Array.isArray(rows) ? (rows.filter(isRecord) as ReportRow[]).reverse() : [];
}

/** A row's period label as sent, as text (a year may come as a number). */
export function periodLabel(row: ReportRow, period: ReportPeriod): string {
  const label = row[period.field];
  return label === undefined || label === null ? '' : String(label);
}

export function reportSummary(report: AggregatedReport | null): ReportSummary {
  const summary = isRecord(report?.summary) ? report.summary : {};
  const count = summary.salesCount;
  return {
    totalGrossSales: readAmount(summary.totalGrossSales),
    totalExpenses: readAmount(summary.totalExpenses),
    totalNetProfit: readAmount(summary.totalNetProfit),
    salesCount: typeof count === 'number' || typeof count === 'string' ? count : 0,
  };
}

export function reportShares(
  report: AggregatedReport | null,
  list: 'paymentMethods' | 'expenseCategories',
): NamedValue[] {
  return namedValues(report?.[list]);
}
