import { pathSegment } from '../domain/request-parts';
import { readAmount, roundToKobo } from '../money/money';
import type { DebtType } from '../records/debt';
import type { InventoryItem, InventoryItemInput } from '../records/inventory-item';
import { countsAtTotal, withCurrentCounts, type StockCounts } from '../records/stock-counts';

import { placeholderId } from './placeholder-ids';

export type MutationFeature = 'sales' | 'inventory' | 'expenses' | 'debtors' | 'fashion';

export type MutationOperation =
  | 'create'
  | 'update'
  | 'delete'
  | 'adjustStock'
  | 'repay'
  | 'addDebt'
  | 'create_sale'
  | 'update_order_status';

export type MutationMethod = 'POST' | 'PATCH' | 'DELETE';
export type DisplaySnapshot = Record<string, unknown>;

/** One write as the service gets it: the online call and the queued replay both send this. */
export interface WriteRequest {
  feature: MutationFeature;
  operation: MutationOperation;
  method: MutationMethod;
  path: string;
  payload?: unknown;
  /** The record the write changes, when its path names one. */
  entityId?: string;
}

/** A write as the queue keeps it: with what its list shows while it waits. */
export interface MutationDescriptor extends WriteRequest {
  displaySnapshot: DisplaySnapshot;
  /** The record's stock as the change was made over it: once it differs, the change is not sent. */
  madeOver?: StockCounts;
}

export interface QueuedOperationRow {
  feature: MutationFeature;
  operation: MutationOperation;
  method: MutationMethod;
  /** The request path with `<id>` where the record's id goes. */
  path: string;
  /** Whether `entityId` names the changed record. */
  hasEntity: boolean;
}

/** The fourteen changes that survive a lost connection. */
export const queuedOperations: readonly QueuedOperationRow[] = [
  { feature: 'sales', operation: 'delete', method: 'DELETE', path: '/sales/<id>', hasEntity: true },
  {
    feature: 'inventory',
    operation: 'create',
    method: 'POST',
    path: '/inventory',
    hasEntity: false,
  },
  {
    feature: 'inventory',
    operation: 'update',
    method: 'PATCH',
    path: '/inventory/<id>',
    hasEntity: true,
  },
  {
    feature: 'inventory',
    operation: 'delete',
    method: 'DELETE',
    path: '/inventory/<id>',
    hasEntity: true,
  },
  {
    feature: 'inventory',
    operation: 'adjustStock',
    method: 'POST',
    path: '/inventory/<id>/adjust-stock',
    hasEntity: true,
  },
  { feature: 'expenses', operation: 'create', method: 'POST', path: '/expenses', hasEntity: false },
  {
    feature: 'expenses',
    operation: 'update',
    method: 'PATCH',
    path: '/expenses/<id>',
    hasEntity: true,
  },
  {
    feature: 'expenses',
    operation: 'delete',
    method: 'DELETE',
    path: '/expenses/<id>',
    hasEntity: true,
  },
  { feature: 'debtors', operation: 'create', method: 'POST', path: '/debts', hasEntity: false },
  {
    feature: 'debtors',
    operation: 'repay',
    method: 'PATCH',
    path: '/debts/<id>/repay',
    hasEntity: true,
  },
  {
    feature: 'debtors',
    operation: 'addDebt',
    method: 'PATCH',
    path: '/debts/<id>/add-debt',
    hasEntity: true,
  },
  {
    feature: 'debtors',
    operation: 'delete',
    method: 'DELETE',
    path: '/debts/<id>',
    hasEntity: true,
  },
  {
    feature: 'fashion',
    operation: 'create_sale',
    method: 'POST',
    path: '/fashion/sales',
    hasEntity: false,
  },
  {
    feature: 'fashion',
    operation: 'update_order_status',
    method: 'PATCH',
    path: '/fashion/orders/<id>/status',
    hasEntity: false,
  },
];

type Identified = { _id: string } & DisplaySnapshot;

function rowOf(feature: MutationFeature, operation: MutationOperation): QueuedOperationRow {
  const row = queuedOperations.find((r) => r.feature === feature && r.operation === operation);
  if (!row) throw new Error(`No queued operation ${operation} of ${feature}`);
  return row;
}

function writeOf(
  feature: MutationFeature,
  operation: MutationOperation,
  parts: { id?: string; payload?: unknown } = {},
): WriteRequest {
  const row = rowOf(feature, operation);
  const write: WriteRequest = {
    feature,
    operation,
    method: row.method,
    path: parts.id === undefined ? row.path : row.path.replace('<id>', pathSegment(parts.id)),
  };
  if (parts.payload !== undefined) write.payload = parts.payload;
  if (row.hasEntity && parts.id !== undefined) write.entityId = parts.id;
  return write;
}

interface DebtEntryPayload {
  amount: number;
  [field: string]: unknown;
}

/** How a debt row reads once a repayment of `amount` is made. */
export function repaidDebt<D extends Identified>(debt: D, type: DebtType, amount: number) {
  const remainingAmount = Math.max(0, roundToKobo(readAmount(debt.remainingAmount) - amount));
  return {
    ...debt,
    type,
    paidAmount: roundToKobo(readAmount(debt.paidAmount) + amount),
    remainingAmount,
    status: remainingAmount <= 0 ? 'PAID' : 'PARTIALLY_PAID',
  };
}

/** How a debt row reads once a further `amount` is added to it. */
export function increasedDebt<D extends Identified>(debt: D, type: DebtType, amount: number) {
  return {
    ...debt,
    type,
    amount: roundToKobo(readAmount(debt.amount) + amount),
    remainingAmount: roundToKobo(readAmount(debt.remainingAmount) + amount),
    status: debt.status === 'PAID' ? 'PARTIALLY_PAID' : debt.status,
  };
}

/**
 * The request of each write that may wait in the queue. The API modules send these same
 * requests, so that a write sent at once and its queued replay can never differ.
 */
export const writeRequests = {
  sales: {
    delete: (id: string) => writeOf('sales', 'delete', { id }),
  },
  inventory: {
    create: (item: object) => writeOf('inventory', 'create', { payload: item }),
    update: (id: string, changes: object) =>
      writeOf('inventory', 'update', { id, payload: changes }),
    delete: (id: string) => writeOf('inventory', 'delete', { id }),
    adjustStock: (id: string, adjustment: object) =>
      writeOf('inventory', 'adjustStock', { id, payload: adjustment }),
  },
  expenses: {
    create: (expense: object) => writeOf('expenses', 'create', { payload: expense }),
    update: (id: string, changes: object) =>
      writeOf('expenses', 'update', { id, payload: changes }),
    delete: (id: string) => writeOf('expenses', 'delete', { id }),
  },
  debtors: {
    /** An empty note is left out of the body. */
    create: ({ note, ...debt }: { amount: number; note?: unknown }) =>
      writeOf('debtors', 'create', { payload: note ? { ...debt, note } : debt }),
    repay: (id: string, entry: object) => writeOf('debtors', 'repay', { id, payload: entry }),
    addDebt: (id: string, entry: object) => writeOf('debtors', 'addDebt', { id, payload: entry }),
    delete: (id: string) => writeOf('debtors', 'delete', { id }),
  },
  fashion: {
    create_sale: (sale: object) => writeOf('fashion', 'create_sale', { payload: sale }),
    update_order_status: (orderId: string, status: string) =>
      writeOf('fashion', 'update_order_status', { id: orderId, payload: { status } }),
  },
} as const;

function queued(write: WriteRequest, displaySnapshot: DisplaySnapshot): MutationDescriptor {
  return { ...write, displaySnapshot };
}

/**
 * The descriptor of each queued change: its request, with the snapshot its list shows while it
 * waits. `now` stamps the placeholder ids and numbers of records created offline.
 */
export const mutationDescriptors = {
  sales: {
    delete: (sale: Identified) => queued(writeRequests.sales.delete(sale._id), sale),
  },
  inventory: {
    create: (payload: DisplaySnapshot, now: number = Date.now()) =>
      queued(writeRequests.inventory.create(payload), {
        ...payload,
        _id: placeholderId('offline-item', now),
      }),
    /**
     * `madeOver`: the item's stock as the form showed it; the edit goes out only while the item
     * still holds it. Without it the payload holds only the counts the edit changed.
     */
    update: (item: Identified, payload: DisplaySnapshot, madeOver?: StockCounts) => {
      const descriptor = queued(writeRequests.inventory.update(item._id, payload), {
        ...item,
        ...withCurrentCounts(payload as InventoryItemInput, item),
      });
      return madeOver ? { ...descriptor, madeOver } : descriptor;
    },
    delete: (item: Identified) => queued(writeRequests.inventory.delete(item._id), item),
    adjustStock: (item: Identified, adjustment: DisplaySnapshot, newTotal: number) =>
      queued(writeRequests.inventory.adjustStock(item._id, adjustment), {
        ...item,
        ...countsAtTotal(item as Partial<InventoryItem>, newTotal),
      }),
  },
  expenses: {
    create: (payload: DisplaySnapshot, now: number = Date.now()) =>
      queued(writeRequests.expenses.create(payload), {
        ...payload,
        _id: placeholderId('offline-expense', now),
      }),
    update: (expense: Identified, payload: DisplaySnapshot) =>
      queued(writeRequests.expenses.update(expense._id, payload), { ...expense, ...payload }),
    delete: (expense: Identified) => queued(writeRequests.expenses.delete(expense._id), expense),
  },
  debtors: {
    create: (payload: DebtEntryPayload, now: number = Date.now()) =>
      queued(writeRequests.debtors.create(payload), {
        ...payload,
        _id: placeholderId('offline-debt', now),
        paidAmount: 0,
        remainingAmount: payload.amount,
        status: 'UNPAID',
      }),
    repay: (debt: Identified, type: DebtType, entry: DebtEntryPayload) =>
      queued(writeRequests.debtors.repay(debt._id, entry), repaidDebt(debt, type, entry.amount)),
    addDebt: (debt: Identified, type: DebtType, entry: DebtEntryPayload) =>
      queued(
        writeRequests.debtors.addDebt(debt._id, entry),
        increasedDebt(debt, type, entry.amount),
      ),
    delete: (debt: Identified, type: DebtType) =>
      queued(writeRequests.debtors.delete(debt._id), { ...debt, type }),
  },
  fashion: {
    create_sale: (sale: DisplaySnapshot, now: number = Date.now()) =>
      queued(writeRequests.fashion.create_sale(sale), { ...sale, transactionNo: `OFF-${now}` }),
    update_order_status: (orderId: string, status: string) =>
      queued(writeRequests.fashion.update_order_status(orderId, status), { orderId, status }),
  },
} as const;
