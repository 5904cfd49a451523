import { useCallback, useEffect, useRef, useState, type Dispatch } from 'react';

import { serviceMessage } from '../../core/api/api-client';
import { soldDraftKeptMessage, useDraftStore } from '../../core/drafts/draft-store';
import { submitSale, type SubmitSaleResult } from '../../core/offline/offline-sales-queue';
import type { Sale } from '../../core/records/sale';
import { toast } from '../../core/toast/toast-store';

import type { CounterAction, CounterState } from './counter-state';
import { buildSaleRequest, checkoutRefusal, saleDisplayLines } from './payment-checks';

export interface Checkout {
  /** A sale is on its way: the cart is locked. */
  checkingOut: boolean;
  /** The sale whose receipt is shown, until it is closed. */
  receiptSale: Sale | null;
  closeReceipt: () => void;
  /** Counts the sales recorded or queued here: each one reloads the grid's stock. */
  salesMade: number;
  /** Sells the cart given (the counter's, or a draft's just loaded) from the branch given. */
  sell: (sale: CounterState, branchId: string) => Promise<void>;
  /** True from the moment a checkout starts, before the screen has drawn it. */
  isRunning: () => boolean;
  /** Settles once the checkout on its way, if any, has its answer. */
  settled: () => Promise<void>;
  /** A forced sign-out parked the cart of the checkout on its way as this draft. */
  parkedMidCheckout: (draftId: string) => void;
}

/**
 * The counter's checkout: one sale per cart, its receipt shown whatever the clean-up after it
 * meets, and the parked copies of the cart removed only once the sale is recorded or queued.
 */
export function useCheckout(dispatch: Dispatch<CounterAction>): Checkout {
  const removeDraft = useDraftStore((state) => state.removeDraft);
  const [receiptSale, setReceiptSale] = useState<Sale | null>(null);
  const [salesMade, setSalesMade] = useState(0);
  // The state drives the screen; the ref answers at once, before the next render.
  const [checkingOut, setCheckingOut] = useState(false);
  const running = useRef(false);
  const answered = useRef<Promise<void>>(Promise.resolve());
  const parkedAs = useRef<string | null>(null);
  const mounted = useRef(true);

  useEffect(() => {
    mounted.current = true;
    return () => {
      mounted.current = false;
    };
  }, []);

  const sell = async (sale: CounterState, saleBranchId: string) => {
    if (sale.cart.length === 0 || running.current) return;
    const refusal = checkoutRefusal({ ...sale, branchId: saleBranchId });
    if (refusal) {
      toast.error(refusal);
      return;
    }
    const request = buildSaleRequest({ ...sale, branchId: saleBranchId });
    running.current = true;
    parkedAs.current = null;
    setCheckingOut(true);
    let settle = () => {};
    answered.current = new Promise((resolve) => (settle = resolve));
    try {
      let outcome: SubmitSaleResult;
      try {
        outcome = await submitSale(request, saleDisplayLines(sale.cart));
      } catch (error) {
        // Parked by a forced sign-out meanwhile: the sign-in card says why.
        if (!parkedAs.current) toast.error(serviceMessage(error) || 'Checkout failed.');
        return;
      }
      // Recorded or queued: the receipt shows it whatever the clean-up below meets, so that
      // nobody charges the cart again.
      if (!outcome.pending) toast.success('Sale completed.');
      if (mounted.current) {
        setReceiptSale(outcome.sale);
        dispatch({ type: 'reset' });
        setSalesMade((count) => count + 1);
      }
      // Only now may a parked copy of this cart go.
      const parkedCopies = [sale.activeDraftId, parkedAs.current];
      const removed = parkedCopies.map((id) => (id ? removeDraft(id) : true));
      if (removed.includes(false)) toast.error(soldDraftKeptMessage);
    } finally {
      running.current = false;
      settle();
      if (mounted.current) setCheckingOut(false);
    }
  };

  return {
    checkingOut,
    receiptSale,
    closeReceipt: useCallback(() => setReceiptSale(null), []),
    salesMade,
    sell,
    isRunning: useCallback(() => running.current, []),
    settled: useCallback(() => answered.current, []),
    parkedMidCheckout: useCallback((draftId: string) => {
      parkedAs.current = draftId;
    }, []),
  };
}
