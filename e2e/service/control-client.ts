// The test side of the control API: what fixtures and tests call to steer the stand-in.

import type { DemoAccounts } from './config';
import type { LoggedRequest, OutboxMessage, RequestMatch } from './faults';

export interface FaultOptions extends RequestMatch {
  /** How many matching requests meet it (1 when left out). */
  count?: number;
}

export interface FailOptions extends FaultOptions {
  /** The status to answer, 100–599. */
  status: number;
  /** The answer body in place of the default {statusCode, message, error}. */
  body?: unknown;
}

export interface DelayOptions extends RequestMatch {
  ms: number;
  /** How many matching requests are slowed; every one until cleared when left out. */
  count?: number;
}

export class ServiceControl {
  constructor(readonly controlUrl: string) {}

  private async call<T>(method: string, path: string, body?: unknown): Promise<T> {
    const response = await fetch(this.controlUrl + path, {
      method,
      ...(body === undefined
        ? {}
        : { headers: { 'content-type': 'application/json' }, body: JSON.stringify(body) }),
    });
    if (!response.ok) {
      throw new Error(
        `control ${method} ${path} failed: ${response.status} ${await response.text()}`,
      );
    }
    return (await response.json()) as T;
  }

  /** Back to the demo shop: data, sessions, faults, log and outbox. */
  reset = () => this.call('POST', '/reset');
  /** No answers until `online`: connections are dropped (`reset`) or refused (`refuse`). */
  offline = (mode: 'reset' | 'refuse' = 'reset') => this.call('POST', '/offline', { mode });
  online = () => this.call('POST', '/online');
  /** Matching requests get this answer in place of the service's; nothing is carried out. */
  fail = (options: FailOptions) => this.call('POST', '/faults', options);
  /** Matching requests are read and get no answer: the connection drops, nothing is carried out. */
  giveNoAnswer = (options: FaultOptions = {}) =>
    this.call('POST', '/faults', { ...options, kind: 'no answer' });
  /** Matching requests are carried out (a change is stored), then their answer is lost. */
  loseAnswer = (options: FaultOptions = {}) =>
    this.call('POST', '/faults', { ...options, kind: 'answer lost' });
  delay = (options: DelayOptions) => this.call('POST', '/delays', options);
  clearFaults = () => this.call('DELETE', '/faults');
  /** Access tokens stop working now; with `includeRefresh` renewals fail too. */
  expireTokens = (includeRefresh = false) =>
    this.call('POST', '/expire-tokens', { includeRefresh });
  requests = (filter: RequestMatch = {}) => {
    const query = new URLSearchParams(filter as Record<string, string>).toString();
    return this.call<LoggedRequest[]>('GET', `/requests${query ? `?${query}` : ''}`);
  };
  clearRequests = () => this.call('DELETE', '/requests');
  outbox = (to = '') => this.call<OutboxMessage[]>('GET', `/outbox?to=${encodeURIComponent(to)}`);
  demo = () => this.call<DemoAccounts>('GET', '/demo');
  /** The raw records of one collection (items, sales, debts, …) for checking what was stored. */
  data = <T = Record<string, unknown>>(collection: string) =>
    this.call<T[]>('GET', `/data/${collection}`);
}
