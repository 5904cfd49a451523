import { writeFileSync } from 'node:fs';

import { describe, expect, it } from 'vitest';

import {
  fashionPageIds,
  placeholderPageIds,
  titledPageIds,
} from '../../web/core/workspace/page-ids';

import { standInForTheWindow } from './stand-in';
import { signIn, startApp, type AppSession } from './webdriver';

// Every screen, opened in the real window: the browser tests run in Chromium, the product runs
// in WebKitGTK, whose script engine and module loading over the app's own scheme can differ.

const standIn = standInForTheWindow();

interface Tab {
  id: string;
  title: string;
  params?: Record<string, string>;
}

type Row = Record<string, unknown> & { _id: string; businessId?: string };

/**
 * Leaves the tabs in storage as a restart would find them, at the sign-in card: once signed in,
 * the page rewrites its workspace whenever its state changes (a sync stamp, say).
 */
async function storeTabs(app: AppSession, tabs: Tab[]): Promise<void> {
  await app.waitFor('#email');
  await app.execute(
    `localStorage.setItem('norvane-workspace', JSON.stringify({
       state: { openTabs: arguments[0], activeTabId: arguments[0][0].id }, version: 0 }));`,
    tabs,
  );
  await app.navigate(await app.url());
}

/** What the tab's panel shows once its screen has loaded, or the reason it shows nothing. */
async function showScreen(app: AppSession, tab: Tab): Promise<string> {
  const domId = tab.id.replace(/[^A-Za-z0-9_-]/g, '_');
  await app.click(await app.waitFor(`#tab-${domId}`));
  const deadline = Date.now() + 10_000;
  for (;;) {
    const state = await app.execute<string>(
      `const panel = document.getElementById(arguments[0]);
       if (!panel || panel.hidden) return 'hidden';
       if (panel.querySelector('.screen-failed')) return 'failed: ' + panel.textContent;
       if (panel.querySelector('.work-in-progress')) return 'placeholder';
       if (panel.querySelector('.access-restricted')) return 'restricted';
       if (panel.querySelector('.screen-loading')) return 'loading';
       return (panel.textContent ?? '').trim() === '' ? 'empty' : 'shown';`,
      `panel-${domId}`,
    );
    if (state !== 'loading' && state !== 'empty') return state;
    if (Date.now() > deadline) return state;
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
}

async function expectEveryScreenShown(
  app: AppSession,
  account: { email: string; password: string },
  tabs: Tab[],
  shot: string,
) {
  await storeTabs(app, tabs);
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
  it('opens each page of the shop and each detail page for the owner', async () => {
    const { owner } = await standIn.control.demo();
    const users = await standIn.control.data<Row>('users');
    const businessId = users.find((user) => user.email === owner.email)?.businessId;
    const ownRow = async (collection: string) => {
      const row = (await standIn.control.data<Row>(collection)).find(
        (r) => r.businessId === businessId,
      );
      if (!row) throw new Error(`the demo shop holds no ${collection}`);
      return row;
    };
    const [sale, item, customer, branch] = await Promise.all(
      ['sales', 'items', 'customers', 'branches'].map(ownRow),
    );
    const pages = titledPageIds.filter(
      (id) => !(placeholderPageIds as readonly string[]).includes(id),
    );
    const tabs: Tab[] = [
      ...pages.map((id) => ({ id, title: id })),
      { id: `sale_detail:${sale!._id}`, title: 'Sale', params: { saleId: sale!._id } },
      { id: `item_detail:${item!._id}`, title: 'Item', params: { itemId: item!._id } },
      {
        id: `customer_detail:${customer!._id}`,
        title: 'Customer',
        params: { customerId: customer!._id },
      },
      { id: `branch_detail:${branch!._id}`, title: 'Branch', params: { branchId: branch!._id } },
    ];

    const app = await startApp();
    try {
      await expectEveryScreenShown(app, owner, tabs, 'e2e/artifacts/desktop-screens.png');
    } finally {
      await app.close();
    }
  });

  it('opens each page of the fashion menu for the fashion studio', async () => {
    const { fashion } = await standIn.control.demo();
    const app = await startApp();
    try {
      await expectEveryScreenShown(
        app,
        fashion,
        fashionPageIds.map((id) => ({ id, title: id })),
        'e2e/artifacts/desktop-fashion-screens.png',
      );
    } finally {
      await app.close();
    }
  });
});
