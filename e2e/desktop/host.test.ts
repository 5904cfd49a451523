import { execFileSync } from 'node:child_process';
import { writeFileSync } from 'node:fs';
import { createServer, type Server } from 'node:http';
import type { AddressInfo } from 'node:net';

import { afterAll, beforeAll, describe, expect, it } from 'vitest';

import { invokeInPage, startApp, type AppSession } from './webdriver';

const binary = process.env.NORVANE_APP_BINARY ?? 'build/src/norvane-automation';

function topLevelWindows(): { title: string; width: number; height: number }[] {
  const tree = execFileSync('xwininfo', ['-root', '-children'], { encoding: 'utf8' });
  return [...tree.matchAll(/^\s+0x[0-9a-f]+ "([^"]*)": \([^)]*\)\s+(\d+)x(\d+)/gm)].map((m) => ({
    title: m[1] ?? '',
    width: Number(m[2]),
    height: Number(m[3]),
  }));
}

async function waitForPage(app: AppSession): Promise<void> {
  await app.waitFor('#root');
  await app.executeAsync(
    `const done = arguments[0];
     const ready = () =>
       document.readyState === 'complete' && window.__NORVANE_BRIDGE__ &&
       document.getElementById('root')?.childElementCount > 0;
     const poll = () => (ready() ? done(true) : setTimeout(poll, 50));
     poll();`,
  );
  // Let the first frame paint before anything looks at the window.
  await app.executeAsync(
    `const done = arguments[0]; requestAnimationFrame(() => requestAnimationFrame(() => done(true)));`,
  );
}

describe('the desktop window', () => {
  let app: AppSession;

  beforeAll(async () => {
    app = await startApp(binary);
    await waitForPage(app);
  });
  afterAll(async () => {
    await app?.close();
  });

  it('opens one window titled Norvane of 800 by 600 showing the page from the asset table', async () => {
    const windows = topLevelWindows().filter((w) => w.title === 'Norvane');
    expect(windows).toEqual([{ title: 'Norvane', width: 800, height: 600 }]);
    expect(await app.url()).toMatch(/^norvane:\/\/localhost\/(index\.html)?$/);
    expect(await app.title()).toBe('Norvane');
    writeFileSync('e2e/artifacts/desktop-window.png', await app.screenshot());
  });

  it('answers page calls through the bridge and the command authority', async () => {
    expect(await invokeInPage(app, 'secure_set', { key: 'bridge_probe', value: 'ok ✓' })).toEqual({
      ok: true,
      value: null,
    });
    expect(await invokeInPage(app, 'secure_get', { key: 'bridge_probe' })).toEqual({
      ok: true,
      value: 'ok ✓',
    });
    expect(await invokeInPage(app, 'no_such_command', {})).toEqual({
      ok: false,
      error: 'Command no_such_command not found',
    });
    expect(await invokeInPage(app, 'plugin:app|name', {})).toEqual({ ok: true, value: 'Norvane' });
    expect(await invokeInPage(app, 'plugin:window|title', {})).toEqual({
      ok: true,
      value: 'Norvane',
    });
    expect(await invokeInPage(app, 'plugin:tray|new', {})).toEqual({
      ok: false,
      error: 'Command plugin:tray|new not found',
    });
    expect(await invokeInPage(app, 'plugin:window|set_size', {})).toEqual({
      ok: false,
      error: 'Command plugin:window|set_size not allowed by ACL',
    });
  });
});

describe('a page from another origin in the same window', () => {
  let app: AppSession;
  let server: Server;

  beforeAll(async () => {
    server = createServer((_, res) => res.end('<!doctype html><title>elsewhere</title><p>x</p>'));
    await new Promise<void>((resolve) => server.listen(0, '127.0.0.1', resolve));
    app = await startApp(binary);
    await waitForPage(app);
  });
  afterAll(async () => {
    await app?.close();
    server?.close();
  });

  it('is refused the application commands', async () => {
    const { port } = server.address() as AddressInfo;
    await app.navigate(`http://127.0.0.1:${port}/`);
    expect(await app.title()).toBe('elsewhere');
    expect(await invokeInPage(app, 'secure_get', { key: 'access_token' })).toEqual({
      ok: false,
      error: 'Command secure_get not allowed by ACL',
    });
  });
});

describe('a restart of the application', () => {
  it('keeps what the page stored in the credential store and in local storage', async () => {
    const first = await startApp(binary);
    await waitForPage(first);
    await invokeInPage(first, 'secure_set', { key: 'access_token', value: 'token-ÄÖ-1' });
    await first.execute(`localStorage.setItem('norvane-restart-probe', 'kept')`);
    await first.close();

    const second = await startApp(binary);
    try {
      await waitForPage(second);
      expect(await invokeInPage(second, 'secure_get', { key: 'access_token' })).toEqual({
        ok: true,
        value: 'token-ÄÖ-1',
      });
      expect(await second.execute(`return localStorage.getItem('norvane-restart-probe')`)).toBe(
        'kept',
      );
      await invokeInPage(second, 'secure_delete', { key: 'access_token' });
    } finally {
      await second.close();
    }
  });
});
