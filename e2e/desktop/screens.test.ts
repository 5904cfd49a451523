import { writeFileSync } from 'node:fs';

import { describe, expect, it } from 'vitest';

import { standInForTheWindow } from './stand-in';
import { sharedApp, signIn, type AppSession } from './webdriver';
import { fashionTabs, shopTabs, showScreen, storeTabs, type Tab } from './workspace-tabs';

// Every screen, opened in the real window: the browser tests run in Chromium, the product runs
// in WebKitGTK, whose script engine and module loading over the app's own scheme can differ.

const standIn = standInForTheWindow();

async function expectEveryScreenShown(
  app: AppSession,
  account: { email: string; password: string },
  tabs: Tab[],
  shot: string,
) {
  await storeTabs(app, tabs, standIn.control);
  await signIn(app, account);
  const states: Record<string, string> = {};
  for (const tab of tabs) states[tab.id] = await showScreen(app, tab);
  writeFileSync(shot, await app.screenshot());
  // Signed out again, so the next desktop test starts at the sign-in card.
  await app.click(await app.findElement('.nav-logout'));
  await app.waitFor('#email');
  expect(states).toEqual(Object.fromEntries(tabs.map((tab) => [tab.id, 'shown'])));
}

describe('every screen in the desktop window', () => {
  const app = sharedApp();

  it('opens each page of the shop and each detail page for the owner', async () => {
    const { owner } = await standIn.control.demo();
    const tabs = await shopTabs(standIn.control, owner.email);
    await expectEveryScreenShown(await app(), owner, tabs, 'e2e/artifacts/desktop-screens.png');
  });

  it('opens each page of the fashion menu for the fashion studio', async () => {
    const { fashion } = await standIn.control.demo();
    await expectEveryScreenShown(
      await app(),
      fashion,
      fashionTabs,
      'e2e/artifacts/desktop-fashion-screens.png',
    );
  });
});
