import { create } from 'zustand';

import { onBusinessChange } from './business-owner';
import { useCollectionStore } from './collection-store';
import { setAsideWriteCount } from './local-storage';
import { useMutationQueue } from './mutation-queue';
import { useOfflineSalesQueue } from './offline-sales-queue';
import { readSetAside, type SetAsideEntry } from './set-aside';

// The count of set-aside records written when storage was last read for them.
let readAtWrite = setAsideWriteCount();

/** What is set aside now, for the notification panel and the toolbar's count. */
export const useSetAsideStore = create<{ entries: SetAsideEntry[] }>(() => ({
  entries: readSetAside(),
}));

export function refreshSetAside(): void {
  readAtWrite = setAsideWriteCount();
  useSetAsideStore.setState({ entries: readSetAside() });
}

// An entry set aside leaves its queue: when a queue changes after a record was written, read
// storage again. A replay changes its queue at every entry sent, and listing storage each time
// (one sent mark per entry among the names) made the cost per entry grow with the queue.
function refreshIfWritten(): void {
  if (setAsideWriteCount() !== readAtWrite) refreshSetAside();
}

useOfflineSalesQueue.subscribe((state, previous) => {
  if (state.pendingSales !== previous.pendingSales) refreshIfWritten();
});
useMutationQueue.subscribe((state, previous) => {
  if (state.mutations !== previous.mutations) refreshIfWritten();
});
useCollectionStore.subscribe((state, previous) => {
  if (state.actionQueue !== previous.actionQueue) refreshIfWritten();
});
// Each business sees only its own.
onBusinessChange(() => refreshSetAside());
