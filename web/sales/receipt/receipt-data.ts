import { fromKobo, readAmount, toKobo } from '../../core/money/money';
import { isRecord, type UnknownRecord } from '../../core/records/readers';
import { lineTotal, type Sale } from '../../core/records/sale';
import type { User } from '../../core/records/user';

// The receipt prints sales from the service, from older versions of it and from the offline
// queue, so every field is read loosely with its alternatives and a fallback.

type Loose = UnknownRecord;

const present = (value: unknown): boolean => value !== undefined && value !== null && value !== '';

function firstPresent(record: Loose, ...fields: string[]): unknown {
  for (const field of fields) if (present(record[field])) return record[field];
  return undefined;
}

function textOf(value: unknown): string {
  return typeof value === 'string' ? value : typeof value === 'number' ? String(value) : '';
}

/** A category as a record, as JSON text of one, or as plain text. */
export function categoryText(value: unknown): string {
  if (isRecord(value)) return textOf(value.name) || textOf(value.NAME);
  if (typeof value !== 'string') return '';
  if (!value.startsWith('{')) return value;
  try {
    const parsed: unknown = JSON.parse(value);
    return isRecord(parsed) ? textOf(parsed.name) || textOf(parsed.NAME) : '';
  } catch {
    return '';
  }
}

export interface ReceiptLine {
  name: string;
  unit: string;
  category: string;
  quantity: number;
  unitPrice: number;
  lineTotal: number;
}

export interface ReceiptData {
  pending: boolean;
  receiptNo: string;
  /** A date, or the text as it came when it does not parse. */
  date: Date | string;
  customerName: string;
  customerPhone: string;
  total: number;
  discount: number;
  method: string;
  split: { cash: number; bank: number } | null;
  amountPaid: number;
  balance: number;
  lines: ReceiptLine[];
}

function readLine(raw: unknown): ReceiptLine {
  const line = isRecord(raw) ? raw : {};
  const item = isRecord(line.itemId) ? line.itemId : {};
  const quantityValue = firstPresent(line, 'quantity', 'qty');
  const quantity = quantityValue === undefined ? 1 : readAmount(quantityValue);
  const unitPrice = readAmount(firstPresent(line, 'sellingPrice', 'price'));
  return {
    name: textOf(line.name) || textOf(item.name) || 'Item',
    unit: textOf(line.packageType),
    category: categoryText(present(line.category) ? line.category : item.category),
    quantity,
    unitPrice,
    lineTotal: lineTotal({ sellingPrice: unitPrice, quantity, discount: line.discount }),
  };
}

function readDate(value: unknown, now: Date): Date | string {
  if (!present(value)) return now;
  const parsed = new Date(value as string | number);
  return Number.isNaN(parsed.getTime()) ? textOf(value) : parsed;
}

function readCustomerName(value: unknown): string {
  return isRecord(value) ? textOf(value.name) : textOf(value);
}

export function readReceipt(sale: Sale, now = new Date()): ReceiptData {
  const record = sale as unknown as Loose;
  const id = textOf(record._id);
  const pending = id.startsWith('PENDING-');
  const shortId = (textOf(record.id) || id).slice(-8).toUpperCase();
  const total = readAmount(firstPresent(record, 'total', 'totalAmount', 'subtotal'));
  const amountPaid = readAmount(record.amountPaid);
  const balanceValue = record.balanceAmount;
  const balance = present(balanceValue)
    ? readAmount(balanceValue)
    : pending
      ? Math.max(0, fromKobo(toKobo(total) - toKobo(amountPaid)))
      : 0;
  const split = isRecord(record.splitPayment) ? record.splitPayment : null;
  return {
    pending,
    receiptNo: textOf(record.invoiceNo) || shortId,
    date: readDate(firstPresent(record, 'date', 'createdAt'), now),
    customerName: readCustomerName(firstPresent(record, 'customer', 'customerName')),
    customerPhone: textOf(record.customerPhone),
    total,
    discount: readAmount(firstPresent(record, 'globalDiscount', 'totalDiscount')),
    method: (textOf(firstPresent(record, 'method', 'paymentMethod')) || 'cash').toLowerCase(),
    split:
      record.isSplitPayment === true && split
        ? { cash: readAmount(split.cash), bank: readAmount(split.bank) }
        : null,
    amountPaid,
    balance,
    lines: Array.isArray(record.items) ? record.items.map(readLine) : [],
  };
}

export interface ReceiptHeader {
  businessName: string;
  /** Empty when neither the branch nor the user names one: the line is left out. */
  branchName: string;
  address: string;
  phone: string;
  /** Empty when unknown: the e-mail part is left out. */
  email: string;
  cashier: string;
}

function idOf(value: unknown): string {
  if (isRecord(value)) return textOf(value._id) || textOf(value.id);
  return textOf(value);
}

/** The shop the signed-in user sells for: its own branch when the business lists it. */
export function readReceiptHeader(user: User | null | undefined): ReceiptHeader {
  const person: Loose = isRecord(user) ? (user as unknown as Loose) : {};
  const business = isRecord(person.business) ? person.business : {};
  const branches = Array.isArray(business.branches) ? business.branches.filter(isRecord) : [];
  const ownBranchId = idOf(person.branchId);
  const branch: Loose =
    (ownBranchId && branches.find((entry) => idOf(entry.id) === ownBranchId)) ||
    (ownBranchId && branches.find((entry) => idOf(entry._id) === ownBranchId)) ||
    branches[0] ||
    {};
  return {
    businessName: textOf(person.businessName) || textOf(business.name) || 'My Business',
    branchName: textOf(branch.name) || textOf(person.branchName),
    address:
      textOf(branch.location) ||
      textOf(branch.address) ||
      textOf(person.branchAddress) ||
      'Business Address',
    phone: textOf(branch.phone) || textOf(business.phone) || 'N/A',
    email: textOf(branch.email) || textOf(business.email),
    cashier: textOf(person.name) || textOf(person.firstName) || 'Cashier',
  };
}

/** "ada obi" → "Ada Obi". */
export function capitaliseWords(text: string): string {
  return text.replace(/(^|\s)(\S)/g, (_match, space: string, letter: string) => {
    return space + letter.toUpperCase();
  });
}
