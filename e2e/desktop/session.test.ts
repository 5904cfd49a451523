import { writeFileSync } from 'node:fs';

import { afterAll, beforeAll, describe, expect, it } from 'vitest';

import { ServiceControl } from '../service/control-client';
import { startService, type RunningService } from '../service/service';

import { invokeInPage, startApp, type AppSession } from './webdriver';

const binary = process.env.NORVANE_APP_BINARY ?? 'build/src/norvane-automation';
// The front end under test is built to talk to this port (the default SERVICE_URL).
const servicePort = Number(process.env.NORVANE_TEST_SERVICE_PORT ?? 4100);

let service: RunningService;
let control: ServiceControl;

beforeAll(async () => {
  service = await startService({ port: servicePort, controlPort: 0 });
  control = new ServiceControl(service.controlUrl);
});
afterAll(async () => {
  await service?.close();
});

async function openTabIds(app: AppSession): Promise<string[]> {
  const stored = await app.execute<string | null>(
    `return localStorage.getItem('norvane-workspace')`,
  );
  const tabs = (JSON.parse(stored ?? '{}') as { state?: { openTabs?: { id: string }[] } }).state
    ?.openTabs;
  return (tabs ?? []).map((tab) => tab.id);
}

async function signIn(app: AppSession): Promise<void> {
  const { owner } = await control.demo();
  await app.type(await app.waitFor('#email'), owner.email);
  await app.type(await app.findElement('#password'), owner.password);
  await app.click(await app.findElement('form.login-form button[type="submit"]'));
  await app.waitFor('.nav-logout');
}

describe('the signed-in session in the desktop window', () => {
  it('survives a restart with the same tabs and is gone after signing out', async () => {
    const first = await startApp(binary);
    let tabsBefore: string[];
    try {
      await signIn(first);
      // Open a second page from the rail.
      await first.click(
        await first.findElement(
          'button.nav-item:not(.active):not(.nav-logout):not([aria-expanded])',
        ),
      );
      await first.waitFor('.tab-bar .tab:nth-child(2)');
      tabsBefore = await openTabIds(first);
      expect(tabsBefore.length).toBeGreaterThanOrEqual(2);
      const stored = await invokeInPage(first, 'secure_get', { key: 'access_token' });
      expect(stored.ok && typeof stored.value === 'string' && stored.value.length > 0).toBe(true);
      // Nothing of the session lives in local storage.
      const local = await first.execute<string>(`return JSON.stringify(localStorage)`);
      expect(local).not.toContain(stored.value as string);
    } finally {
      await first.close();
    }

    const second = await startApp(binary);
    try {
      await second.waitFor('.nav-logout');
      expect(await second.execute(`return document.getElementById('email')`)).toBeNull();
      expect(await openTabIds(second)).toEqual(tabsBefore);
      writeFileSync('e2e/artifacts/desktop-workspace.png', await second.screenshot());

      await second.click(await second.findElement('.nav-logout'));
      await second.waitFor('#email');
      for (const key of ['access_token', 'refresh_token', 'user_json']) {
        expect(await invokeInPage(second, 'secure_get', { key })).toEqual({
          ok: true,
          value: null,
        });
      }
    } finally {
      await second.close();
    }

    const third = await startApp(binary);
    try {
      await third.waitFor('#email');
      expect(await third.execute(`return document.querySelector('.nav-logout')`)).toBeNull();
    } finally {
      await third.close();
    }
  });
});
