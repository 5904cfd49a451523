import type { CheckoutPaymentMethod } from '../records/sale';

/** The counter's payment buttons; each is labelled with its own code. */
export const paymentModes = ['CASH', 'BANK', 'SPLIT', 'PARTIAL', 'DEBT'] as const;
export type PaymentMode = (typeof paymentModes)[number];

/** What the service records: a split payment is recorded as bank with its two parts. */
export const paymentMethodOf: Record<PaymentMode, CheckoutPaymentMethod> = {
  CASH: 'cash',
  BANK: 'bank',
  SPLIT: 'bank',
  PARTIAL: 'partial',
  DEBT: 'debt',
};

export function isPaymentMode(value: unknown): value is PaymentMode {
  return typeof value === 'string' && (paymentModes as readonly string[]).includes(value);
}

export type CustomerMode = 'walkin' | 'existing';

export const customerModeLabels: Record<CustomerMode, string> = {
  walkin: 'Walk-in',
  existing: 'Select Customer',
};
