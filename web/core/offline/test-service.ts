// Test-only: a scripted stand-in of the REST service for the offline tests.
import { http, HttpResponse } from 'msw';
import { setupServer } from 'msw/node';

import type { UserRole } from '../access/roles';
import { apiBaseUrl, connectSession } from '../api/api-client';
import { useToastStore } from '../toast/toast-store';

import { setCurrentOwner, type EntryOwner } from './business-owner';

export interface SentRequest {
  method: string;
  path: string;
  body: unknown;
}

/** 'ok' answers 200 with the body and a service id; a number answers that status. */
export type ScriptedAnswer = 'ok' | 'no-answer' | number | { status: number; body?: unknown };

export type Responder = (request: SentRequest) => ScriptedAnswer | Promise<ScriptedAnswer>;

export const server = setupServer();

export function startTestService() {
  beforeAll(() => server.listen({ onUnhandledRequest: 'error' }));
  afterEach(() => server.resetHandlers());
  afterAll(() => server.close());
}

/** Routes every request to `respond` and keeps what was sent, in order. */
export function scriptService(respond: Responder = () => 'ok') {
  const sent: SentRequest[] = [];
  let nextId = 1;
  server.use(
    http.all(`${apiBaseUrl}*`, async ({ request }) => {
      const text = await request.text();
      const entry: SentRequest = {
        method: request.method,
        path: `/${new URL(request.url).pathname.slice(new URL(apiBaseUrl).pathname.length)}`,
        body: text ? (JSON.parse(text) as unknown) : undefined,
      };
      sent.push(entry);
      const answer = await respond(entry);
      if (answer === 'no-answer') return HttpResponse.error();
      if (answer === 'ok') {
        const body = typeof entry.body === 'object' && entry.body !== null ? entry.body : {};
        return HttpResponse.json({ ...body, _id: `srv-${nextId++}` });
      }
      if (typeof answer === 'number') {
        return HttpResponse.json({ message: `Refused with ${answer}` }, { status: answer });
      }
      return answer.body === undefined
        ? new HttpResponse(null, { status: answer.status })
        : HttpResponse.json(answer.body, { status: answer.status });
    }),
  );
  return sent;
}

/** Answers requests in the order given, one answer each; later requests get 'ok'. */
export function inOrder(...answers: ScriptedAnswer[]): Responder {
  return () => answers.shift() ?? 'ok';
}

export function toastTexts(type?: 'success' | 'error' | 'info'): string[] {
  return useToastStore
    .getState()
    .toasts.filter((entry) => type === undefined || entry.type === type)
    .map((entry) => entry.message);
}

export function resetToasts() {
  useToastStore.setState({ toasts: [] });
}

export function goOffline() {
  vi.spyOn(navigator, 'onLine', 'get').mockReturnValue(false);
}

/** The entries a queue set aside after a refusal, oldest first, as storage holds them. */
export function refusedRecords(queueKey: string): {
  entry: Record<string, unknown>;
  answer: { status: number; body: unknown };
  refusedAt: string;
}[] {
  return Object.keys(localStorage)
    .filter((key) => key.startsWith(`${queueKey}:refused:`))
    .map(
      (key) =>
        JSON.parse(localStorage.getItem(key) ?? 'null') as ReturnType<
          typeof refusedRecords
        >[number],
    )
    .sort((a, b) => a.refusedAt.localeCompare(b.refusedAt));
}

/** The business and user the offline tests are signed in as. */
export const testOwner: EntryOwner = { business: 'branch:b1', user: 'u1' };

/** Signs `owner` in for each test of the file, as the session store would; signs out after. */
export function signInTestBusiness(owner: EntryOwner = testOwner) {
  beforeEach(() => signInAs(owner));
  afterEach(() => signInAs(null));
}

let generation = 0;

/** Signs `owner` in now, or signs out with null. */
export function signInAs(owner: EntryOwner | null, role: UserRole = 'BUSINESS_OWNER') {
  generation += 1;
  const stamp = generation;
  const user = owner ? { _id: owner.user, role } : null;
  connectSession({
    current: () => ({
      accessToken: owner ? `token-of-${owner.user}` : null,
      refreshToken: null,
      userId: owner?.user ?? null,
      user,
      isAuthenticated: owner !== null,
      generation: stamp,
    }),
    setTokens: () => {},
    logout: () => {},
  });
  setCurrentOwner(owner);
}
