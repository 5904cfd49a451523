import { create } from 'zustand';

import { isApiError } from './http-client';

interface ServiceReachState {
  /** The last request got an answer (any answer); false while requests get none. */
  reachable: boolean;
}

/**
 * Whether the service answers, as the requests find it. The web view's own online flag only
 * knows about the network: it stays true while the service itself is down.
 */
export const useServiceReach = create<ServiceReachState>(() => ({ reachable: true }));

function note(reachable: boolean): void {
  if (useServiceReach.getState().reachable !== reachable) useServiceReach.setState({ reachable });
}

export function noteAnswer(): void {
  note(true);
}

/** A failed request: answered with an error, or not answered at all (an abort says nothing). */
export function noteFailure(error: unknown): void {
  if (!isApiError(error) || error.aborted) return;
  note(error.response !== undefined);
}
