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

export interface MutationDescriptor {
  feature: MutationFeature;
  operation: MutationOperation;
  method: MutationMethod;
  path: string;
  payload?: unknown;
  entityId?: string;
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

function describe(
  feature: MutationFeature,
  operation: MutationOperation,
  parts: { id?: string; payload?: unknown; displaySnapshot: DisplaySnapshot },
): MutationDescriptor {
  const row = rowOf(feature, operation);
  const descriptor: MutationDescriptor = {
    feature,
    operation,
    method: row.method,
    path: parts.id === undefined ? row.path : row.path.replace('<id>', pathSegment(parts.id)),
    displaySnapshot: parts.displaySnapshot,
  };
  if (parts.payload !== undefined) descriptor.payload = parts.payload;
  if (row.hasEntity && parts.id !== undefined) descriptor.entityId = parts.id;
  return descriptor;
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
 * The descriptor of each queued change, with the snapshot its list shows while it waits.
 * `now` stamps the placeholder ids and numbers of records created offline.
 */
export const mutationDescriptors = {
  sales: {
    delete: (sale: Identified) =>
      describe('sales', 'delete', { id: sale._id, displaySnapshot: sale }),
  },
  inventory: {
    create: (payload: DisplaySnapshot, now: number = Date.now()) =>
      describe('inventory', 'create', {
        payload,
        displaySnapshot: { ...payload, _id: placeholderId('offline-item', now) },
      }),
    /**
     * `madeOver`: the item's stock as the form showed it; the edit goes out only while the item
     * still holds it. Without it the payload holds only the counts the edit changed.
     */
    update: (item: Identified, payload: DisplaySnapshot, madeOver?: StockCounts) => {
      const descriptor = describe('inventory', 'update', {
        id: item._id,
        payload,
        displaySnapshot: { ...item, ...withCurrentCounts(payload as InventoryItemInput, item) },
      });
      return madeOver ? { ...descriptor, madeOver } : descriptor;
    },
    delete: (item: Identified) =>
      describe('inventory', 'delete', { id: item._id, displaySnapshot: item }),
    adjustStock: (item: Identified, adjustment: DisplaySnapshot, newTotal: number) =>
      describe('inventory', 'adjustStock', {
        id: item._id,
        payload: adjustment,
        displaySnapshot: { ...item, ...countsAtTotal(item as Partial<InventoryItem>, newTotal) },
      }),
  },
  expenses: {
    create: (payload: DisplaySnapshot, now: number = Date.now()) =>
      describe('expenses', 'create', {
        payload,
        displaySnapshot: { ...payload, _id: placeholderId('offline-expense', now) },
      }),
    update: (expense: Identified, payload: DisplaySnapshot) =>
      describe('expenses', 'update', {
        id: expense._id,
        payload,
        displaySnapshot: { ...expense, ...payload },
      }),
    delete: (expense: Identified) =>
      describe('expenses', 'delete', { id: expense._id, displaySnapshot: expense }),
  },
  debtors: {
    create: (payload: DebtEntryPayload, now: number = Date.now()) =>
      describe('debtors', 'create', {
        payload,
        displaySnapshot: {
          ...payload,
          _id: placeholderId('offline-debt', now),
          paidAmount: 0,
          remainingAmount: payload.amount,
          status: 'UNPAID',
        },
      }),
    repay: (debt: Identified, type: DebtType, entry: DebtEntryPayload) =>
      describe('debtors', 'repay', {
        id: debt._id,
        payload: entry,
        displaySnapshot: repaidDebt(debt, type, entry.amount),
      }),
    addDebt: (debt: Identified, type: DebtType, entry: DebtEntryPayload) =>
      describe('debtors', 'addDebt', {
        id: debt._id,
        payload: entry,
        displaySnapshot: increasedDebt(debt, type, entry.amount),
      }),
    delete: (debt: Identified, type: DebtType) =>
      describe('debtors', 'delete', { id: debt._id, displaySnapshot: { ...debt, type } }),
  },
  fashion: {
    create_sale: (sale: DisplaySnapshot, now: number = Date.now()) =>
      describe('fashion', 'create_sale', {
        payload: sale,
        displaySnapshot: { ...sale, transactionNo: `OFF-${now}` },
      }),
    update_order_status: (orderId: string, status: string) =>
      describe('fashion', 'update_order_status', {
        id: orderId,
        payload: { status },
        displaySnapshot: { orderId, status },
      }),
  },
} as const;
