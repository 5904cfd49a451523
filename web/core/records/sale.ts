import { fromKobo, lineKobo, readAmount, toKobo, wholeKobo } from '../money/money';

import type { Branch } from './branch';
import type { Category } from './category';
import type { InventoryItem, PackageType } from './inventory-item';
import type { PaginationMeta } from './list-response';
import { firstNumber, firstText, ownEntry, populated, refText } from './readers';
import type { User } from './user';

export type PaymentMethod = 'cash' | 'bank' | 'partial' | 'debt' | 'family_wallet';

export const paymentMethodLabels: Record<PaymentMethod, string> = {
  cash: 'Cash',
  bank: 'Bank',
  partial: 'Partial',
  debt: 'Debt',
  family_wallet: 'Family Wallet',
};

/** The label of a payment method; a value this client does not know is shown as it came. */
export function paymentMethodLabel(method: string | null | undefined): string {
  if (!method) return '';
  return ownEntry(paymentMethodLabels, method) ?? method;
}

export type { PackageType } from './inventory-item';

/** The payment methods that the point of sale sends; `family_wallet` is only ever read. */
export type CheckoutPaymentMethod = Exclude<PaymentMethod, 'family_wallet'>;

export type SaleStatus = 'Completed' | 'Pending' | 'Cancelled';

export interface SplitPayment {
  cash: number;
  bank: number;
}

export interface SaleItem {
  /** The item id, or the item filled in by the service. */
  itemId: string | InventoryItem;
  name?: string;
  quantity?: number;
  /** Older answers call the quantity `qty`. */
  qty?: number;
  packageType?: PackageType;
  sellingPrice?: number;
  /** Older answers call the unit price `price`. */
  price?: number;
  discount?: number;
  /** The category id, the category filled in, or its name. */
  category?: string | Category;
}

export interface Sale {
  _id: string;
  invoiceNo?: string;
  createdAt?: string;
  customerName?: string;
  customerPhone?: string;
  items?: SaleItem[];
  totalAmount?: number;
  totalDiscount?: number;
  globalDiscount?: number;
  paymentMethod?: PaymentMethod;
  amountPaid?: number;
  balanceAmount?: number;
  isSplitPayment?: boolean;
  splitPayment?: SplitPayment;
  /** The cashier's user id, or the user filled in by the service. */
  cashierId?: string | User;
  salesperson?: string;
  /** The branch id, or the branch filled in by the service. */
  branchId?: string | Branch;
  status?: SaleStatus | '';
  // Names under which some answers (and the receipt's callers) carry the same values.
  total?: number;
  subtotal?: number;
  method?: string;
  date?: string;
  customer?: string;
}

/** The sales list answer: one page of sales with the current day's figures. */
export interface SalesListResponse {
  data: Sale[];
  meta?: PaginationMeta;
  todayRevenue?: number;
  todayTransactions?: number;
}

export interface SaleRequestItem {
  itemId: string;
  quantity: number;
  packageType: PackageType;
  sellingPrice: number;
  discount: number;
}

/** The body of POST /sales as the point of sale builds it. */
export interface SaleRequest {
  items: SaleRequestItem[];
  paymentMethod: CheckoutPaymentMethod;
  isSplitPayment: boolean;
  splitPayment?: SplitPayment;
  amountPaid?: number;
  branchId: string;
  customerId?: string;
  customerName: string;
  customerPhone: string;
  customerEmail: string;
  globalDiscount: number;
  customerType: 'NORMAL';
  saveAsCustomer: boolean;
}

export function saleInvoiceNo(sale: Pick<Sale, 'invoiceNo' | '_id'>): string {
  return firstText(sale.invoiceNo) ?? sale._id;
}

export function saleStatus(sale: Pick<Sale, 'status'>): SaleStatus | string {
  return sale.status || 'Completed';
}

export function saleBranchName(sale: Pick<Sale, 'branchId'>): string | undefined {
  return refText(sale.branchId, 'branchName');
}

export function saleCashierName(sale: Pick<Sale, 'cashierId' | 'salesperson'>): string | undefined {
  return firstText(refText(sale.cashierId, 'name'), sale.salesperson);
}

export function saleTotal(sale: Pick<Sale, 'totalAmount' | 'total' | 'subtotal'>): number {
  return firstNumber(sale.totalAmount, sale.total, sale.subtotal) ?? 0;
}

export function salePaymentMethod(sale: Pick<Sale, 'paymentMethod' | 'method'>): string {
  return firstText(sale.paymentMethod, sale.method) ?? '';
}

export function saleItemName(item: Pick<SaleItem, 'name' | 'itemId'>): string {
  return firstText(item.name, populated<InventoryItem>(item.itemId)?.name) ?? 'Item';
}

export function saleItemQuantity(item: Pick<SaleItem, 'quantity' | 'qty'>): number {
  return firstNumber(item.quantity, item.qty) ?? 1;
}

export function saleItemPrice(item: Pick<SaleItem, 'sellingPrice' | 'price'>): number {
  return firstNumber(item.sellingPrice, item.price) ?? 0;
}

/** The amounts a line adds to a sale, as the counter, the queue and the service all read them. */
export interface SaleLineAmounts {
  sellingPrice?: unknown;
  quantity?: unknown;
  discount?: unknown;
}

export interface SaleAmounts {
  /** The lines less their own discounts. */
  subtotal: number;
  /** The whole-sale discount as applied. */
  globalDiscount: number;
  /** What the sale charges: the subtotal less the whole-sale discount, never below 0. */
  total: number;
}

/**
 * A discount as the totals take it: a number of naira, 0 when not numeric. A negative one would
 * raise the price; it counts as 0 here and the checkout refuses it.
 */
function appliedDiscount(value: unknown): number {
  return Math.max(0, readAmount(value));
}

function lineKoboOf(line: SaleLineAmounts): number {
  return lineKobo(line.sellingPrice, line.quantity, appliedDiscount(line.discount));
}

/** Price × quantity less the line's own discount, to the kobo. */
export function lineTotal(line: SaleLineAmounts): number {
  return fromKobo(wholeKobo(lineKoboOf(line)));
}

/** A recorded line's amount, whichever names its price and quantity came under. */
export function saleItemAmount(item: SaleItem): number {
  return lineTotal({
    sellingPrice: saleItemPrice(item),
    quantity: saleItemQuantity(item),
    discount: item.discount,
  });
}

/** What a sale charges, worked out in kobo with only the sum of its lines rounded. */
export function saleAmounts(
  lines: readonly SaleLineAmounts[],
  globalDiscount: unknown,
): SaleAmounts {
  const subtotalKobo = wholeKobo(lines.reduce((sum, line) => sum + lineKoboOf(line), 0));
  const discountKobo = toKobo(appliedDiscount(globalDiscount));
  return {
    subtotal: fromKobo(subtotalKobo),
    globalDiscount: fromKobo(discountKobo),
    total: fromKobo(Math.max(0, subtotalKobo - discountKobo)),
  };
}

/** The category shown under a line: the populated category's name, or the text as it came. */
export function saleItemCategory(item: Pick<SaleItem, 'category' | 'itemId'>): string | undefined {
  return refText(item.category ?? populated<InventoryItem>(item.itemId)?.category, 'name');
}
