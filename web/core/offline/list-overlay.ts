import type { DebtType } from '../records/debt';

import type { MutationFeature, MutationOperation } from './mutation-descriptors';
import { useMutationQueue, type QueuedMutation } from './mutation-queue';

export type OverlayList = 'sales' | 'inventory' | 'expenses' | 'debtors' | 'creditors';

interface OverlayRule {
  feature: MutationFeature;
  updateKinds: readonly MutationOperation[];
  /** Only the debts of this type belong to the list. */
  debtType?: DebtType;
}

/** Which queued changes each list shows on top of the service's rows. */
export const overlayRules: Readonly<Record<OverlayList, OverlayRule>> = {
  sales: { feature: 'sales', updateKinds: [] },
  inventory: { feature: 'inventory', updateKinds: ['update', 'adjustStock'] },
  expenses: { feature: 'expenses', updateKinds: ['update'] },
  debtors: { feature: 'debtors', updateKinds: ['repay', 'addDebt'], debtType: 'RECEIVABLE' },
  creditors: { feature: 'debtors', updateKinds: ['repay', 'addDebt'], debtType: 'PAYABLE' },
};

export type PendingRow<R> = R & { _pendingSync?: true };

interface Row {
  _id?: unknown;
}

function belongsTo(rule: OverlayRule, mutation: QueuedMutation): boolean {
  if (mutation.feature !== rule.feature) return false;
  if (rule.debtType === undefined) return true;
  const type = mutation.displaySnapshot.type;
  return type === undefined || type === rule.debtType;
}

/**
 * The rows of one list page as the user should see them while changes wait in the queue:
 * queued creations first, then the rows less queued deletions, changed rows showing the last
 * queued change. Pages from the service and from the cache go through here alike.
 */
export function overlayRows<R extends Row>(
  list: OverlayList,
  rows: readonly R[],
  mutations: readonly QueuedMutation[] = useMutationQueue.getState().mutations,
): PendingRow<R>[] {
  const rule = overlayRules[list];
  const waiting = mutations.filter((mutation) => belongsTo(rule, mutation));
  if (waiting.length === 0) return [...rows];

  const deleted = new Set<string>();
  const changed = new Map<string, QueuedMutation>();
  const created: PendingRow<R>[] = [];
  for (const mutation of waiting) {
    if (mutation.operation === 'delete' && mutation.entityId !== undefined) {
      deleted.add(mutation.entityId);
    } else if (rule.updateKinds.includes(mutation.operation) && mutation.entityId !== undefined) {
      changed.set(mutation.entityId, mutation);
    } else if (mutation.operation === 'create') {
      created.push({ ...mutation.displaySnapshot, _pendingSync: true } as PendingRow<R>);
    }
  }

  // Records created offline take their queued changes too, as the replay will send them.
  const shown = (list: readonly PendingRow<R>[]) =>
    list
      .filter((row) => typeof row._id !== 'string' || !deleted.has(row._id))
      .map((row): PendingRow<R> => {
        const change = typeof row._id === 'string' ? changed.get(row._id) : undefined;
        return change ? { ...row, ...change.displaySnapshot, _pendingSync: true } : row;
      });
  return [...shown(created), ...shown(rows)];
}

/**
 * The orders board with the state changes that wait in the queue laid over its orders, the last
 * queued one of each order winning, marked as pending: after a reload the board still shows the
 * state the user chose.
 */
export function overlayOrderStates<R extends Row & { status?: unknown }>(
  rows: readonly R[],
  mutations: readonly QueuedMutation[] = useMutationQueue.getState().mutations,
): PendingRow<R>[] {
  const states = new Map<string, unknown>();
  for (const mutation of mutations) {
    if (mutation.feature !== 'fashion' || mutation.operation !== 'update_order_status') continue;
    const orderId = mutation.displaySnapshot.orderId;
    if (typeof orderId === 'string') states.set(orderId, mutation.displaySnapshot.status);
  }
  if (states.size === 0) return [...rows];
  return rows.map((row) => {
    const id = typeof row._id === 'string' ? row._id : undefined;
    return id !== undefined && states.has(id)
      ? { ...row, status: states.get(id), _pendingSync: true }
      : row;
  });
}
