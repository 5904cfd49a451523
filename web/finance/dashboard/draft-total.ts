import { cartTotals } from '../../core/counter/cart';
import type { SaleDraft } from '../../core/drafts/sale-draft';

/** What the parked cart would charge at the counter: its lines less the whole-sale discount. */
export function draftTotal(draft: Pick<SaleDraft, 'cart' | 'globalDiscount'>): number {
  return cartTotals(Array.isArray(draft.cart) ? draft.cart : [], draft.globalDiscount).total;
}
