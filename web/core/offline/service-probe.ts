import { BareApiClient, isSignedIn } from '../api/api-client';
import { useServiceReach } from '../api/service-reach';

import { waitingEntries } from './sync-all';

export const probePauseMs = 3_000;

export interface ServiceProbeDeps {
  /** Whether anything of the signed-in business waits to be sent. */
  waiting: () => boolean;
  isSignedIn: () => boolean;
  /** One light request; whatever answer it gets tells the page the service is there. */
  probe: () => Promise<unknown>;
  every: (run: () => void, ms: number) => () => void;
}

const defaultDeps: ServiceProbeDeps = {
  waiting: () => waitingEntries() > 0,
  isSignedIn,
  // No token: an answer of any kind is enough, and a probe must never renew or end a session.
  probe: () => BareApiClient.get('/'),
  every: (run, ms) => {
    const handle = setInterval(run, ms);
    return () => clearInterval(handle);
  },
};

/**
 * While entries wait and the service cannot be reached, asks every few seconds with one light
 * request whether it is back: the queues' own retries grow far apart over a long outage, and a
 * service that returns sends no network event. The request's answer marks the service reached,
 * which starts the replays. Lives as long as the page; returns the remover.
 */
export function probeWhileUnreachable(overrides: Partial<ServiceProbeDeps> = {}): () => void {
  const deps = { ...defaultDeps, ...overrides };
  let stop: (() => void) | null = null;
  let inFlight = false;

  const tick = () => {
    if (inFlight || !deps.isSignedIn() || !deps.waiting()) return;
    inFlight = true;
    deps
      .probe()
      .catch(() => {})
      .finally(() => {
        inFlight = false;
      });
  };

  const follow = (reachable: boolean) => {
    if (reachable) {
      stop?.();
      stop = null;
    } else if (stop === null) {
      stop = deps.every(tick, probePauseMs);
    }
  };

  follow(useServiceReach.getState().reachable);
  const unsubscribe = useServiceReach.subscribe((state) => follow(state.reachable));
  return () => {
    unsubscribe();
    stop?.();
    stop = null;
  };
}
