import type { CartLine } from '../counter/cart';
import { cartTotals } from '../counter/cart';
import type { CustomerMode, PaymentMode } from '../counter/payment-mode';
import type { Customer } from '../records/customer';

/** A parked cart: a copy of the counter at the moment it was parked. */
export interface SaleDraftFields {
  branchId: string;
  cart: CartLine[];
  customerMode: CustomerMode;
  selectedCustomer: Customer | null;
  customerName: string;
  customerPhone: string;
  customerEmail: string;
  saveAsCustomer: boolean;
  /** As typed: a number or the number field's text. */
  globalDiscount: number | string;
  paymentMethod: PaymentMode;
  splitCash: number | string;
  splitBank: number | string;
  amountReceived: number | string;
  label: string;
}

export interface SaleDraft extends SaleDraftFields {
  id: string;
  createdAt: string;
  updatedAt: string;
}

export function newDraftId(now = Date.now(), random = Math.random()): string {
  return `draft-${now}-${random.toString(36).slice(2, 8)}`;
}

/** "Ada — 1 item", "Walk-in — 3 items". */
export function draftLabel(
  fields: Pick<SaleDraftFields, 'selectedCustomer' | 'customerName' | 'cart'>,
): string {
  const name = fields.selectedCustomer?.name || fields.customerName.trim() || 'Walk-in';
  const count = fields.cart.length;
  return `${name} — ${count} ${count === 1 ? 'item' : 'items'}`;
}

/** What the drafts list shows: the lines less their own discounts, before the order's discount. */
export function draftAmount(draft: Pick<SaleDraftFields, 'cart'>): number {
  return cartTotals(Array.isArray(draft.cart) ? draft.cart : [], 0).subtotal;
}
