// A sale's body as the counter sends it, for the tests that ring sales up.

import { walkInName, type SaleInput } from './sales';

/** A cash sale to a walk-in customer without discount; `fields` replace any part of it. */
export function counterSale<F extends { [K in keyof SaleInput]?: unknown }>(fields: F) {
  const sale: SaleInput = {
    items: [],
    paymentMethod: 'cash',
    isSplitPayment: false,
    branchId: '',
    customerName: walkInName,
    customerPhone: '',
    customerEmail: '',
    globalDiscount: 0,
    customerType: 'NORMAL',
    saveAsCustomer: false,
  };
  return { ...sale, ...fields };
}
