// Fixtures of the browser tests. Each worker runs its own stand-in REST service on a random
// 127.0.0.1 port and serves the built front end (dist/) on another. Each test gets:
//
// - `service`: the stand-in ({url, apiUrl, controlUrl}); `control` steers it (faults, offline,
//   token expiry, request log, outbox) and has reset it to the demo shop before the test.
// - `bridge`: the fake desktop host. The page gets the host's page-side call and answer:
//     window.webkit.messageHandlers.norvane.postMessage({ command, args, token })
//       → Promise of { ok: true, value } or { ok: false, error }
//     window.__NORVANE_BRIDGE__ = { invoke(command: string, args: object): Promise<unknown> }
//   `secure_get`, `secure_set` and `secure_delete` keep their strings in `bridge.store`, a Map
//   in the test's process; `bridge.calls` lists every command; `bridge.fail(command)` makes one
//   fail with the store's error text. Any other command is refused with "Command <name> not
//   found".
// - `baseURL`: the served front end, so `page.goto('/')` opens the application.
// - `storeSignedInSession(page, account)`: signs the account in straight through the stand-in and
//   keeps the session in the page's host, so that the next page load opens the workspace as a
//   restart with a stored session does, without the sign-in form.
//
// The front end names its service address at build time. Whatever it names, every request to a
// path under /api/v1/ goes to this worker's stand-in instead, so one build serves every worker.

import { test as base, expect, type BrowserContext, type Page, type Route } from '@playwright/test';

import type { DemoAccount } from '../service/config';
import { ServiceControl } from '../service/control-client';
import { startService, type RunningService } from '../service/service';

import { FakeBridge, type SignedInSession } from './fake-bridge';
import { distDir, hasBuiltFrontEnd, noFrontEndReason } from './front-end';
import { serveStatic } from './static-server';

interface WorkerFixtures {
  service: RunningService;
  frontEnd: { url: string } | { url: null; reason: string };
}

interface TestFixtures {
  control: ServiceControl;
  bridge: FakeBridge;
}

const apiBase = '/api/v1/';

/** Sends the page's API requests to the stand-in, wherever the build points them. */
async function routeApiTo(context: BrowserContext, serviceUrl: string): Promise<void> {
  const service = new URL(serviceUrl);
  await context.route(
    (url) => url.pathname.startsWith(apiBase) && url.origin !== service.origin,
    async (route: Route) => {
      const original = new URL(route.request().url());
      const target = new URL(original.pathname + original.search, service);
      if (original.protocol === service.protocol) {
        // The browser itself talks to the stand-in, CORS and connection faults included.
        await route.continue({ url: target.href });
        return;
      }
      try {
        await route.fulfill({ response: await route.fetch({ url: target.href }) });
      } catch {
        await route.abort('connectionrefused');
      }
    },
  );
}

/** The fake host and the stand-in behind each test's browser context. */
const hosts = new WeakMap<BrowserContext, { bridge: FakeBridge; apiUrl: string }>();

export async function storeSignedInSession(
  page: Page,
  account: Pick<DemoAccount, 'email' | 'password'>,
): Promise<void> {
  const host = hosts.get(page.context());
  if (!host) throw new Error('the page has no fake host: open it from the `page` fixture');
  const response = await fetch(`${host.apiUrl}/auth/login`, {
    method: 'POST',
    headers: { 'content-type': 'application/json' },
    body: JSON.stringify({ email: account.email, password: account.password }),
  });
  if (!response.ok) {
    throw new Error(`the stand-in refused to sign ${account.email} in: ${response.status}`);
  }
  host.bridge.storeSession(((await response.json()) as { data: SignedInSession }).data);
}

export const test = base.extend<TestFixtures, WorkerFixtures>({
  service: [
    // Playwright reads a fixture's dependencies from this pattern, even when there are none.
    // eslint-disable-next-line no-empty-pattern
    async ({}, provide) => {
      const service = await startService({ port: 0, controlPort: 0 });
      await provide(service);
      await service.close();
    },
    { scope: 'worker' },
  ],

  frontEnd: [
    // eslint-disable-next-line no-empty-pattern
    async ({}, provide) => {
      if (!hasBuiltFrontEnd()) {
        await provide({ url: null, reason: noFrontEndReason });
        return;
      }
      const site = await serveStatic(distDir);
      await provide({ url: site.url });
      await site.close();
    },
    { scope: 'worker' },
  ],

  baseURL: async ({ frontEnd }, provide, testInfo) => {
    if (frontEnd.url === null) testInfo.skip(true, frontEnd.reason);
    await provide(frontEnd.url ?? undefined);
  },

  control: [
    async ({ service }, provide) => {
      const control = new ServiceControl(service.controlUrl);
      await control.reset();
      await provide(control);
    },
    { auto: true },
  ],

  // eslint-disable-next-line no-empty-pattern
  bridge: async ({}, provide) => {
    await provide(new FakeBridge());
  },

  context: async ({ context, service, bridge }, provide) => {
    await bridge.install(context);
    await routeApiTo(context, service.url);
    hosts.set(context, { bridge, apiUrl: service.apiUrl });
    await provide(context);
  },
});

export { expect };
