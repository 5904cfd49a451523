// The demo shop's audit log: the entries its week of trading would have left, worded as the live
// trail words them and taken from the records the demo holds.

import { actionText, recordAudit, routeAction } from './audit';
import type { Db } from './db';
import type { UserRecord } from './records';

interface PastChange {
  method: string;
  route: string;
  label: string;
  by: string | null;
  branchId: string | null;
  at: string;
}

export function seedDemoAuditLog(db: Db, businessId: string): void {
  const users = db.users.where((user) => user.businessId === businessId);
  const owner = users.find((user) => user.role === 'BUSINESS_OWNER');
  const ownedBy = <T extends { businessId: string }>(rows: T[]) =>
    rows.filter((row) => row.businessId === businessId);
  const itemName = (id: string) => db.items.get(id)?.name ?? '';

  const past: PastChange[] = [
    ...ownedBy(db.branches.all()).map((branch) => ({
      method: 'POST',
      route: '/branches',
      label: branch.branchName,
      by: owner?._id ?? null,
      branchId: branch._id,
      at: branch.createdAt,
    })),
    ...users
      .filter((user) => user !== owner)
      .map((user) => ({
        method: 'POST',
        route: '/users',
        label: user.name,
        by: owner?._id ?? null,
        branchId: user.branchId,
        at: user.createdAt,
      })),
    ...ownedBy(db.sales.all()).map((sale) => ({
      method: 'POST',
      route: '/sales',
      label: sale.invoiceNo,
      by: sale.cashierId,
      branchId: sale.branchId,
      at: sale.createdAt,
    })),
    ...ownedBy(db.expenses.all()).map((expense) => ({
      method: 'POST',
      route: '/expenses',
      label: expense.title,
      by: expense.createdBy,
      branchId: expense.branchId,
      at: expense.createdAt,
    })),
    ...ownedBy(db.adjustments.all()).map((adjustment) => ({
      method: 'POST',
      route: '/inventory/:id/adjust-stock',
      label: itemName(adjustment.itemId),
      by: adjustment.updatedBy,
      branchId: db.items.get(adjustment.itemId)?.branchId ?? null,
      at: adjustment.createdAt,
    })),
  ];

  // Each member works from a till of their own on the shop's network.
  const addressOf = (user: UserRecord | undefined) =>
    user ? `192.168.1.${10 + users.indexOf(user)}` : '';
  for (const change of past.sort((a, b) => a.at.localeCompare(b.at))) {
    const actor = change.by ? db.users.get(change.by) : undefined;
    const action = routeAction(change.method, change.route);
    recordAudit(db, businessId, {
      actor: actor ?? null,
      action: actionText(action, change.label),
      module: action.subject.module,
      branch: db.branches.get(change.branchId ?? actor?.branchId ?? ''),
      ipAddress: addressOf(actor),
      at: change.at,
    });
  }
}
