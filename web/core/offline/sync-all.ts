import { ApiClient, isCurrentSession, sessionStamp } from '../api/api-client';
import { readList } from '../records/list-response';

import { collectionEndpoint, readableCollections, useCollectionStore } from './collection-store';
import { useMutationQueue } from './mutation-queue';
import { useOfflineSalesQueue } from './offline-sales-queue';
import type { ReplayOptions } from './replay-runner';
import { isBrowserOnline, isNoAnswer } from './service-answer';

interface OfflineQueue {
  name: string;
  replay: (options: ReplayOptions) => Promise<void>;
  waiting: () => number;
}

const queues: readonly OfflineQueue[] = [
  {
    name: 'Collection',
    // The invoices' queue has no quiet replay: it shows its failures even in the background.
    replay: () => useCollectionStore.getState().processQueue(),
    waiting: () => useCollectionStore.getState().actionQueue.length,
  },
  {
    name: 'Pending sales',
    replay: (options) => useOfflineSalesQueue.getState().processQueue(options),
    waiting: () => useOfflineSalesQueue.getState().pendingSales.length,
  },
  {
    name: 'Pending changes',
    replay: (options) => useMutationQueue.getState().processQueue(options),
    waiting: () => useMutationQueue.getState().mutations.length,
  },
];

/**
 * Replays the three offline queues, each on its own, so that one waiting for the service holds
 * up neither of the others; ends once all three have. `quiet` for a replay in the background.
 */
export async function syncAll(options: ReplayOptions = {}): Promise<void> {
  await Promise.all(
    queues.map(({ name, replay }) =>
      replay(options).catch((err: unknown) =>
        console.error(`[SyncService] ${name} replay failed:`, err),
      ),
    ),
  );
}

/** The entries of the signed-in business that still wait to be sent, in the three queues. */
export function waitingEntries(): number {
  return queues.reduce((count, queue) => count + queue.waiting(), 0);
}

export interface FullSyncDeps {
  isOnline: () => boolean;
  /** The blocking message box that tells the outcome. */
  alert: (message: string) => void;
  now: () => number;
  replay: () => Promise<void>;
  waiting: () => number;
}

const defaultDeps: FullSyncDeps = {
  isOnline: isBrowserOnline,
  alert: (message) => window.alert(message),
  now: () => Date.now(),
  replay: () => syncAll(),
  waiting: waitingEntries,
};

const syncCompleteMessage = 'Sync complete! All data is up to date.';

/** What the full sync says when it could not finish: something still waits, or nothing answered. */
function syncIncompleteMessage(waiting: number): string {
  if (waiting === 0)
    return 'Sync incomplete — the service could not be reached. Please try again later.';
  const entries = waiting === 1 ? '1 entry is' : `${waiting} entries are`;
  return `Sync incomplete — ${entries} still waiting to be sent. They will be sent automatically once the service can be reached.`;
}

/**
 * The sync that "Sync Data" and the ribbon's refresh start: every queue replayed, then the synced
 * collections read again; only when nothing waits any more and everything answered is the sync
 * complete and its time recorded.
 */
export async function fullSync(overrides: Partial<FullSyncDeps> = {}): Promise<void> {
  const deps = { ...defaultDeps, ...overrides };
  if (!deps.isOnline()) {
    deps.alert('You are offline. Cannot sync right now.');
    return;
  }
  const stamp = sessionStamp();
  const store = useCollectionStore.getState();
  try {
    await deps.replay();
    let unreachable = false;
    for (const name of readableCollections()) {
      const path = collectionEndpoint(name);
      try {
        const response = await ApiClient.get(`/${path}`);
        // An answer for a session that has ended is not the next user's data.
        if (isCurrentSession(stamp)) store.setCollection(name, readList(response.data));
      } catch (err) {
        console.error(`[SyncAll] Failed to fetch collection ${name} from /${path}`, err);
        if (isNoAnswer(err)) unreachable = true;
      }
    }
    if (!isCurrentSession(stamp)) return;
    const waiting = deps.waiting();
    if (unreachable || waiting > 0) {
      deps.alert(syncIncompleteMessage(waiting));
      return;
    }
    useCollectionStore.setState({ lastSyncTime: deps.now() });
    deps.alert(syncCompleteMessage);
  } catch (err) {
    console.error('[SyncAll Error]', err);
    deps.alert('There was a problem syncing data with the server.');
  }
}
