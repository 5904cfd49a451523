import { useServiceReach } from '../api/service-reach';

import { useCollectionStore } from './collection-store';
import { useMutationQueue } from './mutation-queue';
import { useOfflineSalesQueue } from './offline-sales-queue';
import type { ReplayOptions } from './replay-runner';
import { isBrowserOnline } from './service-answer';

function logReplayFailure(queue: string) {
  return (err: unknown) => console.error(`[SyncService] ${queue} replay failed:`, err);
}

function replayCollections() {
  useCollectionStore.getState().processQueue().catch(logReplayFailure('Collection'));
}

/** Replays the collection store whenever the web view comes back online; returns the remover. */
export function watchConnectivity(): () => void {
  const onOnline = () => {
    console.log('[SyncService] Device went online. Processing queue...');
    replayCollections();
  };
  const onOffline = () => console.log('[SyncService] Device went offline.');
  window.addEventListener('online', onOnline);
  window.addEventListener('offline', onOffline);
  if (isBrowserOnline()) replayCollections();
  return () => {
    window.removeEventListener('online', onOnline);
    window.removeEventListener('offline', onOffline);
  };
}

/** Lives as long as the page. */
export function replaySalesWhenOnline(): void {
  window.addEventListener('online', () => {
    useOfflineSalesQueue.getState().processQueue().catch(logReplayFailure('Pending sales'));
  });
}

/** Lives as long as the page. */
export function replayMutationsWhenOnline(): void {
  window.addEventListener('online', () => {
    useMutationQueue.getState().processQueue().catch(logReplayFailure('Pending changes'));
  });
}

/** Starts the replays of the three queues, each on its own; `quiet` for one in the background. */
export function replayAllQueues(options: ReplayOptions = {}): void {
  replayCollections();
  useOfflineSalesQueue.getState().processQueue(options).catch(logReplayFailure('Pending sales'));
  useMutationQueue.getState().processQueue(options).catch(logReplayFailure('Pending changes'));
}

/**
 * Starts the waiting replays as soon as the service answers again after requests got no answer:
 * a list load or a sign-in that gets through means the queues need not sit out their retry pause.
 * Lives as long as the page.
 */
export function replayWhenServiceAnswers(): void {
  useServiceReach.subscribe((state, previous) => {
    if (state.reachable && !previous.reachable) replayAllQueues({ quiet: true });
  });
}
