import { cartTotals, typedQuantityRefusal, type CartLine } from '../../core/counter/cart';
import {
  paymentMethodOf,
  type CustomerMode,
  type PaymentMode,
} from '../../core/counter/payment-mode';
import { nairaText, readAmount, roundToKobo, wholeNaira } from '../../core/money/money';
import { largestAmount, readTypedNumber, type TypedRule } from '../../core/money/typed-number';
import type { Customer } from '../../core/records/customer';
import type { SaleItem, SaleRequest } from '../../core/records/sale';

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
  /** Quantities being typed, per line key; a refused one holds the sale back. */
  typedQuantities?: Record<string, string>;
}

/** The amounts typed at the counter, as the amount reader takes them. */
export const counterAmountRules = {
  globalDiscount: { kind: 'amount', noun: 'the discount' },
  splitCash: { kind: 'amount', noun: 'the cash amount' },
  splitBank: { kind: 'amount', noun: 'the bank amount' },
  amountReceived: { kind: 'amount', noun: 'the amount received' },
} as const satisfies Record<string, TypedRule>;

type CounterAmount = keyof typeof counterAmountRules;

/** A counter amount as a number: a typed text through the reader, unreadable text as 0. */
export function counterAmount(value: number | string, field: CounterAmount): number {
  if (typeof value === 'number') return roundToKobo(readAmount(value));
  return readTypedNumber(value, counterAmountRules[field]).value ?? 0;
}

function typedAmountRefusal(value: number | string, field: CounterAmount): string | undefined {
  return typeof value === 'string'
    ? readTypedNumber(value, counterAmountRules[field]).refusal
    : undefined;
}

export const totalTooLargeMessage = `The sale's total cannot be above ${nairaText(largestAmount)}.`;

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
  const quantity = Object.values(input.typedQuantities ?? {}).map(typedQuantityRefusal);
  const quantityRefusal = quantity.find((refusal) => refusal !== undefined);
  if (quantityRefusal) return quantityRefusal;
  if (readAmount(input.globalDiscount) < 0) return checkoutMessages.negativeDiscount;
  const discountRefusal = typedAmountRefusal(input.globalDiscount, 'globalDiscount');
  if (discountRefusal) return discountRefusal;
  const negativeLine = input.cart.find((line) => readAmount(line.discount) < 0);
  if (negativeLine) return negativeLineDiscountMessage(negativeLine.name);

  const mode = input.paymentMode;
  const identified =
    input.selectedCustomer !== null ||
    (input.customerName.trim() !== '' && input.customerPhone.trim() !== '');
  if ((mode === 'PARTIAL' || mode === 'DEBT') && !identified) {
    return checkoutMessages.customerRequired;
  }

  const { subtotal, total } = cartTotals(
    input.cart,
    counterAmount(input.globalDiscount, 'globalDiscount'),
  );
  if (Math.abs(subtotal) > largestAmount) return totalTooLargeMessage;
  if (mode === 'PARTIAL') {
    const receivedRefusal = typedAmountRefusal(input.amountReceived, 'amountReceived');
    if (receivedRefusal) return receivedRefusal;
    const received = counterAmount(input.amountReceived, 'amountReceived');
    if (!(received > 0) || !(received < total)) return checkoutMessages.amountReceived;
  }
  if (mode === 'SPLIT') {
    const cash = counterAmount(input.splitCash, 'splitCash');
    const bank = counterAmount(input.splitBank, 'splitBank');
    if (readAmount(input.splitCash) < 0 || readAmount(input.splitBank) < 0) {
      return checkoutMessages.negativeSplit;
    }
    const splitRefusal =
      typedAmountRefusal(input.splitCash, 'splitCash') ??
      typedAmountRefusal(input.splitBank, 'splitBank');
    if (splitRefusal) return splitRefusal;
    const sum = roundToKobo(cash + bank);
    if (wholeNaira(sum) !== wholeNaira(total)) return splitMismatchMessage(sum, total);
  }
  return null;
}

/** "Balance owed" of a partial payment as the panel announces it. */
export function balanceOwed(total: number, amountReceived: number | string): number {
  return Math.max(0, roundToKobo(total - counterAmount(amountReceived, 'amountReceived')));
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
    globalDiscount: counterAmount(input.globalDiscount, 'globalDiscount'),
    customerType: 'NORMAL',
    saveAsCustomer: picked ? false : input.saveAsCustomer,
  };
  if (mode === 'SPLIT') {
    request.splitPayment = {
      cash: counterAmount(input.splitCash, 'splitCash'),
      bank: counterAmount(input.splitBank, 'splitBank'),
    };
  }
  if (mode === 'PARTIAL') {
    request.amountPaid = roundToKobo(counterAmount(input.amountReceived, 'amountReceived'));
  }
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
