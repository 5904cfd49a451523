import { useEffect, useRef } from 'react';

import { onSessionExpiry } from '../../core/auth/auth-store';
import { draftInMemoryMessage } from '../../core/drafts/draft-store';
import { toast } from '../../core/toast/toast-store';

import type { CounterState } from './counter-state';
import type { Checkout } from './use-checkout';
import { parkCounter } from './use-counter-drafts';

/**
 * A sign-out forced by an expired session takes the workspace away: the cart goes to the drafts
 * first, to be found there after signing in again (in this run at least, when storage is full).
 */
export function useParkAtExpiry(counter: CounterState, branchId: string, checkout: Checkout) {
  const latest = useRef({ counter, branchId });
  useEffect(() => {
    latest.current = { counter, branchId };
  });

  const { isRunning, parkedMidCheckout } = checkout;
  useEffect(
    () =>
      onSessionExpiry(() => {
        const { counter: state, branchId: branch } = latest.current;
        if (state.cart.length === 0) return;
        const { id, stored } = parkCounter(state, branch, true);
        if (isRunning()) parkedMidCheckout(id);
        if (stored) toast.success('Saved as draft.');
        else toast.error(draftInMemoryMessage);
      }),
    [isRunning, parkedMidCheckout],
  );
}
