import { isWholeDate, isWholeYear } from '../../core/dates/calendar-day';
import { SalesApi } from '../../core/domain/sales-api';
import { loadCached } from '../../core/offline/cached-load';
import { pendingSaleTotal, type PendingSale } from '../../core/offline/offline-sales-queue';
import {
  salesQueryKey,
  salesQueryRecord,
  type SalesPageQuery,
} from '../../core/offline/query-keys';
import { readList, readMeta, type PaginationMeta } from '../../core/records/list-response';
import { firstNumber, isRecord } from '../../core/records/readers';
import { paymentMethodLabel, type Sale } from '../../core/records/sale';
import { wholeListMeta } from '../../shell/widgets/client-paging';

export type DateMode = 'none' | 'date' | 'range' | 'month';

export const dateModes: readonly { value: DateMode; label: string }[] = [
  { value: 'none', label: 'Any date' },
  { value: 'date', label: 'Single day' },
  { value: 'range', label: 'Date range' },
  { value: 'month', label: 'Month' },
];

export const salesHistoryPageSizes = [10, 20, 50, 100];

export interface SalesFilters {
  search: string;
  branchId: string;
  category: string;
  dateMode: DateMode;
  date: string;
  startDate: string;
  endDate: string;
  /** "1" to "12", or empty. */
  month: string;
  year: string;
}

export const emptySalesFilters: SalesFilters = {
  search: '',
  branchId: '',
  category: '',
  dateMode: 'none',
  date: '',
  startDate: '',
  endDate: '',
  month: '',
  year: '',
};

/** The date keys of the chosen mode, only once the mode has every date it needs whole. */
function dateFilter(filters: SalesFilters): Partial<SalesPageQuery> {
  const year = filters.year.trim();
  switch (filters.dateMode) {
    case 'date':
      return isWholeDate(filters.date) ? { date: filters.date } : {};
    case 'range':
      return isWholeDate(filters.startDate) && isWholeDate(filters.endDate)
        ? { startDate: filters.startDate, endDate: filters.endDate }
        : {};
    case 'month':
      return filters.month && isWholeYear(year) ? { month: Number(filters.month), year } : {};
    case 'none':
      return {};
  }
}

/** What the history asks the service for: the page, then the filters that are set. */
export function salesPageQuery(filters: SalesFilters, page: number, limit: number): SalesPageQuery {
  return salesQueryRecord({
    page,
    limit,
    search: filters.search,
    branchId: filters.branchId,
    category: filters.category,
    ...dateFilter(filters),
  });
}

/** "Clear filters" shows while a branch, a category or a date mode is chosen. */
export function hasClearableFilters(filters: SalesFilters): boolean {
  return filters.branchId !== '' || filters.category !== '' || filters.dateMode !== 'none';
}

/** The search text and the typed dates stay; they no longer apply without a date mode. */
export function clearedFilters(filters: SalesFilters): SalesFilters {
  return { ...filters, branchId: '', category: '', dateMode: 'none' };
}

export interface SalesHistoryPage {
  rows: Sale[];
  meta: PaginationMeta;
  todayRevenue: number;
  todayTransactions: number;
  /** A kept page shown because the service could not be reached. */
  fromCache: boolean;
}

/** The page as the history shows it, from the service's answer or the one kept for the query. */
export function readSalesPage(body: unknown, limit: number, fromCache: boolean): SalesHistoryPage {
  const rows = readList<Sale>(body);
  const hasMeta = isRecord(body) && isRecord(body.meta);
  const figures = isRecord(body) ? body : {};
  return {
    rows,
    // A kept page without paging counts what it holds.
    meta: hasMeta || !fromCache ? readMeta(body, limit) : wholeListMeta(rows, limit),
    todayRevenue: firstNumber(figures.todayRevenue) ?? 0,
    todayTransactions: firstNumber(figures.todayTransactions) ?? 0,
    fromCache,
  };
}

/** One page of sales; without an answer, the page kept for the same query stands in. */
export async function loadSalesPage(query: SalesPageQuery): Promise<SalesHistoryPage> {
  const answer = await loadCached(salesQueryKey(query), () => SalesApi.getSales(query));
  return readSalesPage(answer.body, query.limit, answer.fromCache);
}

export interface PendingSaleRow {
  tempId: string;
  createdAt: string;
  customerName: string;
  itemCount: number;
  /** What the counter charged, the same as the pending receipt prints. */
  amount: number;
  payment: string;
}

export function pendingSaleRow(sale: PendingSale): PendingSaleRow {
  return {
    tempId: sale.tempId,
    createdAt: sale.createdAt,
    customerName: sale.payload.customerName || 'Walk-in Customer',
    itemCount: sale.payload.items.length,
    amount: pendingSaleTotal(sale.payload),
    payment: paymentMethodLabel(sale.payload.paymentMethod),
  };
}
