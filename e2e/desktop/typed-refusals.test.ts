import { mkdirSync, writeFileSync } from 'node:fs';

import { describe, expect, it } from 'vitest';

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
    typed: '2.5',
    refusal: 'A count must be a whole number.',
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

/** Presses the first visible, enabled button whose name or text matches, as a user picks it. */
async function press(app: AppSession, text: RegExp): Promise<void> {
  const deadline = Date.now() + 15_000;
  for (;;) {
    const others = await app.execute<string>(
      `const pattern = new RegExp(arguments[0], arguments[1]);
       const scope = [...document.querySelectorAll('[role="dialog"]')]
         .find((dialog) => dialog.getClientRects().length > 0) ??
         document.querySelector('.tab-panel:not([hidden])');
       const named = (b) => [b.getAttribute('aria-label'), (b.textContent ?? '').trim()];
       const button = [...scope.querySelectorAll('button')].find((b) =>
         named(b).some((name) => name !== null && pattern.test(name)) &&
         b.getClientRects().length > 0 && !b.disabled);
       if (button) button.click();
       return button ? '' : [...scope.querySelectorAll('button')].map((b) => named(b).join('/')).join(', ');`,
      text.source,
      text.flags,
    );
    if (others === '') return;
    if (Date.now() > deadline) throw new Error(`no button ${text}, only: ${others}`);
    await new Promise((resolve) => setTimeout(resolve, 200));
  }
}

/**
 * Types into the field of that accessible name as the field's own input would take it: the
 * whole text at once, as a paste does. The text is in the field afterwards.
 */
async function typeInto(
  app: AppSession,
  field: string,
  text: string,
  waitMs = 15_000,
): Promise<void> {
  const deadline = Date.now() + waitMs;
  for (;;) {
    const others = await app.execute<string>(
      `const [name, text] = arguments;
       const input = [...document.querySelectorAll('input')].find((el) =>
         el.getClientRects().length > 0 &&
         (el.getAttribute('aria-label') === name ||
          el.closest('label')?.querySelector('.form-field-label')?.textContent === name));
       if (!input) {
         return [...document.querySelectorAll('input')].filter((el) => el.getClientRects().length > 0)
           .map((el) => el.getAttribute('aria-label') ?? el.closest('label')?.textContent).join(', ');
       }
       input.focus();
       Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value').set.call(input, text);
       input.dispatchEvent(new Event('input', { bubbles: true }));
       return input.value === text ? '' : 'typed ' + input.value;`,
      field,
      text,
    );
    if (others === '') return;
    if (Date.now() > deadline) throw new Error(`no field ${field}, only: ${others}`);
    await new Promise((resolve) => setTimeout(resolve, 200));
  }
}

/**
 * What keeps the refusal from being read: absent, outside the window or a pane that clips it,
 * covered by something else, or cut inside its own box. Empty when it reads whole.
 */
function refusalFaults(app: AppSession, refusal: string): Promise<string[]> {
  return app.execute<string[]>(
    `// The web view writes figures in its own locale: grouped or not, the words must match.
     const ungrouped = (text) => text.replace(/[,\\s\\u00a0\\u202f]/g, '');
     const text = ungrouped(arguments[0]);
     const shown = [...document.querySelectorAll('[role="alert"]')].filter((el) =>
       ungrouped(el.textContent ?? '') === text && el.getClientRects().length > 0);
     if (shown.length !== 1) return ['refusals shown: ' + shown.length];
     const el = shown[0];
     const box = el.getBoundingClientRect();
     const faults = [];
     let view = { left: 0, top: 0, right: innerWidth, bottom: innerHeight };
     // Panes clip what lies inside them, up to a fixed layer (a dialog), which the window holds.
     for (let up = el.parentElement; up; up = up.parentElement) {
       const style = getComputedStyle(up);
       if (style.position === 'fixed') break;
       if (!/auto|scroll|hidden|clip/.test(style.overflow)) continue;
       const pane = up.getBoundingClientRect();
       view = {
         left: Math.max(view.left, pane.left), top: Math.max(view.top, pane.top),
         right: Math.min(view.right, pane.right), bottom: Math.min(view.bottom, pane.bottom),
       };
     }
     if (box.left < view.left - 0.5 || box.right > view.right + 0.5 ||
         box.top < view.top - 0.5 || box.bottom > view.bottom + 0.5) {
       faults.push('out of view: ' + JSON.stringify({ box: [box.left, box.top, box.right, box.bottom].map(Math.round),
         view: [view.left, view.top, view.right, view.bottom].map(Math.round) }));
     }
     for (const rect of el.getClientRects()) {
       const x = rect.left + rect.width / 2;
       const y = rect.top + rect.height / 2;
       const top = document.elementFromPoint(x, y);
       if (top && top !== el && !el.contains(top)) {
         faults.push('covered by ' + top.tagName.toLowerCase() + '.' + [...top.classList].join('.'));
       }
     }
     if (el.scrollWidth > el.clientWidth + 1 && getComputedStyle(el).display !== 'inline') {
       faults.push('cut off inside its box');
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
