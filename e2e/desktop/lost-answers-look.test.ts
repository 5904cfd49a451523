import { mkdirSync, writeFileSync } from 'node:fs';

import { describe, expect, it } from 'vitest';

import { press, typeInto, wholeFaultsScript } from './form-driving';
import { setTheme } from './screen-look';
import { serviceApiUrl, standInForTheWindow } from './stand-in';
import { resizeWindow, signIn, startApp, type AppSession } from './webdriver';
import { showScreen, storeTabs, waitForLoaded, type Tab } from './workspace-tabs';

// What the user is told when a save is held back or an answer was lost, as WebKitGTK draws it:
// the item form's notice of stock that changed, and the withdrawal dialog's verdicts. Each reads
// whole in its dialog at 800×600 and 1280×800 in both themes; shots go to
// e2e/artifacts/desktop-lost-answers/<size>/.

const standIn = standInForTheWindow();

const sizes = [
  [800, 600],
  [1280, 800],
] as const;

const inventory: Tab = { id: 'inventory_main', title: 'Inventory' };
const wallet: Tab = { id: 'wallet', title: 'Wallet' };

/** What keeps the element `css` from being read whole; it must be there. */
function faultsOf(app: AppSession, css: string): Promise<string[]> {
  return app.execute<string[]>(
    `${wholeFaultsScript}
     const shown = [...document.querySelectorAll(arguments[0])]
       .filter((el) => el.getClientRects().length > 0);
     return shown.length === 1 ? wholeFaults(shown[0]) : ['shown: ' + shown.length];`,
    css,
  );
}

/** Shoots the open dialog at every size in both themes; answers what keeps `css` from reading. */
async function lookAt(app: AppSession, name: string, css: string): Promise<string[]> {
  const faults: string[] = [];
  for (const [width, height] of sizes) {
    const folder = `e2e/artifacts/desktop-lost-answers/${width}x${height}`;
    mkdirSync(folder, { recursive: true });
    await resizeWindow(app, width, height);
    for (const theme of ['light', 'dark'] as const) {
      await setTheme(app, theme);
      // The notice may sit low in a long form: the user scrolls to it, as its alert does.
      await app.execute(
        `document.querySelector(arguments[0])?.scrollIntoView({ block: 'nearest' });`,
        css,
      );
      writeFileSync(`${folder}/${name}-${theme}.png`, await app.screenshot());
      faults.push(
        ...(await faultsOf(app, css)).map(
          (fault) => `${name} ${width}x${height} ${theme}: ${fault}`,
        ),
      );
    }
    await setTheme(app, 'light');
  }
  return faults;
}

/** Another till adjusts the item's stock, straight through the service. */
async function adjustElsewhere(account: { email: string; password: string }, itemId: string) {
  const login = await fetch(`${serviceApiUrl}/auth/login`, {
    method: 'POST',
    headers: { 'content-type': 'application/json' },
    body: JSON.stringify(account),
  });
  const { accessToken } = ((await login.json()) as { data: { accessToken: string } }).data;
  const adjusted = await fetch(`${serviceApiUrl}/inventory/${itemId}/adjust-stock`, {
    method: 'POST',
    headers: { 'content-type': 'application/json', authorization: `Bearer ${accessToken}` },
    body: JSON.stringify({ adjustmentType: 'decrease', quantity: 21, reason: 'Theft/Loss' }),
  });
  expect(adjusted.status).toBeLessThan(300);
}

describe.skipIf(!!process.env.NORVANE_SKIP_SCREEN_LOOK)(
  'a save held back or an answer lost, in the desktop window',
  () => {
    it('reads whole in its dialog, both themes, both sizes', async () => {
      const { control } = standIn;
      const { owner } = await control.demo();
      const milk = (await control.data<{ _id: string; name: string }>('items')).find(
        (item) => item.name === 'Evaporated Milk Tin 160g',
      )!;
      const app = await startApp();
      const faults: string[] = [];
      try {
        await storeTabs(app, [inventory, wallet], control);
        await signIn(app, owner);

        expect(await showScreen(app, inventory)).toBe('shown');
        await waitForLoaded(app, inventory);
        await typeInto(app, 'Search inventory', 'Evaporated Milk Tin');
        await app.waitFor('.data-table tbody tr:only-child');
        await press(app, /^Edit$/);
        await typeInto(app, 'Qty in Cartons', '7');
        await adjustElsewhere(owner, milk._id);
        await press(app, /^Save Item$/);
        await app.waitFor('.stock-change-notice');
        faults.push(...(await lookAt(app, 'item-stock-changed', '.stock-change-notice')));
        await press(app, /^Cancel$/);

        expect(await showScreen(app, wallet)).toBe('shown');
        await waitForLoaded(app, wallet);
        await control.giveNoAnswer({ method: 'POST', path: '/wallet/withdraw' });
        await press(app, /^Withdraw Funds$/);
        await typeInto(app, 'Amount', '1200');
        await press(app, /^Withdraw$/);
        await app.waitFor('.wallet-dialog-warning[role="alert"]');
        faults.push(
          ...(await lookAt(app, 'withdrawal-not-recorded', '.wallet-dialog-warning[role="alert"]')),
        );

        await control.loseAnswer({ method: 'POST', path: '/wallet/withdraw' });
        await control.giveNoAnswer({ method: 'GET', path: '/wallet/withdrawals', count: 2 });
        await press(app, /^Withdraw$/);
        await app.waitFor('.wallet-check-again');
        faults.push(...(await lookAt(app, 'withdrawal-unknown', '.wallet-check-again')));
        faults.push(
          ...(await faultsOf(app, '.wallet-dialog-warning[role="alert"]')).map(
            (fault) => `withdrawal-unknown notice: ${fault}`,
          ),
        );
      } finally {
        await app.close();
      }
      expect(faults).toEqual([]);
    }, 600_000);
  },
);
