// Recording and reversing sales: prices and discounts to totals, the payment to what is paid and
// owed, and the sold units out of (or back into) stock.

import { addDays, type BusinessCalendar } from './dates';
import type { Db } from './db';
import { openingBalance } from './debts';
import { badRequest, notFound, unprocessable } from './errors';
import { naira, round2 } from './money';
import type {
  BusinessRecord,
  CustomerRecord,
  InventoryRecord,
  PackageType,
  PaymentMethod,
  SaleLineRecord,
  SaleRecord,
  UnitCounts,
  UserRecord,
} from './records';
import { InsufficientStock, piecesFor, returnToStock, takeFromStock } from './stock';

export const walkInName = 'Walk-in Customer';
/** Days a customer has to settle the unpaid part of a sale. */
export const saleCreditDays = 30;

export interface SaleLineInput {
  itemId: string;
  quantity: number;
  packageType: PackageType;
  sellingPrice: number;
  discount: number;
}

export interface SaleInput {
  items: SaleLineInput[];
  paymentMethod: PaymentMethod;
  isSplitPayment: boolean;
  splitPayment?: { cash: number; bank: number };
  amountPaid?: number;
  branchId: string;
  customerId?: string;
  customerName: string;
  customerPhone: string;
  customerEmail: string;
  globalDiscount: number;
  customerType: string;
  saveAsCustomer: boolean;
}

export interface SaleTotals {
  /** Price × quantity over the lines, before any discount. */
  subtotal: number;
  totalDiscount: number;
  totalAmount: number;
}

export function lineAmount(
  line: Pick<SaleLineInput, 'sellingPrice' | 'quantity' | 'discount'>,
): number {
  return round2(line.sellingPrice * line.quantity - line.discount);
}

/** The amount due never drops below 0; a whole-sale discount only counts as far as it is used. */
export function saleTotals(lines: SaleLineInput[], globalDiscount: number): SaleTotals {
  const subtotal = round2(lines.reduce((sum, line) => sum + line.sellingPrice * line.quantity, 0));
  const lineDiscounts = round2(lines.reduce((sum, line) => sum + line.discount, 0));
  const net = round2(subtotal - lineDiscounts);
  const totalAmount = round2(Math.max(0, net - globalDiscount));
  return { subtotal, totalDiscount: round2(net - totalAmount + lineDiscounts), totalAmount };
}

export interface Settlement {
  paymentMethod: PaymentMethod;
  amountPaid: number;
  balanceAmount: number;
  isSplitPayment: boolean;
  splitPayment: { cash: number; bank: number } | null;
}

export function settle(input: SaleInput, totalAmount: number, hasCustomer: boolean): Settlement {
  if (input.isSplitPayment) {
    const split = input.splitPayment;
    if (!split) throw badRequest('splitPayment is required for a split payment');
    const sum = round2(split.cash + split.bank);
    // Both sides in whole naira, as the counter checks them.
    if (Math.round(sum) !== Math.round(totalAmount)) {
      throw unprocessable(
        `Split amounts (${naira(sum)}) must add up to the total (${naira(totalAmount)}).`,
      );
    }
    return {
      paymentMethod: input.paymentMethod,
      amountPaid: totalAmount,
      balanceAmount: 0,
      isSplitPayment: true,
      splitPayment: { cash: round2(split.cash), bank: round2(split.bank) },
    };
  }
  const onCredit = input.paymentMethod === 'partial' || input.paymentMethod === 'debt';
  if (onCredit && !hasCustomer) {
    throw unprocessable(
      'A customer (name + phone, or an existing customer) is required for partial payments and debt sales.',
    );
  }
  const paid =
    input.paymentMethod === 'partial'
      ? round2(input.amountPaid ?? 0)
      : input.paymentMethod === 'debt'
        ? 0
        : totalAmount;
  if (input.paymentMethod === 'partial' && (paid <= 0 || paid >= totalAmount)) {
    throw unprocessable('Amount paid must be greater than 0 and less than the total.');
  }
  return {
    paymentMethod: input.paymentMethod,
    amountPaid: paid,
    balanceAmount: round2(totalAmount - paid),
    isSplitPayment: false,
    splitPayment: null,
  };
}

const sellingPriceField = {
  carton: 'sellingPricePerCarton',
  roll: 'sellingPricePerRoll',
  pack: 'sellingPricePerPack',
  piece: 'sellingPricePerPiece',
} as const satisfies Record<PackageType, keyof InventoryRecord>;

function nextReceiptNumber(business: BusinessRecord, day: string): string {
  const sequence = (business.receiptSequence[day] ?? 0) + 1;
  business.receiptSequence[day] = sequence;
  return `RCT-${day.replaceAll('-', '')}-${String(sequence).padStart(4, '0')}`;
}

function resolveCustomer(db: Db, businessId: string, input: SaleInput) {
  if (input.customerId) {
    const customer = db.customers.owned(input.customerId, businessId);
    if (!customer) throw notFound('Customer not found');
    return { customer, identified: true };
  }
  const named = input.customerName !== '' && input.customerName !== walkInName;
  return { customer: undefined, identified: named && input.customerPhone !== '' };
}

/**
 * Checks the whole sale before changing anything, so that a refused sale leaves stock, customers
 * and debts as they were.
 */
/** Records a sale made at `at`; its receipt number and any debt carry the business day. */
export function recordSale(
  db: Db,
  cashier: UserRecord,
  input: SaleInput,
  at: number,
  calendar: BusinessCalendar,
): SaleRecord {
  const business = db.businesses.get(cashier.businessId);
  if (!business) throw notFound('Business not found');
  const branch = db.branches.owned(input.branchId, business._id);
  if (!branch) throw notFound('Branch not found');
  if (input.items.length === 0) throw badRequest('items must contain at least 1 element');

  const stock = new Map<string, UnitCounts>();
  const lines: SaleLineRecord[] = input.items.map((line, index) => {
    const item = db.items.owned(line.itemId, business._id);
    if (!item) throw notFound(`Item ${line.itemId} not found`);
    if (item.branchId !== branch._id) {
      throw unprocessable(`${item.name} is not stocked at ${branch.branchName}.`);
    }
    if (!(item[sellingPriceField[line.packageType]] > 0)) {
      throw unprocessable(`${item.name} is not sold by the ${line.packageType}.`);
    }
    if (line.discount > line.sellingPrice * line.quantity) {
      throw unprocessable(`The discount on line ${index + 1} is more than the line's amount.`);
    }
    const before = stock.get(item._id) ?? item;
    try {
      stock.set(item._id, takeFromStock(before, line.packageType, line.quantity));
    } catch (error) {
      if (!(error instanceof InsufficientStock)) throw error;
      throw unprocessable(
        `Insufficient stock for ${item.name}: ${error.available} pieces available, ${error.needed} needed.`,
      );
    }
    const category = item.category ? db.categories.get(item.category) : undefined;
    return {
      itemId: item._id,
      name: item.name,
      quantity: line.quantity,
      packageType: line.packageType,
      sellingPrice: round2(line.sellingPrice),
      discount: round2(line.discount),
      category: category?.name ?? '',
      pieces: piecesFor(before, line.packageType, line.quantity),
      buyingPricePerPiece: item.buyingPricePerPiece,
    };
  });

  const totals = saleTotals(input.items, input.globalDiscount);
  const { customer: chosen, identified } = resolveCustomer(db, business._id, input);
  const settlement = settle(input, totals.totalAmount, identified);

  // Everything is known to be valid from here on.
  const when = new Date(at).toISOString();
  for (const [itemId, counts] of stock) {
    const item = db.items.get(itemId);
    if (item) Object.assign(item, counts, { updatedAt: when });
  }
  const customer = chosen ?? saveWalkInCustomer(db, business._id, input, when);
  const sale: SaleRecord = {
    _id: db.ids.next(),
    businessId: business._id,
    invoiceNo: nextReceiptNumber(business, calendar.dayOf(at)),
    createdAt: when,
    customerId: customer?._id ?? null,
    customerName: customer?.name ?? (input.customerName || walkInName),
    customerPhone: customer?.phone ?? input.customerPhone,
    customerEmail: customer?.email ?? input.customerEmail,
    customerType: input.customerType,
    items: lines,
    ...totals,
    globalDiscount: round2(input.globalDiscount),
    ...settlement,
    cashierId: cashier._id,
    salesperson: cashier.name,
    branchId: branch._id,
    status: 'Completed',
    debtId: null,
  };
  if (sale.balanceAmount > 0) {
    const day = calendar.dayOf(at);
    sale.debtId = db.debts.insert({
      _id: db.ids.next(),
      businessId: business._id,
      type: 'RECEIVABLE',
      partyName: sale.customerName,
      ...openingBalance(sale.balanceAmount),
      dateIncurred: day,
      dueDate: addDays(day, saleCreditDays),
      note: `Balance of sale ${sale.invoiceNo}`,
      saleId: sale._id,
      entries: [],
      createdAt: when,
      updatedAt: when,
    })._id;
  }
  return db.sales.insert(sale);
}

function saveWalkInCustomer(
  db: Db,
  businessId: string,
  input: SaleInput,
  when: string,
): CustomerRecord | undefined {
  if (!input.saveAsCustomer || input.customerName === '' || input.customerName === walkInName) {
    return undefined;
  }
  const known =
    input.customerPhone !== ''
      ? db.customers.where((c) => c.businessId === businessId && c.phone === input.customerPhone)[0]
      : undefined;
  return (
    known ??
    db.customers.insert({
      _id: db.ids.next(),
      businessId,
      name: input.customerName,
      phone: input.customerPhone,
      email: input.customerEmail,
      address: '',
      city: '',
      state: '',
      notes: '',
      status: 'ACTIVE',
      createdAt: when,
    })
  );
}

/** Deleting a sale puts its goods back on the shelf and drops the debt it opened. */
export function deleteSale(db: Db, sale: SaleRecord, at: number): void {
  const when = new Date(at).toISOString();
  for (const line of sale.items) {
    const item = db.items.get(line.itemId);
    if (item)
      Object.assign(item, returnToStock(item, line.packageType, line.quantity), {
        updatedAt: when,
      });
  }
  if (sale.debtId) db.debts.delete(sale.debtId);
  db.sales.delete(sale._id);
}
