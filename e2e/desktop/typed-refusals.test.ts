import { mkdirSync, writeFileSync } from 'node:fs';

import { describe, expect, it } from 'vitest';

import { press, typeInto, wholeFaultsScript } from './form-driving';
import { setTheme } from './screen-look';
import { standInForTheWindow } from './stand-in';
import { resizeWindow, signIn, startApp, type AppSession } from './webdriver';
import { showScreen, storeTabs, waitForLoaded, type Tab } from './workspace-tabs';

// Every amount and count field as WebKitGTK draws it with a value it refuses: the reason under
// the field is in view, whole and uncovered, at 800×600 and 1280×800, in both themes. Each form
// is shot into e2e/artifacts/desktop-refusals/<size>/.

const standIn = standInForTheWindow();

const sizes = [
  [800, 600],
  [1280, 800],
] as const;

const notNumber = 'Type an amount in digits, such as 1,500.50.';
const tooLarge = 'An amount cannot be above ₦1,000,000,000,000.';

interface RefusalCase {
  name: string;
  account: 'owner' | 'fashion';
  tab: string;
  /** The buttons pressed, in turn, to bring the field up. */
  open: RegExp[];
  /** The field's accessible name. */
  field: string;
  typed: string;
  refusal: string;
}

const cases: RefusalCase[] = [
  {
    name: 'expense',
    account: 'owner',
    tab: 'expenses',
    open: [/^\+ Add Expense$/],
    field: 'Amount (₦)',
    typed: '1e308',
    refusal: notNumber,
  },
  {
    name: 'new-debt',
    account: 'owner',
    tab: 'debtors',
    open: [/^\+ Add Debtor$/],
    field: 'Amount (₦)',
    typed: '99999999999999999999',
    refusal: tooLarge,
  },
  {
    name: 'debt-added',
    account: 'owner',
    tab: 'debtors',
    open: [/^Add More$/],
    field: 'Additional Amount (₦)',
    typed: '99999999999999999999',
    refusal: tooLarge,
  },
  {
    name: 'repayment',
    account: 'owner',
    tab: 'debtors',
    open: [/^Log Repayment$/],
    field: 'Amount Paid (₦)',
    typed: '1e308',
    refusal: notNumber,
  },
  {
    name: 'withdrawal',
    account: 'owner',
    tab: 'wallet',
    open: [/^Withdraw Funds$/],
    field: 'Amount',
    typed: '1e308',
    refusal: notNumber,
  },
  {
    name: 'item-loose-pieces',
    account: 'owner',
    tab: 'inventory_main',
    open: [/^Edit$/],
    field: 'Loose Pieces',
    typed: '2.3',
    refusal: 'A count must be whole or end in .25, .5 or .75.',
  },
  {
    name: 'item-piece-price',
    account: 'owner',
    tab: 'inventory_main',
    open: [/^Edit$/],
    field: 'Sell Price / Piece (₦)',
    typed: '1e308',
    refusal: 'Type a price in digits, such as 1,500.50.',
  },
  {
    // The refusal of the item's total, under the total in the form's footer.
    name: 'item-total-stock',
    account: 'owner',
    tab: 'inventory_main',
    open: [/^Edit$/],
    field: 'Loose Pieces',
    typed: '1000000000000',
    refusal: 'The total stock cannot be above 1,000,000,000,000 pieces.',
  },
  {
    name: 'stock-reset',
    account: 'owner',
    tab: 'inventory_main',
    open: [/^Adjust Stock$/, /^Reset$/],
    field: 'New total quantity',
    typed: '99999999999999999999',
    refusal: 'A quantity cannot be above 1,000,000,000,000.',
  },
  {
    name: 'counter-discount',
    account: 'owner',
    tab: 'pos',
    open: [/Subtotal/],
    field: 'Global Discount',
    typed: '1e308',
    refusal: 'Type the discount in digits, such as 1,500.50.',
  },
  {
    name: 'catalog-price',
    account: 'owner',
    tab: 'catalog_management',
    open: [/^\+ Add Item$/],
    field: 'Price',
    typed: '99999999999999999999',
    refusal: 'A price cannot be above ₦1,000,000,000,000.',
  },
  {
    name: 'invoice-amount',
    account: 'owner',
    tab: 'invoices',
    open: [/^\+ Create Invoice$/],
    field: 'Amount (₦)',
    typed: '1e308',
    refusal: notNumber,
  },
  {
    name: 'fashion-price',
    account: 'fashion',
    tab: 'fashion_pos',
    open: [/^Accessories$/, /^Gele Headtie/],
    field: 'Price of Gele Headtie',
    typed: '99999999999999999999',
    refusal: 'A price cannot be above ₦1,000,000,000,000.',
  },
];

/**
 * What keeps the refusal from being read: absent, outside the window or a pane that clips it,
 * covered by something else, cut inside its own box, or run into by the text before it. Empty
 * when it reads whole.
 */
function refusalFaults(app: AppSession, refusal: string): Promise<string[]> {
  return app.execute<string[]>(
    `${wholeFaultsScript}
     // The web view writes figures in its own locale: grouped or not, the words must match.
     const ungrouped = (text) => text.replace(/[,\\s\\u00a0\\u202f]/g, '');
     const text = ungrouped(arguments[0]);
     const shown = [...document.querySelectorAll('[role="alert"]')].filter((el) =>
       ungrouped(el.textContent ?? '') === text && el.getClientRects().length > 0);
     if (shown.length !== 1) return ['refusals shown: ' + shown.length];
     const el = shown[0];
     const faults = wholeFaults(el);
     // Text before it in the same box must end on a line above it, not run into it.
     const first = el.getClientRects()[0];
     for (const node of el.parentElement.childNodes) {
       if (node === el) break;
       const range = document.createRange();
       range.selectNodeContents(node);
       const shared = [...range.getClientRects()].some((rect) =>
         rect.width > 0 && Math.min(rect.bottom, first.bottom) - Math.max(rect.top, first.top) > 2);
       if (shared) faults.push('runs into «' + (node.textContent ?? '').trim().slice(-30) + '» on its line');
     }
     return faults;`,
    refusal,
  );
}

/**
 * Brings the case's field up and types into it. A press made while the screen still settles
 * (its list answered after the cached one) can be lost with the rows it was made on: the
 * buttons are pressed again then.
 */
async function typeRefused(app: AppSession, entry: RefusalCase): Promise<void> {
  for (let attempt = 1; ; attempt++) {
    for (const button of entry.open) await press(app, button);
    try {
      await typeInto(app, entry.field, entry.typed, attempt < 3 ? 5_000 : 15_000);
      return;
    } catch (error) {
      if (attempt === 3) throw error;
    }
  }
}

async function reopen(app: AppSession): Promise<void> {
  await app.navigate(await app.url());
  await app.waitFor('.nav-logout');
}

// Left out with the walk-through under sanitizers: the look is the same there.
describe.skipIf(!!process.env.NORVANE_SKIP_SCREEN_LOOK)(
  'a refused amount or count in the desktop window',
  () => {
    it('reads whole under its field in every form, both themes, both sizes', async () => {
      const accounts = await standIn.control.demo();
      const app = await startApp();
      const faults: string[] = [];
      try {
        for (const account of ['owner', 'fashion'] as const) {
          const chosen = cases.filter((entry) => entry.account === account);
          const tabs: Tab[] = [...new Set(chosen.map((entry) => entry.tab))].map((id) => ({
            id,
            title: id,
          }));
          await storeTabs(app, tabs, standIn.control);
          await signIn(app, accounts[account]);
          for (const [width, height] of sizes) {
            const folder = `e2e/artifacts/desktop-refusals/${width}x${height}`;
            mkdirSync(folder, { recursive: true });
            await resizeWindow(app, width, height);
            for (const entry of chosen) {
              const tab = tabs.find((candidate) => candidate.id === entry.tab)!;
              expect(await showScreen(app, tab)).toBe('shown');
              await waitForLoaded(app, tab);
              try {
                await typeRefused(app, entry);
              } catch (error) {
                writeFileSync(`${folder}/${entry.name}-failed.png`, await app.screenshot());
                throw error;
              }
              for (const theme of ['light', 'dark'] as const) {
                await setTheme(app, theme);
                writeFileSync(`${folder}/${entry.name}-${theme}.png`, await app.screenshot());
                faults.push(
                  ...(await refusalFaults(app, entry.refusal)).map(
                    (fault) => `${entry.name} ${width}x${height} ${theme}: ${fault}`,
                  ),
                );
              }
              await setTheme(app, 'light');
              // A fresh page for the next form: nothing typed here is kept.
              await reopen(app);
            }
          }
          await app.click(await app.findElement('.nav-logout'));
        }
      } finally {
        await app.close();
      }
      expect(faults).toEqual([]);
    }, 1_200_000);
  },
);
