// A credential store that stops answering: the keyring daemon stopped (SIGSTOP) before the start,
// as a hung or stuck one would be.
import { describe, expect, it } from 'vitest';

import { keyringDaemonPid } from './keyring-daemon';
import { standInForTheWindow } from './stand-in';
import { invokeInPage, signIn, startApp, type AppSession } from './webdriver';

const standIn = standInForTheWindow();

// How long the host waits on a store that does not answer.
const storeBound = 6_000;
const storeSilent =
  "Couldn't access platform secure storage: The credential store did not answer within 6 seconds";

async function withApp(run: (app: AppSession) => Promise<void>): Promise<void> {
  const app = await startApp();
  try {
    await run(app);
  } finally {
    await app.close();
  }
}

describe('a credential store whose daemon has stopped answering', () => {
  it('shows the sign-in card within one bound, answers later calls at once, and keeps the session', async () => {
    await withApp(async (app) => signIn(app, (await standIn.control.demo()).owner));

    const daemon = keyringDaemonPid();
    process.kill(daemon, 'SIGSTOP');
    try {
      await withApp(async (app) => {
        await app.waitFor('#email', 60_000);
        // The page's own clock, from when the window loaded it: the restore waited on the store
        // for one bound, and the three reads of the start waited it together, not one each.
        const shownAfter = await app.execute<number>('return performance.now()');
        expect(shownAfter).toBeGreaterThanOrEqual(storeBound);
        expect(shownAfter).toBeLessThan(storeBound + 3_000);

        // The page heard the store's failure, and hears it again at once while the store hangs.
        const asked = Date.now();
        expect(await invokeInPage(app, 'secure_get', { key: 'access_token' })).toEqual({
          ok: false,
          error: storeSilent,
        });
        expect(Date.now() - asked).toBeLessThan(1_000);
      });
    } finally {
      process.kill(daemon, 'SIGCONT');
    }

    // The session stored before the hang is restored once the store answers again.
    await withApp(async (app) => {
      await app.waitFor('.nav-logout', 30_000);
      await app.click(await app.findElement('.nav-logout'));
      await app.waitFor('#email');
      expect(await invokeInPage(app, 'secure_get', { key: 'access_token' })).toEqual({
        ok: true,
        value: null,
      });
    });
  });
});
