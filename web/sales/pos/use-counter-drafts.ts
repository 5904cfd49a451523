import { useState, type Dispatch } from 'react';

import { draftNotSavedMessage, useDraftStore } from '../../core/drafts/draft-store';
import type { SaleDraft } from '../../core/drafts/sale-draft';
import { toast } from '../../core/toast/toast-store';
import type { DraftsDialogProps } from '../drafts/DraftsDialog';

import {
  counterReducer,
  parkedFields,
  type CounterAction,
  type CounterState,
} from './counter-state';
import type { Checkout } from './use-checkout';

/** Parks the counter's cart as a draft, in place of the draft it was resumed from. */
export function parkCounter(state: CounterState, branchId: string, inMemoryWhenFull = false) {
  return useDraftStore.getState().saveDraft(parkedFields(state, branchId), {
    replacing: state.activeDraftId,
    inMemoryWhenFull,
  });
}

export interface CounterDraftsOptions {
  counter: CounterState;
  dispatch: Dispatch<CounterAction>;
  branchId: string;
  setBranchId: (branchId: string) => void;
  checkout: Checkout;
}

/**
 * The counter's parked carts: parking the cart, and the drafts dialog that deletes a draft, puts
 * one on the counter, or sells one at once.
 */
export function useCounterDrafts({
  counter,
  dispatch,
  branchId,
  setBranchId,
  checkout,
}: CounterDraftsOptions) {
  const drafts = useDraftStore((state) => state.drafts);
  const removeDraft = useDraftStore((state) => state.removeDraft);
  const [open, setOpen] = useState(false);

  const parkCart = () => {
    if (counter.cart.length === 0 || checkout.isRunning()) return;
    if (!parkCounter(counter, branchId).stored) {
      toast.error(draftNotSavedMessage);
      return;
    }
    toast.success('Saved as draft.');
    dispatch({ type: 'reset' });
  };

  /** Puts a draft on the counter; it stays parked until its sale is recorded or it is deleted. */
  const loadDraft = (draft: SaleDraft) => {
    const draftBranch = draft.branchId || branchId;
    if (draft.branchId) setBranchId(draft.branchId);
    dispatch({ type: 'loadDraft', draft });
    setOpen(false);
    return { state: counterReducer(counter, { type: 'loadDraft', draft }), branch: draftBranch };
  };

  const dialog: DraftsDialogProps = {
    open,
    drafts,
    activeDraftId: counter.activeDraftId,
    onClose: () => setOpen(false),
    onDelete: (draft) => {
      removeDraft(draft.id);
      dispatch({ type: 'forgetDraft', id: draft.id });
      toast.success('Draft deleted.');
    },
    onContinue: (draft) => {
      loadDraft(draft);
      toast.info('Draft loaded into cart.');
    },
    onSaveAndPrint: (draft) => {
      // The checkout runs on the draft's values, not on the cart they replace.
      const loaded = loadDraft(draft);
      void checkout.sell(loaded.state, loaded.branch);
    },
  };

  return { count: drafts.length, parkCart, openDrafts: () => setOpen(true), dialog };
}
