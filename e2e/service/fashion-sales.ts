// Recording a fashion counter sale: each line priced as sent, costed at the item's own buying
// price, checked against the stock, and taken out of it. A refused sale changes nothing.

import type { BusinessCalendar } from './dates';
import type { Db } from './db';
import { badRequest, notFound, unprocessable } from './errors';
import type { FashionPaymentMethod, FashionSaleRecord } from './fashion-records';
import { naira, round2 } from './money';
import type { UserRecord } from './records';

export interface FashionSaleLineInput {
  inventoryId: string;
  quantity: number;
  sellingPrice: number;
  discount: number;
}

export interface FashionSaleInput {
  items: FashionSaleLineInput[];
  paymentMethod: FashionPaymentMethod;
  /** The total the counter charged, when it sent one: it must be what the lines come to. */
  totalAmount?: number;
}

// Stock is counted in fractions of a unit; sums of quarters stay exact only to a point.
const tidy = (quantity: number) => Math.round(quantity * 1e6) / 1e6;

function nextTransactionNo(
  db: Db,
  businessId: string,
  day: string,
  calendar: BusinessCalendar,
): string {
  const today = db.fashionSales.where(
    (sale) => sale.businessId === businessId && calendar.dayOf(sale.createdAt) === day,
  ).length;
  return `FSN-${day.replaceAll('-', '')}-${String(today + 1).padStart(4, '0')}`;
}

export function recordFashionSale(
  db: Db,
  cashier: UserRecord,
  input: FashionSaleInput,
  at: number,
  calendar: BusinessCalendar,
): FashionSaleRecord {
  const businessId = cashier.businessId;
  if (input.items.length === 0) throw badRequest('items must contain at least 1 element');
  const taken = new Map<string, number>();
  const items = input.items.map((line, index) => {
    const item = db.fashionItems.owned(line.inventoryId, businessId);
    if (!item) throw notFound(`Item ${line.inventoryId} not found`);
    if (item.status !== 'active') throw unprocessable(`${item.name} is not on sale.`);
    const needed = tidy((taken.get(item._id) ?? 0) + line.quantity);
    if (needed > item.quantity) {
      throw unprocessable(
        `Insufficient stock for ${item.name}: ${item.quantity} ${item.unit} available, ${needed} needed.`,
      );
    }
    taken.set(item._id, needed);
    const amount = round2(line.sellingPrice * line.quantity - line.discount);
    if (amount < 0) {
      throw unprocessable(`The discount on line ${index + 1} is more than the line's amount.`);
    }
    return {
      inventoryId: item._id,
      name: item.name,
      category: item.category,
      quantity: line.quantity,
      unit: item.unit,
      buyingPrice: item.buyingPrice,
      sellingPrice: round2(line.sellingPrice),
      discount: round2(line.discount),
      amount,
      profit: round2(amount - item.buyingPrice * line.quantity),
    };
  });
  const sum = (values: number[]) => round2(values.reduce((total, value) => total + value, 0));
  const totalAmount = sum(items.map((line) => line.amount));
  if (input.totalAmount !== undefined && round2(input.totalAmount) !== totalAmount) {
    throw unprocessable(
      `totalAmount (${naira(input.totalAmount)}) is not what the items come to (${naira(totalAmount)}).`,
    );
  }

  const when = new Date(at).toISOString();
  for (const [itemId, quantity] of taken) {
    const item = db.fashionItems.get(itemId);
    if (item) Object.assign(item, { quantity: tidy(item.quantity - quantity), updatedAt: when });
  }
  return db.fashionSales.insert({
    _id: db.ids.next(),
    businessId,
    transactionNo: nextTransactionNo(db, businessId, calendar.dayOf(at), calendar),
    items,
    totalAmount,
    totalProfit: sum(items.map((line) => line.profit)),
    totalDiscount: sum(items.map((line) => line.discount)),
    paymentMethod: input.paymentMethod,
    cashierId: cashier._id,
    createdAt: when,
  });
}
