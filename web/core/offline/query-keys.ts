import type { SalesQuery } from '../domain/sales-api';

/** The sales history always asks for one page of a given size. */
export type SalesPageQuery = SalesQuery & { page: number; limit: number };

const salesFilterOrder = [
  'search',
  'branchId',
  'category',
  'date',
  'startDate',
  'endDate',
  'month',
  'year',
] as const;

function isSet(value: unknown): boolean {
  return value !== undefined && value !== null && value !== '';
}

/** The sales query in its fixed key order, unset filters left out; also what is sent. */
export function salesQueryRecord(query: SalesPageQuery): SalesPageQuery {
  const record: SalesPageQuery = { page: query.page, limit: query.limit };
  for (const key of salesFilterOrder) {
    const value = query[key];
    if (isSet(value)) Object.assign(record, { [key]: value });
  }
  return record;
}

/** e.g. sales:{"page":1,"limit":20} */
export function salesQueryKey(query: SalesPageQuery): string {
  return `sales:${JSON.stringify(salesQueryRecord(query))}`;
}

type Segment = string | number | null | undefined;

function joined(prefix: string, segments: readonly Segment[]): string {
  return `${prefix}:${segments.map((segment) => segment ?? '').join(':')}`;
}

/** inventory:<branch>:<category>:<search>:<page>:<limit>; the branch keeps branches apart. */
export function inventoryQueryKey(query: {
  branchId?: string;
  category?: string;
  search?: string;
  page: number;
  limit: number;
}): string {
  return joined('inventory', [
    query.branchId,
    query.category,
    query.search,
    query.page,
    query.limit,
  ]);
}

/** e.g. expenses:utility::1:20 */
export function expensesQueryKey(query: {
  category?: string;
  search?: string;
  page: number;
  limit: number;
}): string {
  return joined('expenses', [query.category, query.search, query.page, query.limit]);
}

/** e.g. debts:RECEIVABLE::ade:1:20 */
export function debtsQueryKey(query: {
  type: string;
  status?: string;
  search?: string;
  page: number;
  limit: number;
}): string {
  return joined('debts', [query.type, query.status, query.search, query.page, query.limit]);
}

/** Fixed keys of the fashion views, each holding one whole list. */
export const fashionCacheKeys = {
  posInventory: 'fashion_inventory',
  inventoryList: 'fashion_inventory_list',
  orders: 'fashion_orders',
  customers: 'fashion_customers',
} as const;

export function fashionMeasurementsKey(clientId: string): string {
  return `fashion_measurements_${clientId}`;
}
