import { chromium, type Browser, type Page } from 'playwright-core';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';

import { serviceHarness } from './test-harness';

// The fault controls as a real client meets them: Node's fetch and the browser the tests drive.
// A fault that the client repeated by itself, or that it never noticed, would test nothing.

const harness = serviceHarness();
const { call, signIn } = harness;

let browser: Browser;
let page: Page;

beforeAll(async () => {
  browser = await chromium.launch({
    executablePath: '/usr/bin/chromium',
    args: ['--no-sandbox', '--disable-gpu', '--disable-quic'],
  });
  page = await browser.newPage();
  // A loopback origin of its own, so that the page's calls are cross-origin like the app's.
  await page.goto(`${harness.service.controlUrl}/health`);
  // Starting a browser takes its time on a loaded machine.
}, 60_000);
afterAll(() => browser?.close());

type Outcome = { answered: true; status: number; body: unknown } | { answered: false };

/** POSTs `body` to the API from the browser page, over a connection it has used before. */
async function postFromBrowser(path: string, token: string, body: unknown): Promise<Outcome> {
  return page.evaluate(
    async ({ url, token, body }) => {
      const send = () =>
        fetch(url, {
          method: 'POST',
          headers: { authorization: `Bearer ${token}`, 'content-type': 'application/json' },
          body: JSON.stringify(body),
        });
      try {
        const response = await send();
        const text = await response.text();
        return { answered: true as const, status: response.status, body: JSON.parse(text) };
      } catch {
        return { answered: false as const };
      }
    },
    { url: harness.service.apiUrl + path, token, body },
  );
}

async function postFromNode(path: string, token: string, body: unknown): Promise<Outcome> {
  try {
    const answer = await call('POST', path, token, body);
    return { answered: true, ...answer };
  } catch {
    return { answered: false };
  }
}

const clients = { 'Node fetch': postFromNode, Chromium: postFromBrowser };

describe.each(Object.entries(clients))('faults seen from %s', (_client, post) => {
  const customer = { name: 'Chidinma Eze', phone: '08031234567' };
  const stored = async () =>
    (await harness.control.data<{ name: string }>('customers')).filter(
      (row) => row.name === customer.name,
    ).length;

  it.each([
    { fault: 'giveNoAnswer', label: 'no answer', storedAfter: 0, outcome: 'nothing stored' },
    { fault: 'loseAnswer', label: 'answer lost', storedAfter: 1, outcome: 'stored once' },
  ] as const)('$label: seen as one failure of one request, $outcome', async (row) => {
    const { accessToken } = await signIn();
    // Warm the connection first: a dropped kept-alive connection is what the browser repeats.
    expect((await post('/customers', accessToken, { name: 'Warm-up' })).answered).toBe(true);
    await harness.control.clearRequests();
    await harness.control[row.fault]({ method: 'POST', path: '/customers' });

    expect(await post('/customers', accessToken, customer)).toEqual({ answered: false });
    const posts = await harness.control.requests({ method: 'POST', path: '/customers' });
    expect(posts.map((logged) => logged.fault)).toEqual([row.label]);
    expect(await stored()).toBe(row.storedAfter);

    // The fault was used up: the next request is answered.
    expect(await post('/customers', accessToken, { name: 'After the fault' })).toMatchObject({
      answered: true,
      status: 201,
    });
  });

  it('a status fault answers in place of the service, once', async () => {
    const { accessToken } = await signIn();
    await harness.control.fail({ method: 'POST', path: '/customers', status: 503 });
    expect(await post('/customers', accessToken, customer)).toEqual({
      answered: true,
      status: 503,
      body: { statusCode: 503, message: 'Injected failure (503)', error: 'Service Unavailable' },
    });
    expect(await stored()).toBe(0);
  });
});

describe('the fault controls', () => {
  it('refuse a status that is no answer at all: dropping a request is a fault of its own', async () => {
    await expect(harness.control.fail({ status: 0 })).rejects.toThrow(
      /control POST \/faults failed: 400 .*status must be 100–599/,
    );
  });
});
