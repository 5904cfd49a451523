import { setupServer } from 'msw/node';

import { apiBaseUrl } from '../../core/api/api-client';

/**
 * The one mock service of the front end's tests, each file's own; tests add their handlers
 * with `server.use`.
 */
export const server = setupServer();

/** Starts the mock service for the calling test file; a request nobody handles fails the test. */
export function startMockService(): void {
  beforeAll(() => server.listen({ onUnhandledRequest: 'error' }));
  afterEach(() => server.resetHandlers());
  afterAll(() => server.close());
}

/** The full address of a service path such as "/sales/:id", for msw handlers. */
export function apiUrl(path: string): string {
  return apiBaseUrl + path.replace(/^\/+/, '');
}

const apiPathPrefix = new URL(apiBaseUrl).pathname.replace(/\/$/, '');

export interface RecordedRequest {
  method: string;
  /** The path below the API base, as sent (ids stay encoded). */
  path: string;
  query: Record<string, string>;
  body: unknown;
  headers: Headers;
}

/** What a request carried, for checks against a table of expected requests. */
export async function readRequest(request: Request): Promise<RecordedRequest> {
  const url = new URL(request.url);
  const text = await request.clone().text();
  let body: unknown = undefined;
  if (text !== '') {
    try {
      body = JSON.parse(text);
    } catch {
      body = text;
    }
  }
  return {
    method: request.method,
    path: url.pathname.startsWith(apiPathPrefix)
      ? url.pathname.slice(apiPathPrefix.length)
      : url.pathname,
    query: Object.fromEntries(url.searchParams),
    body,
    headers: request.headers,
  };
}

export interface RequestLog {
  /** Every request since the test began, in the order they were sent. */
  all(): Promise<RecordedRequest[]>;
}

/** Records every request that reaches the mock service, whoever answers it. */
export function recordRequests(): RequestLog {
  let entries: Promise<RecordedRequest>[] = [];
  const listener = ({ request }: { request: Request }) => {
    entries.push(readRequest(request));
  };
  beforeEach(() => {
    entries = [];
    server.events.on('request:start', listener);
  });
  afterEach(() => {
    server.events.removeListener('request:start', listener);
  });
  return { all: () => Promise.all(entries) };
}
