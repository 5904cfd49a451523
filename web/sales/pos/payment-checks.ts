import { nairaText, readAmount, roundToKobo, wholeNaira } from '../../core/money/money';
import type { Customer } from '../../core/records/customer';
import type { SaleItem, SaleRequest } from '../../core/records/sale';

import { cartTotals, type CartLine } from './cart';
import { paymentMethodOf, type CustomerMode, type PaymentMode } from './payment-mode';

export const walkInCustomerName = 'Walk-in Customer';

/** What the checkout reads of the counter. Amounts are as typed: numbers or field texts. */
export interface CheckoutInput {
  cart: CartLine[];
  branchId: string | null;
  customerMode: CustomerMode;
  selectedCustomer: Customer | null;
  customerName: string;
  customerPhone: string;
  customerEmail: string;
  saveAsCustomer: boolean;
  globalDiscount: number | string;
  paymentMode: PaymentMode;
  splitCash: number | string;
  splitBank: number | string;
  amountReceived: number | string;
}

export const checkoutMessages = {
  noBranch: 'No branch resolved for this sale — cannot check out.',
  negativeDiscount: 'The discount cannot be negative.',
  negativeSplit: 'Split amounts cannot be negative.',
  customerRequired:
    'A customer (name + phone, or an existing customer) is required for partial payments and debt sales.',
  amountReceived: 'Amount received must be greater than 0 and less than the total.',
} as const;

export function negativeLineDiscountMessage(name: string): string {
  return `The discount on ${name} cannot be negative.`;
}

export function splitMismatchMessage(sum: number, total: number): string {
  return `Split amounts (${nairaText(sum)}) must add up to the total (${nairaText(total)}).`;
}

/**
 * The first reason the sale cannot be checked out, or null. An empty cart is the caller's
 * concern: it does nothing at all.
 */
export function checkoutRefusal(input: CheckoutInput): string | null {
  if (!input.branchId) return checkoutMessages.noBranch;
  if (readAmount(input.globalDiscount) < 0) return checkoutMessages.negativeDiscount;
  const negativeLine = input.cart.find((line) => readAmount(line.discount) < 0);
  if (negativeLine) return negativeLineDiscountMessage(negativeLine.name);

  const mode = input.paymentMode;
  const identified =
    input.selectedCustomer !== null ||
    (input.customerName.trim() !== '' && input.customerPhone.trim() !== '');
  if ((mode === 'PARTIAL' || mode === 'DEBT') && !identified) {
    return checkoutMessages.customerRequired;
  }

  const { total } = cartTotals(input.cart, input.globalDiscount);
  if (mode === 'PARTIAL') {
    const received = readAmount(input.amountReceived);
    if (!(received > 0) || !(received < total)) return checkoutMessages.amountReceived;
  }
  if (mode === 'SPLIT') {
    const cash = readAmount(input.splitCash);
    const bank = readAmount(input.splitBank);
    if (cash < 0 || bank < 0) return checkoutMessages.negativeSplit;
    const sum = roundToKobo(cash + bank);
    if (wholeNaira(sum) !== wholeNaira(total)) return splitMismatchMessage(sum, total);
  }
  return null;
}

/** "Balance owed" of a partial payment as the panel announces it. */
export function balanceOwed(total: number, amountReceived: number | string): number {
  return Math.max(0, roundToKobo(total - readAmount(amountReceived)));
}

export function buildSaleRequest(input: CheckoutInput & { branchId: string }): SaleRequest {
  const picked = input.selectedCustomer;
  const mode = input.paymentMode;
  const request: SaleRequest = {
    items: input.cart.map((line) => ({
      itemId: line.itemId,
      quantity: line.quantity,
      packageType: line.packageType,
      // To the kobo, as the counter's totals take them, so that the service adds up the same.
      sellingPrice: roundToKobo(readAmount(line.sellingPrice)),
      discount: roundToKobo(readAmount(line.discount)),
    })),
    paymentMethod: paymentMethodOf[mode],
    isSplitPayment: mode === 'SPLIT',
    branchId: input.branchId,
    customerName: picked?.name || input.customerName.trim() || walkInCustomerName,
    customerPhone: picked?.phone || input.customerPhone.trim(),
    customerEmail: picked?.email || input.customerEmail.trim(),
    globalDiscount: roundToKobo(readAmount(input.globalDiscount)),
    customerType: 'NORMAL',
    saveAsCustomer: picked ? false : input.saveAsCustomer,
  };
  if (mode === 'SPLIT') {
    request.splitPayment = {
      cash: roundToKobo(readAmount(input.splitCash)),
      bank: roundToKobo(readAmount(input.splitBank)),
    };
  }
  if (mode === 'PARTIAL') request.amountPaid = roundToKobo(readAmount(input.amountReceived));
  if (picked) request.customerId = picked._id;
  return request;
}

/** The cart's lines with their names, so that a sale kept offline prints them. */
export function saleDisplayLines(cart: CartLine[]): SaleItem[] {
  return cart.map((line) => ({
    itemId: line.itemId,
    name: line.name,
    quantity: line.quantity,
    packageType: line.packageType,
    sellingPrice: line.sellingPrice,
    discount: readAmount(line.discount),
  }));
}
