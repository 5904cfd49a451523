// Runs under `scripts/with-keyring --display --locked` (see run.sh): the login keyring is locked
// and its unlock prompt opens on the virtual display, where nobody types the password.
import { afterAll, beforeAll, describe, expect, it } from 'vitest';

import { invokeInPage, startApp, type AppSession } from './webdriver';

const storeTimedOut =
  "Couldn't access platform secure storage: The credential store did not answer within 30 " +
  'seconds; it may be locked and waiting for its password';

/** Frames the page draws in one second: none when the main thread is stuck. */
function framesInOneSecond(app: AppSession): Promise<number> {
  return app.executeAsync(
    `const done = arguments[0];
     let frames = 0;
     const until = performance.now() + 1000;
     const tick = (now) => { frames++; if (now < until) requestAnimationFrame(tick); else done(frames); };
     requestAnimationFrame(tick);`,
  );
}

describe('a credential store whose unlock prompt never completes', () => {
  let app: AppSession;

  beforeAll(async () => {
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
    expect(await framesInOneSecond(app)).toBeGreaterThan(10);
    expect(await invokeInPage(app, 'plugin:app|name', {})).toEqual({ ok: true, value: 'Norvane' });

    let read: { ok?: boolean; error?: string; started: number; at?: number };
    const deadline = Date.now() + 60_000;
    do {
      await new Promise((resolve) => setTimeout(resolve, 500));
      read = await app.execute('return window.__pendingRead');
    } while (read.ok === undefined && Date.now() < deadline);
    expect(read).toMatchObject({ ok: false, error: storeTimedOut });
    // Settled at the bound, not at some later chance.
    expect((read.at ?? Infinity) - read.started).toBeLessThan(40_000);
  });

  it('lets the page go on to sign-in once the session reads have timed out', async () => {
    await app.waitFor('#email', 45_000);
    // The first second after the page moves on is busy with it; the window then draws steadily.
    const frames = [];
    for (let second = 0; second < 3; second++) frames.push(await framesInOneSecond(app));
    expect(Math.max(...frames)).toBeGreaterThan(10);
  });
});
