import { create } from 'zustand';

import { useCollectionStore } from './collection-store';
import { useMutationQueue } from './mutation-queue';
import { useOfflineSalesQueue } from './offline-sales-queue';
import { readSetAside, type SetAsideEntry } from './set-aside';

/** What is set aside now, for the notification panel and the toolbar's count. */
export const useSetAsideStore = create<{ entries: SetAsideEntry[] }>(() => ({
  entries: readSetAside(),
}));

export function refreshSetAside(): void {
  useSetAsideStore.setState({ entries: readSetAside() });
}

// An entry set aside leaves its queue: read storage again whenever a queue changes.
useOfflineSalesQueue.subscribe((state, previous) => {
  if (state.pendingSales !== previous.pendingSales) refreshSetAside();
});
useMutationQueue.subscribe((state, previous) => {
  if (state.mutations !== previous.mutations) refreshSetAside();
});
useCollectionStore.subscribe((state, previous) => {
  if (state.actionQueue !== previous.actionQueue) refreshSetAside();
});
