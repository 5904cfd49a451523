import { firstText } from './readers';
import type { Sale } from './sale';

/** The receipt number, else the end of the sale's id as printed on a receipt. */
export function saleReceiptNo(sale: Pick<Sale, '_id' | 'invoiceNo'>): string {
  return firstText(sale.invoiceNo) ?? sale._id.slice(-8).toUpperCase();
}
