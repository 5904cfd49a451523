import { mkdirSync, writeFileSync } from 'node:fs';

import { describe, expect, it } from 'vitest';

import { contrastProblems, injectAxe, layoutProblems, setTheme } from './screen-look';
import { standInForTheWindow } from './stand-in';
import { signIn, startApp, type AppSession } from './webdriver';
import {
  fashionTabs,
  panelId,
  shopTabs,
  showScreen,
  storeTabs,
  waitForLoaded,
  type Tab,
} from './workspace-tabs';

// How every screen looks where shop users see it: in the real window (WebKitGTK), at the
// window's own 800 by 600 and at 1280 by 800, in both themes. Each screen is shot (under
// e2e/artifacts/desktop-look/) and measured; every fault found is listed at the end.

const standIn = standInForTheWindow();

// Colours do not change with the window's size: contrast is checked at the window's own size.
const sizes = [
  { width: 800, height: 600, rowsNeeded: 6, contrast: true },
  { width: 1280, height: 800, rowsNeeded: 12, contrast: false },
] as const;

const tableRows = '.data-table tbody tr';
/** The rows of each list screen; a screen not named here is not a list. */
const listRows: Record<string, string> = {
  sales_history: tableRows,
  invoices: tableRows,
  estimates: tableRows,
  customers: tableRows,
  inventory_main: tableRows,
  category_management: tableRows,
  catalog_management: tableRows,
  barcode_management: tableRows,
  expiry_management: tableRows,
  stock_analytics: tableRows,
  sales_analytics: tableRows,
  suppliers: tableRows,
  wallet: tableRows,
  expenses: tableRows,
  debtors: tableRows,
  creditors: tableRows,
  branches: tableRows,
  staff_management: tableRows,
  audit_logs: tableRows,
  fashion_sales: tableRows,
  fashion_orders: '.fashion-list > li',
  fashion_customers: '.fashion-list > li',
  fashion_designs: tableRows,
  fashion_measurements: '.fashion-list > li',
  fashion_inventory: tableRows,
};

async function resizeWindow(app: AppSession, width: number, height: number) {
  await app.setWindowRect({ width, height });
  const deadline = Date.now() + 5_000;
  while (
    (await app.execute<number[]>('return [innerWidth, innerHeight]')).join() !==
    `${width},${height}`
  ) {
    if (Date.now() > deadline) throw new Error(`the window did not take ${width}x${height}`);
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
}

/** Shows, shoots and measures each tab in both themes; answers the faults, one line each. */
async function lookAtEveryScreen(
  app: AppSession,
  tabs: Tab[],
  size: (typeof sizes)[number],
): Promise<string[]> {
  const folder = `e2e/artifacts/desktop-look/${size.width}x${size.height}`;
  mkdirSync(folder, { recursive: true });
  const faults: string[] = [];
  if (size.contrast) {
    await injectAxe(app);
    for (const theme of ['light', 'dark'] as const) {
      await setTheme(app, theme);
      faults.push(...(await contrastProblems(app)).map((fault) => `chrome ${theme}: ${fault}`));
    }
  }
  for (const tab of tabs) {
    const state = await showScreen(app, tab);
    if (state !== 'shown') {
      faults.push(`${tab.id}: ${state}`);
      continue;
    }
    await waitForLoaded(app, tab);
    const name = tab.id.replace(/:.*/, '');
    for (const theme of ['light', 'dark'] as const) {
      await setTheme(app, theme);
      writeFileSync(`${folder}/${name}-${theme}.png`, await app.screenshot());
      const found = [
        ...(theme === 'light'
          ? await layoutProblems(app, panelId(tab), {
              rowsNeeded: size.rowsNeeded,
              listRows: listRows[tab.id],
            })
          : []),
        ...(size.contrast ? await contrastProblems(app, [`#${panelId(tab)}`]) : []),
      ];
      faults.push(...found.map((fault) => `${name} ${theme}: ${fault}`));
    }
    await setTheme(app, 'light');
  }
  return faults;
}

describe.each(sizes)('every screen in the real window at $width×$height', (size) => {
  it('shows whole lists and cards, readable in both themes', async () => {
    const { owner, fashion } = await standIn.control.demo();
    const app = await startApp();
    const faults: string[] = [];
    try {
      await resizeWindow(app, size.width, size.height);
      for (const [account, tabs] of [
        [owner, await shopTabs(standIn.control, owner.email)],
        [fashion, fashionTabs],
      ] as const) {
        await storeTabs(app, tabs);
        await signIn(app, account);
        faults.push(...(await lookAtEveryScreen(app, tabs, size)));
        await app.click(await app.findElement('.nav-logout'));
      }
    } finally {
      await app.close();
    }
    expect(faults).toEqual([]);
  }, 1_800_000);
});
