// Runs under `scripts/with-keyring --display --locked` (see run.sh): the login keyring is locked
// and its unlock prompt opens on the virtual display, where nobody types the password.
import { execFileSync } from 'node:child_process';

import { afterAll, beforeAll, describe, expect, it } from 'vitest';

import { keyringDaemon } from './keyring-daemon';
import { appExitStatuses, invokeInPage, startApp, type AppSession } from './webdriver';
import { topLevelWindows } from './x-windows';

const unlockKeyring = process.env.NORVANE_UNLOCK_KEYRING ?? 'build/tests/helpers/unlock_keyring';

const noAccess = "Couldn't access platform secure storage: ";
const storeTimedOut =
  noAccess +
  'The credential store did not answer within 30 seconds; it may be locked and waiting for its ' +
  'password';
const promptStillOpen =
  noAccess +
  'The credential store is locked and its unlock prompt is still waiting for the password';

/** The keyring's unlock prompt, as the prompter draws it on the display. */
const unlockPrompts = () => topLevelWindows().filter((w) => /unlock/i.test(w.title));

// Frames the page draws in two seconds. A stuck main thread draws none after the first; a slow
// or busy machine draws fewer than an idle one, so the checks ask only that drawing goes on.
const framesToShowDrawingGoesOn = 3;
function framesInTwoSeconds(app: AppSession): Promise<number> {
  return app.executeAsync(
    `const done = arguments[0];
     let frames = 0;
     const until = performance.now() + 2000;
     const tick = (now) => { frames++; if (now < until) requestAnimationFrame(tick); else done(frames); };
     requestAnimationFrame(tick);`,
  );
}

describe('a credential store whose unlock prompt never completes', () => {
  let app: AppSession;
  let daemon = '';

  beforeAll(async () => {
    daemon = keyringDaemon();
    app = await startApp();
    await app.waitFor('#root');
  });
  afterAll(async () => {
    await app?.close();
  });

  it('answers the call at its bound while the window keeps drawing', async () => {
    await app.execute(
      `window.__pendingRead = { started: performance.now() };
       window.__NORVANE_BRIDGE__.invoke('secure_get', { key: 'access_token' }).then(
         (value) => Object.assign(window.__pendingRead, { ok: true, value, at: performance.now() }),
         (e) => Object.assign(window.__pendingRead, { ok: false, error: e.message, at: performance.now() }));`,
    );
    // Meanwhile the page draws and the host answers calls that need no store.
    expect(await framesInTwoSeconds(app)).toBeGreaterThanOrEqual(framesToShowDrawingGoesOn);
    expect(await invokeInPage(app, 'plugin:app|name', {})).toEqual({ ok: true, value: 'Norvane' });

    let read: { ok?: boolean; error?: string; started: number; at?: number };
    const deadline = Date.now() + 60_000;
    do {
      await new Promise((resolve) => setTimeout(resolve, 500));
      read = await app.execute('return window.__pendingRead');
    } while (read.ok === undefined && Date.now() < deadline);
    // Either this call waited on the prompt until its bound, or it came after one of the page's
    // own reads had, and heard at once that the prompt is still open.
    expect(read.ok).toBe(false);
    expect([storeTimedOut, promptStillOpen]).toContain(read.error);
    // Settled at the bound, not at some later chance.
    expect((read.at ?? Infinity) - read.started).toBeLessThan(40_000);
  });

  it('lets the page go on to sign-in once the session reads have timed out', async () => {
    await app.waitFor('#email', 45_000);
    expect(await framesInTwoSeconds(app)).toBeGreaterThanOrEqual(framesToShowDrawingGoesOn);
  });

  it('leaves the prompt open and the keyring running, and answers the next call once unlocked', async () => {
    expect(daemon).not.toBe('');
    // The same daemon as before the bound: none died and none was started in its place.
    expect(keyringDaemon()).toBe(daemon);
    expect(unlockPrompts()).toHaveLength(1);
    expect(await invokeInPage(app, 'secure_get', { key: 'access_token' })).toEqual({
      ok: false,
      error: promptStillOpen,
    });

    // The user unlocks the keyring by other means while the prompt still waits.
    execFileSync(unlockKeyring, { stdio: 'inherit' });
    const stored = { key: 'access_token', value: 'after the unlock' };
    expect(await invokeInPage(app, 'secure_set', stored)).toEqual({ ok: true, value: null });
    expect(await invokeInPage(app, 'secure_get', { key: 'access_token' })).toEqual({
      ok: true,
      value: 'after the unlock',
    });
    expect(await invokeInPage(app, 'secure_delete', { key: 'access_token' })).toEqual({
      ok: true,
      value: null,
    });
    expect(keyringDaemon()).toBe(daemon);
  });

  it('keeps the keyring running when the application ends with its prompt still open', async () => {
    const before = appExitStatuses().length;
    await app.close();
    const deadline = Date.now() + 15_000;
    while (appExitStatuses().length === before && Date.now() < deadline) {
      await new Promise((resolve) => setTimeout(resolve, 100));
    }
    expect(appExitStatuses().slice(before)).toEqual([0]);
    expect(keyringDaemon()).toBe(daemon);
  });
});
