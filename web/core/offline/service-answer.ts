import { isApiError } from '../api/http-client';

export interface ServiceAnswer {
  status: number;
  body: unknown;
}

/** The service's error answer carried by a failed request, or undefined when none came. */
export function serviceAnswerOf(err: unknown): ServiceAnswer | undefined {
  if (typeof err !== 'object' || err === null || !('response' in err)) return undefined;
  const response: unknown = err.response;
  if (typeof response !== 'object' || response === null || !('status' in response)) {
    return undefined;
  }
  const status = response.status;
  if (typeof status !== 'number') return undefined;
  return { status, body: 'data' in response ? response.data : undefined };
}

/**
 * A request that never got an answer: no connection, or a connection refused or dropped. Only
 * these count as offline; errors of our own code and requests the page gave up are never queued.
 */
export function isNoAnswer(err: unknown): boolean {
  return isApiError(err) && !err.aborted && serviceAnswerOf(err) === undefined;
}

/** The web view's own view of the connection; replays wait for it. */
export function isBrowserOnline(): boolean {
  return typeof navigator === 'undefined' || navigator.onLine !== false;
}
