import { useServiceReach } from '../api/service-reach';

import { isBrowserOnline } from './service-answer';
import { syncAll } from './sync-all';

/**
 * Replays the queues whenever the web view comes back online, and at once when it is online
 * already; returns the remover.
 */
export function watchConnectivity(): () => void {
  const onOnline = () => {
    console.log('[SyncService] Device went online. Processing queue...');
    void syncAll();
  };
  const onOffline = () => console.log('[SyncService] Device went offline.');
  window.addEventListener('online', onOnline);
  window.addEventListener('offline', onOffline);
  if (isBrowserOnline()) void syncAll();
  return () => {
    window.removeEventListener('online', onOnline);
    window.removeEventListener('offline', onOffline);
  };
}

/**
 * Starts the waiting replays as soon as the service answers again after requests got no answer:
 * a list load, a sign-in or the service probe that gets through means the queues need not sit
 * out their retry pause. Lives as long as the page.
 */
export function replayWhenServiceAnswers(): void {
  useServiceReach.subscribe((state, previous) => {
    if (state.reachable && !previous.reachable) void syncAll({ quiet: true });
  });
}
