import { readAmount, nairaText } from '../money/money';
import { isRecord } from '../records/readers';

// What a queued entry is, in the words its user knows the record by: with several set aside,
// each must be told apart before one is sent again or thrown away.

function text(value: unknown): string {
  return typeof value === 'string' ? value.trim() : '';
}

function amountText(value: unknown): string {
  return value === undefined || value === null || value === '' ? '' : nairaText(readAmount(value));
}

/** The local date and time of an ISO time; empty when it cannot be read. */
export function momentText(value: unknown): string {
  const time = typeof value === 'string' ? Date.parse(value) : Number.NaN;
  return Number.isNaN(time)
    ? ''
    : new Date(time).toLocaleString(undefined, { dateStyle: 'medium', timeStyle: 'short' });
}

/** The parts that are there, joined: "Expense “Fuel”, ₦5,000, queued 17 Dec 2026, 14:05". */
function joined(...parts: string[]): string {
  return parts.filter((part) => part !== '').join(', ');
}

function quoted(name: string): string {
  return name === '' ? '' : `“${name}”`;
}

function queuedAt(createdAt: unknown): string {
  const moment = momentText(createdAt);
  return moment === '' ? '' : `queued ${moment}`;
}

function lineTotal(items: unknown, globalDiscount: unknown): number | undefined {
  if (!Array.isArray(items)) return undefined;
  const lines = items.reduce<number>((sum, line) => {
    if (!isRecord(line)) return sum;
    return (
      sum +
      readAmount(line.sellingPrice) * readAmount(line.quantity) -
      readAmount(line.discount ?? 0)
    );
  }, 0);
  return Math.max(0, lines - readAmount(globalDiscount ?? 0));
}

/** A checkout waiting to be posted: its total, customer and time. */
export function saleEntryName(entry: Record<string, unknown>): string {
  const payload = isRecord(entry.payload) ? entry.payload : {};
  const total = lineTotal(payload.items, payload.globalDiscount);
  const customer = text(payload.customerName);
  return joined(
    `Sale ${text(entry.tempId)}`.trim(),
    total === undefined ? '' : nairaText(total),
    customer === '' ? '' : `for ${customer}`,
    queuedAt(entry.createdAt),
  );
}

const changeWords: Record<string, string> = {
  create: 'New',
  update: 'Edit of',
  delete: 'Deletion of',
  adjustStock: 'Stock adjustment of',
  repay: 'Repayment on',
  addDebt: 'Addition to',
};

/** The record a change is made to, as its list shows it. */
function changedRecord(feature: string, snapshot: Record<string, unknown>): string {
  switch (feature) {
    case 'sales':
      return joined(
        `sale ${text(snapshot.invoiceNo) || text(snapshot._id)}`.trim(),
        amountText(snapshot.totalAmount),
      );
    case 'inventory':
      return joined(`stock item ${quoted(text(snapshot.name))}`.trim());
    case 'expenses':
      return joined(`expense ${quoted(text(snapshot.title))}`.trim(), amountText(snapshot.amount));
    case 'debtors': {
      const kind = snapshot.type === 'PAYABLE' ? 'credit owed to' : 'debt of';
      return joined(
        `${kind} ${quoted(text(snapshot.partyName))}`.trim(),
        amountText(snapshot.amount),
      );
    }
    default:
      return feature;
  }
}

/** A queued change: what it does, to which record, and when it was made. */
export function changeEntryName(entry: Record<string, unknown>): string {
  const feature = text(entry.feature);
  const operation = text(entry.operation);
  const snapshot = isRecord(entry.displaySnapshot) ? entry.displaySnapshot : {};
  if (operation === 'create_sale') {
    return joined(
      'Fashion sale',
      amountText(snapshot.totalAmount ?? snapshot.amountPaid),
      text(snapshot.customerName) === '' ? '' : `for ${text(snapshot.customerName)}`,
      queuedAt(entry.createdAt),
    );
  }
  if (operation === 'update_order_status') {
    return joined(
      `Order ${text(snapshot.orderId)} set to ${text(snapshot.status)}`,
      queuedAt(entry.createdAt),
    );
  }
  const words = changeWords[operation];
  if (!words) return joined(`Change: ${operation} ${feature}`.trim(), queuedAt(entry.createdAt));
  return joined(`${words} ${changedRecord(feature, snapshot)}`, queuedAt(entry.createdAt));
}

const documentNouns: Record<string, string> = { invoices: 'invoice', estimates: 'estimate' };

/** A queued invoice or estimate: its number, client and amount, or its deletion. */
export function documentActionName(action: Record<string, unknown>): string {
  const collection = text(action.collection);
  const payload = isRecord(action.payload) ? action.payload : {};
  const noun = documentNouns[collection] ?? collection;
  const document = `${noun} ${text(payload.id)}`.trim();
  if (action.type === 'DELETE') return `Deletion of ${document}`;
  const client = text(payload.client);
  return joined(
    document.charAt(0).toUpperCase() + document.slice(1),
    client === '' ? '' : `for ${client}`,
    amountText(payload.amount),
    queuedAt(payload.createdAt),
  );
}
