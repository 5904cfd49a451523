import { create, type StateCreator } from 'zustand';
import { createJSONStorage, persist } from 'zustand/middleware';

import { newDraftId, type SaleDraft, type SaleDraftFields } from './sale-draft';

export interface DraftStoreState {
  /** Newest first. */
  drafts: SaleDraft[];
  /**
   * Parks a cart and returns its id. Parking a cart that was resumed from a draft (its id given
   * as `replacing`) replaces that draft instead of leaving a copy behind.
   */
  saveDraft: (fields: SaleDraftFields, replacing?: string | null) => string;
  removeDraft: (id: string) => void;
  getDraft: (id: string) => SaleDraft | undefined;
  clearAllDrafts: () => void;
}

export const createDraftStoreState: StateCreator<DraftStoreState> = (set, get) => ({
  drafts: [],
  saveDraft: (fields, replacing) => {
    const now = new Date().toISOString();
    const previous = replacing ? get().drafts.find((draft) => draft.id === replacing) : undefined;
    const draft: SaleDraft = previous
      ? { ...fields, id: previous.id, createdAt: previous.createdAt, updatedAt: now }
      : { ...fields, id: newDraftId(), createdAt: now, updatedAt: now };
    set((state) => ({
      drafts: [draft, ...state.drafts.filter((other) => other.id !== draft.id)],
    }));
    return draft.id;
  },
  removeDraft: (id) => set((state) => ({ drafts: state.drafts.filter((d) => d.id !== id) })),
  getDraft: (id) => get().drafts.find((draft) => draft.id === id),
  clearAllDrafts: () => set({ drafts: [] }),
});

/** Parked carts live on this machine only and are shared by the counter and the dashboard. */
export const useDraftStore = create<DraftStoreState>()(
  persist(createDraftStoreState, {
    name: 'norvane-pos-drafts',
    version: 0,
    storage: createJSONStorage(() => localStorage),
    partialize: (state) => ({ drafts: state.drafts }),
  }),
);
