import { mkdirSync, writeFileSync } from 'node:fs';

import { describe, expect, it } from 'vitest';

import { counterSale } from '../service/counter-sale';

import { measureLayout } from './screen-look';
import { asOwner, demoOwner, standInForTheWindow } from './stand-in';
import { resizeWindow, sharedApp, signIn, type AppSession } from './webdriver';
import {
  panelId,
  shopTabs,
  showScreen,
  storeTabs,
  waitForLoaded,
  type Tab,
} from './workspace-tabs';

// Text that cannot wrap (5,000 characters without a space) in the real window's lists: it is cut
// inside its own column, and every other column, the row's controls above all, stays in view;
// on the receipt it is cut to its lines, on screen and on the 80 mm roll. On every screen of the
// shop, the long-named records' detail pages among them, nothing runs past the page (each is shot
// under e2e/artifacts/desktop-long-text/).

const standIn = standInForTheWindow();
const long = 'W'.repeat(5000);
// Lists sorted by name show this one on their first page.
const longFirst = 'A'.repeat(5000);

type Post = Awaited<ReturnType<typeof asOwner>>;

interface NamedRecords {
  /** The name of every record but the catalog's and the stock item's. */
  name: string;
  /** The catalog's and the stock item's name, first in lists sorted by name. */
  first: string;
  branchId: string;
  /** The customer's and the supplier's phone numbers, unique in the shop. */
  phones: [string, string];
  debtTypes: string[];
  customer?: Record<string, unknown>;
  item?: Record<string, unknown>;
}

/**
 * A customer, a supplier, an expense, debts, a catalog entry and a stock item named so, and a
 * sale of the item to the customer's name: the newest row of the history.
 */
async function postNamedRecords(post: Post, records: NamedRecords) {
  const { name, first, branchId } = records;
  const customer = await post('/customers', {
    name,
    phone: records.phones[0],
    ...records.customer,
  });
  await post('/suppliers', { name, phone: records.phones[1] });
  await post('/expenses', {
    title: name,
    amount: 100,
    category: 'utility',
    date: '2026-12-01',
    branchId,
  });
  for (const type of records.debtTypes) {
    await post('/debts', {
      type,
      partyName: name,
      amount: 100,
      dateIncurred: '2026-12-01',
      dueDate: '2027-01-01',
    });
  }
  await post('/catalog', { name: first, price: 100, type: 'product' });
  const item = await post('/inventory', {
    name: first,
    branchId,
    quantityInPiece: 10,
    sellingPricePerPiece: 100,
    ...records.item,
  });
  await post(
    '/sales',
    counterSale({
      items: [
        { itemId: item._id, quantity: 1, packageType: 'piece', sellingPrice: 100, discount: 0 },
      ],
      branchId,
      customerName: name,
    }),
  );
  return { customer, item };
}

/** Where the row holding the long text lies against its list's pane. */
function measureLongRow(panel: string, text: string) {
  const root = document.getElementById(panel)!;
  const cell = [...root.querySelectorAll('.data-table td')].find((td) =>
    td.textContent?.includes(text),
  );
  if (!cell) return null;
  const row = cell.closest('tr')!;
  const table = row.closest('table')!;
  let pane: Element = table;
  while (pane.parentElement && !/auto|scroll/.test(getComputedStyle(pane).overflowX)) {
    pane = pane.parentElement;
  }
  const box = pane.getBoundingClientRect();
  const last = row.lastElementChild!.getBoundingClientRect();
  const others = [...table.querySelectorAll('tbody tr')].filter((r) => r !== row);
  const width = table.scrollWidth;
  (row as HTMLElement).style.display = 'none';
  const widthWithout = table.scrollWidth;
  (row as HTMLElement).style.display = '';
  return {
    cellWidth: Math.round(cell.getBoundingClientRect().width),
    rowHeight: Math.round(row.getBoundingClientRect().height),
    otherRowHeight: Math.round(others[0]?.getBoundingClientRect().height ?? 0),
    controlsInView: last.left >= box.left - 0.5 && last.right <= box.right + 0.5,
    widenedBy: Math.round(width - widthWithout),
  };
}

/** Where the card holding the long text lies against its list's pane and the other cards. */
function measureLongCard(panel: string, text: string, cards: string) {
  const all = [...document.getElementById(panel)!.querySelectorAll(cards)];
  const card = all.find((c) => c.textContent?.includes(text));
  if (!card) return null;
  const pane = card.closest('.fashion-scroll')!.getBoundingClientRect();
  const inPane = (r: DOMRect) => r.left >= pane.left - 0.5 && r.right <= pane.right + 0.5;
  const select = card.querySelector('select');
  const name = card.querySelector('.fashion-card-name');
  return {
    nameLines: name
      ? Math.round(
          name.getBoundingClientRect().height / parseFloat(getComputedStyle(name).lineHeight),
        )
      : undefined,
    height: Math.round(card.getBoundingClientRect().height),
    tallestOther: Math.round(
      Math.max(...all.filter((c) => c !== card).map((c) => c.getBoundingClientRect().height)),
    ),
    inPane: inPane(card.getBoundingClientRect()),
    controlsInView: !select || inPane(select.getBoundingClientRect()),
  };
}

/**
 * The open receipt on screen, and laid out as the print rules lay it out on the 80 mm roll
 * (its on-screen parts left out): how far anything runs past its edge, and how high it is.
 */
function measureReceipt() {
  const card = document.querySelector<HTMLElement>('.receipt-modal-content')!;
  const names = [...card.querySelectorAll('.receipt-name')].map((name) =>
    Math.round(name.getBoundingClientRect().height),
  );
  const paper = card.cloneNode(true) as HTMLElement;
  paper.querySelectorAll('.no-print').forEach((node) => node.remove());
  Object.assign(paper.style, {
    position: 'absolute',
    top: '0',
    left: '-10000px',
    boxSizing: 'border-box',
    width: '80mm',
    maxWidth: 'none',
    maxHeight: 'none',
    padding: '4mm',
    overflow: 'visible',
  });
  document.body.append(paper);
  const overhang = (root: HTMLElement) => {
    const right = root.getBoundingClientRect().right;
    return Math.max(
      root.scrollWidth - root.clientWidth,
      ...[...root.querySelectorAll('*')].map((el) => el.getBoundingClientRect().right - right),
    );
  };
  const printed = {
    overhang: Math.round(overhang(paper)),
    heightMm: Math.round((paper.getBoundingClientRect().height * 25.4) / 96),
  };
  paper.remove();
  return { names, screenOverhang: Math.round(overhang(card)), printed };
}

async function openReceiptOf(app: AppSession, panel: string) {
  await app.execute(
    `const row = [...document.querySelectorAll('#' + arguments[0] + ' .data-table tbody tr')]
       .find((tr) => tr.textContent.includes(arguments[1]));
     [...row.querySelectorAll('button')].find((b) => b.textContent === 'View / Print').click();`,
    panel,
    long.slice(0, 100),
  );
  await app.waitFor('.receipt-modal-content');
}

describe('a name of 5,000 characters without a space', () => {
  const shared = sharedApp();

  it('is cut inside its column in each list, with the row controls in view', async () => {
    const { owner, branch } = await demoOwner(standIn.control);
    const post = await asOwner(owner);
    await postNamedRecords(post, {
      name: long,
      first: longFirst,
      branchId: branch._id,
      phones: ['08000000001', '08000000002'],
      debtTypes: ['PAYABLE'],
    });
    const texts: Record<string, string> = {
      catalog_management: longFirst,
      inventory_main: longFirst,
    };
    const tabs: Tab[] = [
      'customers',
      'suppliers',
      'expenses',
      'creditors',
      'catalog_management',
      'inventory_main',
      'sales_history',
    ].map((id) => ({ id, title: id }));

    const app = await shared();
    const seen: Record<string, unknown> = {};
    await storeTabs(app, tabs, standIn.control);
    await signIn(app, owner);
    for (const tab of tabs) {
      await showScreen(app, tab);
      await waitForLoaded(app, tab);
      seen[tab.id] = await app.execute(
        `const __name = (f) => f; return (${measureLongRow.toString()})(arguments[0], arguments[1]);`,
        panelId(tab),
        (texts[tab.id] ?? long).slice(0, 100),
      );
    }
    await openReceiptOf(app, panelId({ id: 'sales_history', title: '' }));
    seen.receipt = await app.execute(
      `const __name = (f) => f; return (${measureReceipt.toString()})();`,
    );
    await app.execute(
      `[...document.querySelectorAll('.receipt-modal-content button')]
         .find((b) => b.textContent === 'Close').click();`,
    );
    await app.click(await app.findElement('.nav-logout'));
    await app.waitFor('#email');
    for (const tab of tabs) {
      const row = seen[tab.id] as ReturnType<typeof measureLongRow>;
      expect(row, tab.id).not.toBeNull();
      expect(row!.cellWidth, `${tab.id}: the long cell's width`).toBeLessThanOrEqual(300);
      expect(row!.rowHeight, `${tab.id}: no taller than the others`).toBeLessThanOrEqual(
        row!.otherRowHeight,
      );
      expect(row!.controlsInView, `${tab.id}: the row's controls in view`).toBe(true);
      expect(
        row!.widenedBy,
        `${tab.id}: how much wider the row makes the table`,
      ).toBeLessThanOrEqual(300);
    }
    // The receipt cuts the customer's and the item's names to two lines, on screen and on the
    // roll, where it stays inside the paper and a receipt's length.
    const receipt = seen.receipt as ReturnType<typeof measureReceipt>;
    expect(receipt.names).toHaveLength(2);
    for (const height of receipt.names) expect(height).toBeLessThanOrEqual(2 * 20);
    expect(receipt.screenOverhang).toBeLessThanOrEqual(0);
    expect(receipt.printed.overhang).toBeLessThanOrEqual(0);
    expect(receipt.printed.heightMm).toBeLessThan(200);
  });

  it('keeps to its column in the fashion stock, the orders board and on the counter', async () => {
    const { fashion } = await standIn.control.demo();
    const post = await asOwner(fashion);
    await post('/fashion/inventory', {
      name: long,
      category: 'fabric',
      unit: 'yards',
      quantity: 3,
      buyingPrice: 100,
      sellingPrice: 200,
    });
    await post('/fashion/orders', { customerName: long, totalAmount: 1000 });
    const tabs: Tab[] = ['fashion_inventory', 'fashion_orders', 'fashion_pos'].map((id) => ({
      id,
      title: id,
    }));

    const app = await shared();
    const seen: Record<string, unknown> = {};
    await storeTabs(app, tabs, standIn.control);
    await signIn(app, fashion);
    for (const tab of tabs) {
      await showScreen(app, tab);
      await waitForLoaded(app, tab);
      const measured =
        tab.id === 'fashion_inventory'
          ? measureLongRow.toString()
          : `(panel, text) => (${measureLongCard.toString()})(panel, text, '${
              tab.id === 'fashion_orders' ? '.fashion-order' : '.fashion-card'
            }')`;
      seen[tab.id] = await app.execute(
        `const __name = (f) => f; return (${measured})(arguments[0], arguments[1]);`,
        panelId(tab),
        long.slice(0, 100),
      );
    }
    await app.click(await app.findElement('.nav-logout'));
    await app.waitFor('#email');
    const row = seen.fashion_inventory as ReturnType<typeof measureLongRow>;
    expect(row, 'fashion_inventory').not.toBeNull();
    expect(row!.rowHeight, 'fashion_inventory: no taller than the others').toBeLessThanOrEqual(
      row!.otherRowHeight,
    );
    expect(row!.widenedBy, 'fashion_inventory: how much wider the row makes the table').toBe(0);
    const order = seen.fashion_orders as ReturnType<typeof measureLongCard>;
    const item = seen.fashion_pos as ReturnType<typeof measureLongCard>;
    expect(order, 'fashion_orders').not.toBeNull();
    expect(item, 'fashion_pos').not.toBeNull();
    expect(order!.height, 'fashion_orders: no taller than the others').toBeLessThanOrEqual(
      order!.tallestOther,
    );
    expect(item!.nameLines, 'fashion_pos: the lines of the name').toBe(2);
    for (const [id, card] of [
      ['fashion_orders', order],
      ['fashion_pos', item],
    ] as const) {
      expect(card!.inPane, `${id}: inside its pane`).toBe(true);
      expect(card!.controlsInView, `${id}: its controls in view`).toBe(true);
    }
  });

  it('keeps every screen of the shop inside its page', async () => {
    // Names of their own: the records of the tests above may stand beside them.
    const wide = 'M'.repeat(5000);
    const wideFirst = 'B'.repeat(5000);
    const { owner } = await standIn.control.demo();
    const post = await asOwner(owner);
    const branch = await post('/branches', {
      branchName: wide,
      location: wide,
      address: wide,
      email: '',
      phone: '',
    });
    const category = await post('/categories/business', { name: wide, description: wide });
    const { customer, item } = await postNamedRecords(post, {
      name: wide,
      first: wideFirst,
      branchId: branch._id,
      phones: ['08000000011', '08000000012'],
      debtTypes: ['PAYABLE', 'RECEIVABLE'],
      customer: { address: wide },
      item: { category: category._id, batchNumber: wide, expiryDate: '2027-01-01' },
    });
    const tabs: Tab[] = [
      ...(await shopTabs(standIn.control, owner.email)),
      { id: `branch_detail:${branch._id}`, title: 'Branch', params: { branchId: branch._id } },
      {
        id: `customer_detail:${customer._id}`,
        title: 'Customer',
        params: { customerId: customer._id },
      },
      { id: `item_detail:${item._id}`, title: 'Item', params: { itemId: item._id } },
    ];

    const app = await shared();
    const faults: string[] = [];
    await storeTabs(app, tabs, standIn.control);
    await signIn(app, owner);
    for (const tab of tabs) {
      await showScreen(app, tab);
      await waitForLoaded(app, tab);
      for (const [width, height] of [
        [800, 600],
        [1280, 800],
      ] as const) {
        await resizeWindow(app, width, height);
        const folder = `e2e/artifacts/desktop-long-text/${width}x${height}`;
        mkdirSync(folder, { recursive: true });
        writeFileSync(`${folder}/${tab.id.replace(/:/g, '-')}.png`, await app.screenshot());
        const look = await measureLayout(app, panelId(tab), {});
        faults.push(...look.problems.map((fault) => `${tab.id} ${width}x${height}: ${fault}`));
      }
    }
    await app.click(await app.findElement('.nav-logout'));
    await app.waitFor('#email');
    expect(faults).toEqual([]);
  }, 1_200_000);
});
