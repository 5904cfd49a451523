import { mkdirSync, writeFileSync } from 'node:fs';

import { describe, expect, it } from 'vitest';

import {
  contrastProblems,
  currentTheme,
  injectAxe,
  measureLayout,
  setTheme,
  themesFrom,
} from './screen-look';
import { standInForTheWindow } from './stand-in';
import { resizeWindow, signIn, startApp, type AppSession } from './webdriver';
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
// The target: every list shows `rowsNeeded` whole rows (or has room for them when shorter); at
// 1280 wide every column shows without scrolling sideways.
const sizes = [
  { width: 800, height: 600, rowsNeeded: 6, contrast: true, columnsInView: false },
  { width: 1280, height: 800, rowsNeeded: 12, contrast: false, columnsInView: true },
] as const;

/**
 * Lists not yet at the target: the rows each shows today at 800 and at 1280 wide. A list
 * showing fewer than its floor is a fault; one showing more says so, to raise its floor.
 */
const notYetAtTarget: Record<string, { 800?: number; 1280?: number }> = {};

/**
 * Faults known and not yet mended (controls under the quick-action button), matched against the
 * whole line; any other fault fails the walk-through.
 */
const knownFaults: RegExp[] = [];

// NORVANE_LOOK_TABS=wallet,expenses looks at those screens only (while mending them).
const onlyTabs = process.env.NORVANE_LOOK_TABS?.split(',');
const chosen = (tabs: Tab[]) =>
  onlyTabs ? tabs.filter((tab) => onlyTabs.includes(tab.id.replace(/:.*/, ''))) : tabs;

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

/**
 * Screens looked at beyond their first state: both counters with lines in their carts, and the
 * clients' second tab with the first client's measurements.
 */
const setUp: Record<string, (app: AppSession, panel: string) => Promise<void>> = {
  fashion_measurements: async (app, panel) => {
    await app.click(await app.findElement(`#${panel} .fashion-list > li:first-child button`));
    await app.waitFor(`#${panel} .fashion-tile`);
  },
  // Two lines in the cart, paid in part: the tallest payment block under them.
  pos: async (app, panel) => {
    for (const n of [1, 2]) {
      await app.click(
        await app.findElement(`#${panel} .pos-product-card:nth-child(${n}) .pos-unit-btn`),
      );
    }
    await app.waitFor(`#${panel} .pos-cart-item:nth-child(2)`);
    await app.click(
      await app.findElement(`#${panel} [aria-label="Payment mode"] button:nth-child(4)`),
    );
    await app.waitFor(
      `#${panel} [aria-label="Payment mode"] button[aria-pressed="true"]:nth-child(4)`,
    );
  },
  fashion_pos: async (app, panel) => {
    // Two items of the grid's first row and one with a name of two lines.
    for (const n of [1, 2, 4]) {
      await app.click(await app.findElement(`#${panel} .fashion-card:nth-child(${n})`));
    }
    await app.waitFor(`#${panel} .fashion-line:nth-child(3)`);
  },
};

type Size = (typeof sizes)[number];

/** The faults of one screen at one size in both themes, one line each; it is shot in both. */
async function lookAtScreen(app: AppSession, tab: Tab, size: Size): Promise<string[]> {
  const folder = `e2e/artifacts/desktop-look/${size.width}x${size.height}`;
  mkdirSync(folder, { recursive: true });
  const name = tab.id.replace(/:.*/, '');
  const faults: string[] = [];
  for (const theme of themesFrom(await currentTheme(app))) {
    await setTheme(app, theme);
    writeFileSync(`${folder}/${name}-${theme}.png`, await app.screenshot());
    const found = size.contrast ? await contrastProblems(app, [`#${panelId(tab)}`]) : [];
    if (theme === 'light') {
      const look = await measureLayout(app, panelId(tab), {
        listRows: listRows[tab.id],
        columnsInView: size.columnsInView,
      });
      found.push(...look.problems);
      if (
        look.rows != null &&
        look.rows >= size.rowsNeeded &&
        notYetAtTarget[name]?.[size.width] !== undefined
      ) {
        console.log(`${name} at ${size.width}: ${look.rows} rows, at the target`);
      } else if (look.rows != null && look.rows < size.rowsNeeded) {
        const floor = notYetAtTarget[name]?.[size.width] ?? size.rowsNeeded;
        if (look.rows < floor) found.push(`${look.rowsSeen}; needs ${floor}`);
        else if (look.rows > floor) {
          console.log(`${name} at ${size.width}: ${look.rows} rows, above its floor ${floor}`);
        }
      }
    }
    faults.push(
      ...found
        .filter((fault) => !knownFaults.some((known) => known.test(`${name} ${theme}: ${fault}`)))
        .map((fault) => `${name} ${size.width}x${size.height} ${theme}: ${fault}`),
    );
  }
  return faults;
}

/**
 * Shows each tab once and looks at it at every size, resizing the window in place as a user
 * would: a screen is loaded and set up once, not once per size. Answers the faults, one line each.
 */
async function lookAtEveryScreen(app: AppSession, tabs: Tab[]): Promise<string[]> {
  const faults: string[] = [];
  const chromeSize = sizes.find((size) => size.contrast)!;
  await resizeWindow(app, chromeSize.width, chromeSize.height);
  await injectAxe(app);
  for (const theme of themesFrom(await currentTheme(app))) {
    await setTheme(app, theme);
    faults.push(...(await contrastProblems(app)).map((fault) => `chrome ${theme}: ${fault}`));
  }
  for (const tab of tabs) {
    const state = await showScreen(app, tab);
    if (state !== 'shown') {
      faults.push(`${tab.id}: ${state}`);
      continue;
    }
    await waitForLoaded(app, tab);
    await setUp[tab.id.replace(/:.*/, '')]?.(app, panelId(tab));
    for (const size of sizes) {
      await resizeWindow(app, size.width, size.height);
      faults.push(...(await lookAtScreen(app, tab, size)));
    }
  }
  return faults;
}

// NORVANE_SKIP_SCREEN_LOOK=1 leaves the walk-through out (the look is the same under sanitizers).
describe.skipIf(!!process.env.NORVANE_SKIP_SCREEN_LOOK)('every screen in the real window', () => {
  it(`shows whole lists and cards, readable in both themes, at ${sizes
    .map((size) => `${size.width}×${size.height}`)
    .join(' and ')}`, async () => {
    const { owner, fashion } = await standIn.control.demo();
    const app = await startApp();
    const faults: string[] = [];
    try {
      for (const [account, tabs] of [
        [owner, chosen(await shopTabs(standIn.control, owner.email))],
        [fashion, chosen(fashionTabs)],
      ] as const) {
        if (tabs.length === 0) continue;
        await storeTabs(app, tabs, standIn.control);
        await signIn(app, account);
        faults.push(...(await lookAtEveryScreen(app, tabs)));
        await app.click(await app.findElement('.nav-logout'));
      }
    } finally {
      await app.close();
    }
    expect(faults).toEqual([]);
  }, 3_600_000);
});
