// What the stand-in's own tests use to talk to a running service: plain requests and sign-in.

import { expect } from 'vitest';

import type { RunningService } from './service';

export interface Answer {
  status: number;
  headers: Headers;
  body: any; // eslint-disable-line @typescript-eslint/no-explicit-any
}

export type DemoRole = 'owner' | 'manager' | 'attendant';

export function testClient(service: () => RunningService) {
  async function send(method: string, path: string, init: RequestInit): Promise<Answer> {
    const response = await fetch(service().apiUrl + path, { method, ...init });
    const text = await response.text();
    const json = (response.headers.get('content-type') ?? '').startsWith('application/json');
    return {
      status: response.status,
      headers: response.headers,
      body: json && text ? JSON.parse(text) : undefined,
    };
  }

  const bearer = (token?: string): Record<string, string> =>
    token ? { authorization: `Bearer ${token}` } : {};

  function call(method: string, path: string, token?: string, body?: unknown): Promise<Answer> {
    return send(method, path, {
      headers: {
        ...bearer(token),
        ...(body === undefined ? {} : { 'content-type': 'application/json' }),
      },
      ...(body === undefined ? {} : { body: JSON.stringify(body) }),
    });
  }

  /** Posts a multipart form; fetch writes its boundary. */
  function postForm(path: string, token: string | undefined, form: FormData): Promise<Answer> {
    return send('POST', path, { headers: bearer(token), body: form });
  }

  async function signIn(who: DemoRole = 'owner') {
    const account = service().state.settings.demo[who];
    const answer = await call('POST', '/auth/login', undefined, account);
    expect(answer.status).toBe(200);
    return answer.body.data as {
      accessToken: string;
      user: { _id: string; bankDetails: unknown };
    };
  }

  return { call, postForm, signIn };
}
