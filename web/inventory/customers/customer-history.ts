import type { CustomerPeriod } from '../../core/domain/customers-api';
import { firstNumber, firstText } from '../../core/records/readers';
import { saleItemName, type SaleItem } from '../../core/records/sale';
import type { DatePeriod } from '../../shell/widgets/date-period';

/** Top products shown on the customer detail. */
export const topProductsLimit = 5;

export interface CustomerSummary {
  totalPurchases: number;
  totalSpent: number;
  avgOrderValue: number;
  lastPurchaseDate: string;
}

export interface CustomerTopProduct {
  itemId?: string;
  name?: string;
  totalQuantity?: number;
  salesCount?: number;
  totalAmountSpent?: number;
}

/** The period as a query: both dates, or nothing at all for all time. */
export function periodQuery(period: DatePeriod): CustomerPeriod {
  return 'startDate' in period && period.startDate && period.endDate
    ? { startDate: period.startDate, endDate: period.endDate }
    : {};
}

/** The three queries of one load of the customer's history. */
export function historyQueries(period: DatePeriod, page: number, limit: number) {
  const range = periodQuery(period);
  return {
    summary: range,
    topProducts: { ...range, limit: topProductsLimit },
    sales: { ...range, page, limit },
  };
}

/** The summary answer, each missing figure read as nothing bought. */
export function readSummary(body: unknown): CustomerSummary {
  const summary = (body ?? {}) as Partial<Record<keyof CustomerSummary, unknown>>;
  return {
    totalPurchases: firstNumber(summary.totalPurchases) ?? 0,
    totalSpent: firstNumber(summary.totalSpent) ?? 0,
    avgOrderValue: firstNumber(summary.avgOrderValue) ?? 0,
    lastPurchaseDate: firstText(summary.lastPurchaseDate) ?? '',
  };
}

/** "Rice +2 more": the first line's item and how many lines follow it. */
export function itemsSummaryText(items: SaleItem[] | undefined): string {
  const [first, ...rest] = items ?? [];
  if (!first) return '—';
  return rest.length > 0 ? `${saleItemName(first)} +${rest.length} more` : saleItemName(first);
}

/** Every line's item, for the tooltip of the summary. */
export function itemsTooltip(items: SaleItem[] | undefined): string {
  return (items ?? []).map(saleItemName).join(', ');
}
