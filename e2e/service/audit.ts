// The audit trail: every change that a signed-in user asks of the service and that it carries out
// becomes one entry, worded from the route and the stored record it touched.

import type { FastifyInstance } from 'fastify';

import type { Db } from './db';
import { apiRoute, type Actor } from './http';
import type { AuditRecord, BranchRecord, UserRecord } from './records';
import type { ServiceState } from './state';
import { isRecord } from './validate';

/** What an entry says about the record a change touched. */
interface Target {
  label: string;
  branchId: string | null;
}

interface Touched {
  label: string;
  branch: BranchRecord | undefined;
}

const branchOf = (db: Db, id: string | null) => (id ? db.branches.get(id) : undefined);

interface Subject {
  /** How one record is named in an entry's action. */
  noun: string;
  module: string;
  /** The stored record behind an id; absent where the id is the record's only name. */
  find?: (db: Db, id: string) => Target | undefined;
  /** Verbs of this subject that differ from the common ones. */
  verbs?: Partial<Record<string, string>>;
}

const target = (label: string, branchId: string | null = null): Target => ({ label, branchId });

// Keyed by the route's path up to its `/:id`.
const subjects: Record<string, Subject> = {
  branches: {
    noun: 'branch',
    module: 'branches',
    find: (db, id) => {
      const branch = db.branches.get(id);
      return branch && target(branch.branchName, branch._id);
    },
  },
  users: {
    noun: 'staff member',
    module: 'staff',
    find: (db, id) => {
      const user = db.users.get(id);
      return user && target(user.name, user.branchId);
    },
    verbs: { POST: 'Added', DELETE: 'Removed' },
  },
  inventory: {
    noun: 'item',
    module: 'inventory',
    find: (db, id) => {
      const item = db.items.get(id);
      return item && target(item.name, item.branchId);
    },
    verbs: { POST: 'Added' },
  },
  'categories/business': {
    noun: 'category',
    module: 'inventory',
    find: (db, id) => {
      const category = db.categories.get(id);
      return category && target(category.name);
    },
  },
  sales: {
    noun: 'sale',
    module: 'sales',
    find: (db, id) => {
      const sale = db.sales.get(id);
      return sale && target(sale.invoiceNo, sale.branchId);
    },
    verbs: { POST: 'Recorded' },
  },
  customers: {
    noun: 'customer',
    module: 'customers',
    find: (db, id) => {
      const customer = db.customers.get(id);
      return customer && target(customer.name);
    },
    verbs: { POST: 'Added' },
  },
  debts: {
    noun: 'debt of',
    module: 'debts',
    find: (db, id) => {
      const debt = db.debts.get(id);
      return debt && target(debt.partyName);
    },
    verbs: { POST: 'Recorded' },
  },
  expenses: {
    noun: 'expense',
    module: 'expenses',
    find: (db, id) => {
      const expense = db.expenses.get(id);
      return expense && target(expense.title, expense.branchId);
    },
    verbs: { POST: 'Recorded' },
  },
  invoices: { noun: 'invoice', module: 'documents', verbs: { POST: 'Saved' } },
  estimates: { noun: 'estimate', module: 'documents', verbs: { POST: 'Saved' } },
  'business/update-profile': { noun: 'the business branding', module: 'settings' },
  'fashion/inventory': {
    noun: 'fashion item',
    module: 'fashion',
    find: (db, id) => {
      const item = db.fashionItems.get(id);
      return item && target(item.name);
    },
    verbs: { POST: 'Added' },
  },
  'fashion/sales': {
    noun: 'fashion sale',
    module: 'fashion',
    find: (db, id) => {
      const sale = db.fashionSales.get(id);
      return sale && target(sale.transactionNo);
    },
    verbs: { POST: 'Recorded' },
  },
  'fashion/orders': {
    noun: 'order',
    module: 'fashion',
    find: (db, id) => {
      const order = db.fashionOrders.get(id);
      return order && target(order.orderNumber);
    },
    verbs: { POST: 'Took', status: 'Moved the production state of' },
  },
  'fashion/measurements': {
    noun: 'measurements of',
    module: 'fashion',
    find: (db, id) => {
      const set = db.measurements.get(id);
      const client = set && db.fashionCustomers.get(set.customerId);
      return client && target(client.name);
    },
    verbs: { POST: 'Took' },
  },
};

const commonVerbs: Record<string, string> = {
  POST: 'Created',
  PUT: 'Updated',
  PATCH: 'Updated',
  DELETE: 'Deleted',
  // Actions on one record, by the path after its id.
  disable: 'Disabled access of',
  enable: 'Enabled access of',
  'reset-password': 'Reset the password of',
  permissions: 'Changed the permissions of',
  archive: 'Archived',
  'adjust-stock': 'Adjusted the stock of',
  barcode: 'Set the barcode of',
  'barcode/generate': 'Generated a barcode for',
  repay: 'Recorded a repayment on',
  'add-debt': 'Added to',
};

export interface RouteAction {
  verb: string;
  subject: Subject;
}

/** The wording of a change from its method and route pattern ("/users/:id/reset-password"). */
export function routeAction(method: string, route: string): RouteAction {
  const [, resource = '', action] = /^\/(.+?)(?:\/:id(?:\/(.+))?)?$/.exec(route) ?? [];
  const subject: Subject = subjects[resource] ?? {
    // A route this table does not know yet still gets a plain entry.
    noun: resource.replaceAll(/[/-]/g, ' '),
    module: resource.split('/')[0] ?? resource,
  };
  const key = action ?? method.toUpperCase();
  return { verb: subject.verbs?.[key] ?? commonVerbs[key] ?? `${method} ${action}`, subject };
}

export function actionText({ verb, subject }: RouteAction, label: string): string {
  return [verb, subject.noun, label].filter((part) => part !== '').join(' ');
}

export interface AuditEntry {
  actor: UserRecord | null;
  action: string;
  module: string;
  /** Read when the change was asked for: a deleted branch is still named. */
  branch: BranchRecord | undefined;
  ipAddress: string;
  at: string;
}

export function recordAudit(db: Db, businessId: string, entry: AuditEntry): AuditRecord {
  const { branch } = entry;
  return db.auditLogs.insert({
    _id: db.ids.next(),
    businessId,
    userId: entry.actor?._id ?? null,
    userName: entry.actor?.name ?? '',
    userEmail: entry.actor?.email ?? '',
    action: entry.action,
    module: entry.module,
    branchId: branch?._id ?? null,
    branchName: branch?.branchName ?? '',
    ipAddress: entry.ipAddress,
    createdAt: entry.at,
  });
}

/** An entry as GET /audit-logs lists it; a change without a branch names "N/A". */
export function auditView(record: AuditRecord) {
  return {
    _id: record._id,
    userId: record.userId
      ? { _id: record.userId, name: record.userName, email: record.userEmail }
      : null,
    action: record.action,
    module: record.module,
    branch: { _id: record.branchId, branchName: record.branchName || 'N/A' },
    ipAddress: record.ipAddress,
    createdAt: record.createdAt,
  };
}

const changes = new Set(['POST', 'PUT', 'PATCH', 'DELETE']);

function createdId(payload: unknown): string | undefined {
  if (typeof payload !== 'string') return undefined;
  try {
    const body: unknown = JSON.parse(payload);
    const record = isRecord(body) && isRecord(body.data) ? body.data : body;
    const id = isRecord(record) ? (record._id ?? record.id) : undefined;
    return typeof id === 'string' ? id : undefined;
  } catch {
    return undefined;
  }
}

/** A change concerns its record's branch, else the branch of whoever made it. */
function touched(db: Db, found: Target, actor: Actor | null): Touched {
  return {
    label: found.label,
    branch: branchOf(db, found.branchId ?? actor?.user.branchId ?? null),
  };
}

declare module 'fastify' {
  interface FastifyRequest {
    /** The record a change names, read before the change alters or removes it. */
    auditTarget?: Touched;
  }
}

/**
 * Records the carried-out changes of the signed-in requests of `app`. Add it after the hook that
 * signs requests in, so that the actor is known.
 */
export function auditTrail(app: FastifyInstance, state: ServiceState): void {
  const find = (subject: Subject, id: string) =>
    subject.find ? subject.find(state.db, id) : target(id);

  app.addHook('preHandler', async (request) => {
    if (!changes.has(request.method)) return;
    const id = (request.params as Record<string, unknown> | undefined)?.id;
    if (typeof id !== 'string') return;
    const found = find(routeAction(request.method, apiRoute(request)).subject, id);
    request.auditTarget = found && touched(state.db, found, request.actor);
  });

  app.addHook('onSend', async (request, reply, payload) => {
    const actor: Actor | null = request.actor;
    if (!actor || !changes.has(request.method) || reply.statusCode >= 400) return payload;
    // A canned answer or a dropped request of the fault controls changed nothing; a lost answer
    // comes after the change was made.
    if (request.logged?.fault && request.logged.fault !== 'answer lost') return payload;
    const action = routeAction(request.method, apiRoute(request));
    const newId = request.auditTarget ? undefined : createdId(payload);
    const created = newId ? find(action.subject, newId) : undefined;
    const change = request.auditTarget ?? touched(state.db, created ?? target(''), actor);
    recordAudit(state.db, actor.business._id, {
      actor: actor.user,
      action: actionText(action, change.label),
      module: action.subject.module,
      branch: change.branch,
      ipAddress: request.ip,
      at: state.nowIso(),
    });
    return payload;
  });
}
