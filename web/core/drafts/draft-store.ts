import { create, type StateCreator } from 'zustand';

import { currentBusiness, onBusinessChange } from '../offline/business-owner';
import { businessStoredList, setAsideUnownedStore } from '../offline/business-storage';
import type { StoredList } from '../offline/local-storage';
import { isRecord } from '../records/readers';

import { newDraftId, type SaleDraft, type SaleDraftFields } from './sale-draft';

export const draftsStorageKey = 'norvane-pos-drafts';

export const draftNotSavedMessage =
  'Storage is full — the draft could not be saved. The cart stays on the counter.';
export const draftInMemoryMessage =
  'Storage is full — this cart is parked only until the app closes. Sign in again to finish it.';
export const soldDraftKeptMessage =
  'Storage is full — the parked cart of this sale could not be deleted from storage. If it shows again after a restart, delete it: the sale is already rung up.';

export interface ParkOptions {
  /** The draft the cart was resumed from: parking it again replaces that draft. */
  replacing?: string | null;
  /**
   * Keep the draft in the list for this run even when storage refuses it (the counter is going
   * away, and an unsaved draft beats none); otherwise such a draft is not parked at all.
   */
  inMemoryWhenFull?: boolean;
}

export interface ParkResult {
  id: string;
  /** Whether the draft reached storage, so that it outlives the run. */
  stored: boolean;
}

export interface DraftStoreState {
  /** Newest first. */
  drafts: SaleDraft[];
  /** Parks a cart. A draft that storage refused is in the list only with `inMemoryWhenFull`. */
  saveDraft: (fields: SaleDraftFields, options?: ParkOptions) => ParkResult;
  /** Takes a draft out of the list; answers whether storage holds the shorter list. */
  removeDraft: (id: string) => boolean;
  getDraft: (id: string) => SaleDraft | undefined;
  clearAllDrafts: () => void;
  /**
   * Reads the parked carts of the business now signed in, after a sign-in or sign-out, with those
   * it parked in this run that storage could not take.
   */
  followBusiness: (keptInMemory?: SaleDraft[]) => void;
}

function isSaleDraft(value: unknown): value is SaleDraft {
  return isRecord(value) && typeof value.id === 'string' && Array.isArray(value.cart);
}

export function draftStorage(): StoredList<SaleDraft> {
  return businessStoredList<SaleDraft>(draftsStorageKey, 'drafts', isSaleDraft);
}

/** Every change is written before it counts: the list says what a restart will find. */
export function createDraftStoreState(
  storage: StoredList<SaleDraft> = draftStorage(),
): StateCreator<DraftStoreState> {
  return (set, get) => {
    const change = (drafts: SaleDraft[]) => {
      set({ drafts });
      return storage.save(drafts);
    };
    return {
      drafts: storage.load(),
      saveDraft: (fields, { replacing, inMemoryWhenFull = false } = {}) => {
        const now = new Date().toISOString();
        const previous = replacing
          ? get().drafts.find((draft) => draft.id === replacing)
          : undefined;
        const draft: SaleDraft = previous
          ? { ...fields, id: previous.id, createdAt: previous.createdAt, updatedAt: now }
          : { ...fields, id: newDraftId(), createdAt: now, updatedAt: now };
        const drafts = [draft, ...get().drafts.filter((other) => other.id !== draft.id)];
        const stored = storage.save(drafts);
        if (stored || inMemoryWhenFull) set({ drafts });
        return { id: draft.id, stored };
      },
      removeDraft: (id) => {
        const drafts = get().drafts;
        if (!drafts.some((draft) => draft.id === id)) return true;
        return change(drafts.filter((draft) => draft.id !== id));
      },
      getDraft: (id) => get().drafts.find((draft) => draft.id === id),
      clearAllDrafts: () => void change([]),
      followBusiness: (keptInMemory = []) => {
        const stored = storage.load();
        const unsaved = keptInMemory.filter((draft) => !stored.some((s) => s.id === draft.id));
        set({ drafts: [...unsaved, ...stored] });
      },
    };
  };
}

/**
 * Parked carts live on this machine only, per business, and are shared by the counter and the
 * dashboard.
 */
export const useDraftStore = create<DraftStoreState>()(createDraftStoreState());

// What each business parked in this run, so that a cart storage could not take is still there at
// its next sign-in before the app closes.
const parkedThisRun = new Map<string, SaleDraft[]>();
let shownFor: string | null = currentBusiness();
onBusinessChange((owner) => {
  if (shownFor !== null) parkedThisRun.set(shownFor, useDraftStore.getState().drafts);
  shownFor = owner?.business ?? null;
  if (owner !== null) setAsideUnownedStore(draftsStorageKey, true);
  useDraftStore.getState().followBusiness(shownFor === null ? [] : parkedThisRun.get(shownFor));
});
