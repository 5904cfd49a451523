// What the stand-in's own tests share: one running service per test file, reset to the demo shop
// before each test, and plain calls of its REST API.

import { afterAll, beforeAll, beforeEach, expect } from 'vitest';

import { ServiceControl } from './control-client';
import { startService, type RunningService, type ServiceOptions } from './service';

export interface Answer {
  status: number;
  body: any; // eslint-disable-line @typescript-eslint/no-explicit-any
}

export interface Session {
  accessToken: string;
  refreshToken: string;
  user: { _id: string; branchId: string };
}

export interface ServiceHarness {
  /** The running service; set once the file's `beforeAll` has run. */
  readonly service: RunningService;
  readonly control: ServiceControl;
  call(method: string, path: string, token?: string, body?: unknown): Promise<Answer>;
  /** The same request as `call`, its answer unread (a document, or only the status). */
  send(method: string, path: string, token?: string, body?: unknown): Promise<Response>;
  signIn(who?: 'owner' | 'manager' | 'attendant' | 'fashion'): Promise<Session>;
}

// Every test resets the shop and signs in: scrypt at the service's own cost is slow by design,
// and every test would pay it. passwords.test.ts checks that cost once.
const testPasswordCost = 1024;

export function serviceHarness(options: ServiceOptions = {}): ServiceHarness {
  let running: RunningService | undefined;
  let control: ServiceControl | undefined;
  const started = () => {
    if (!running || !control) throw new Error('the service has not started yet');
    return { running, control };
  };

  beforeAll(async () => {
    running = await startService({
      port: 0,
      controlPort: 0,
      passwordCost: testPasswordCost,
      ...options,
    });
    control = new ServiceControl(running.controlUrl);
  });
  afterAll(() => running?.close());
  beforeEach(() => started().control.reset());

  const send = (method: string, path: string, token?: string, body?: unknown) =>
    fetch(started().running.apiUrl + path, {
      method,
      headers: {
        ...(token ? { authorization: `Bearer ${token}` } : {}),
        ...(body === undefined ? {} : { 'content-type': 'application/json' }),
      },
      ...(body === undefined ? {} : { body: JSON.stringify(body) }),
    });

  const call = async (method: string, path: string, token?: string, body?: unknown) => {
    const response = await send(method, path, token, body);
    const text = await response.text();
    return { status: response.status, body: text ? JSON.parse(text) : undefined };
  };

  return {
    get service() {
      return started().running;
    },
    get control() {
      return started().control;
    },
    call,
    send,
    async signIn(who = 'owner') {
      const account = started().running.state.settings.demo[who];
      const answer = await call('POST', '/auth/login', undefined, account);
      expect(answer.status).toBe(200);
      return answer.body.data as Session;
    },
  };
}
