import { execFileSync } from 'node:child_process';

import type { Page } from '@playwright/test';

import type { ServiceControl } from '../service/control-client';
import { counterSale } from '../service/counter-sale';

import { expect, test } from './fixtures';
import {
  apiHeaders,
  businessStored,
  holdAnswers,
  openFromRail,
  requestsEnded,
  screenshotsInBothThemes,
  signInAsDemo,
} from './workspace';

// The counter screen against the stand-in: scans, units, discounts, split payment, the receipt on
// 80 mm paper, parked carts, and a checkout while the service cannot be reached.

test.use({ viewport: { width: 1280, height: 800 } });

const artifacts = 'e2e/artifacts/pos';

interface StockRecord {
  _id: string;
  name: string;
  barcode: string | null;
  branchId: string;
  quantityInCarton: number;
  quantityInPiece: number;
  totalQuantity: number;
}

interface SaleRecord {
  _id: string;
  invoiceNo: string;
  totalAmount: number;
  globalDiscount: number;
  paymentMethod: string;
  isSplitPayment: boolean;
  splitPayment: { cash: number; bank: number } | null;
  items: { itemId: string; packageType: string; quantity: number; sellingPrice: number }[];
}

async function stockItem(control: ServiceControl, name: string): Promise<StockRecord> {
  const item = (await control.data<StockRecord>('items')).find((entry) => entry.name === name);
  if (!item) throw new Error(`the demo shop has no ${name}`);
  return item;
}

async function openCounter(page: Page, control: ServiceControl) {
  await signInAsDemo(page, control);
  await page.getByRole('button', { name: '+ Sale' }).click();
  await expect(page.getByRole('heading', { name: 'Point of Sale' })).toBeVisible();
  await expect(page.locator('.pos-product-card').first()).toBeVisible();
}

/** Types like a scanner: the code at once, then Enter. */
async function scan(page: Page, code: string) {
  const field = page.getByRole('textbox', { name: 'Scan or enter barcode' });
  await field.pressSequentially(code);
  await field.press('Enter');
}

const cart = (page: Page) => page.getByRole('region', { name: 'Cart' });
const quantityOf = (page: Page, name: string, unit: string) =>
  cart(page).getByRole('textbox', { name: `Quantity of ${name} (${unit})` });
const receipt = (page: Page) => page.getByRole('dialog', { name: 'Receipt' });
const dialogButton = (page: Page, dialog: string, button: string) =>
  page.getByRole('dialog', { name: dialog }).getByRole('button', { name: button });
const receiptRow = (page: Page, label: string) =>
  receipt(page).getByText(label, { exact: true }).locator('..');

async function setQuantity(page: Page, name: string, unit: string, quantity: string) {
  const field = quantityOf(page, name, unit);
  await field.fill(quantity);
  await field.press('Enter');
}

/** Pages and page size of a PDF, as poppler reads them. */
function pdfPages(path: string) {
  const info = execFileSync('pdfinfo', [path]).toString();
  const size = /Page size:\s+([\d.]+) x ([\d.]+) pts/.exec(info);
  const toMm = (points: string | undefined) => (Number(points) / 72) * 25.4;
  return {
    pages: Number(/Pages:\s+(\d+)/.exec(info)?.[1]),
    widthMm: toMm(size?.[1]),
    heightMm: toMm(size?.[2]),
  };
}

/** The receipt card's height under the print rules, on a page as wide as the roll. */
async function printedCardHeightMm(page: Page) {
  return page.evaluate(
    () =>
      ((document.querySelector('.receipt-modal-content')?.getBoundingClientRect().height ?? 0) *
        25.4) /
      96,
  );
}

/** Per line of the receipt, the room between the unit price's text and the line total's. */
function amountGaps(page: Page) {
  return page.evaluate(() =>
    [...document.querySelectorAll('.printable-receipt tbody tr')].map((row) => {
      const textBox = (cell: Element | undefined) => {
        const range = document.createRange();
        if (cell) range.selectNodeContents(cell);
        return range.getBoundingClientRect();
      };
      const [, , unit, total] = row.children;
      return textBox(total).left - textBox(unit).right;
    }),
  );
}

async function addFromGrid(page: Page, name: string, unitButton: string) {
  await page.getByRole('searchbox', { name: 'Search products' }).fill(name);
  const card = page.locator('.pos-product-card', { hasText: name });
  await expect(page.locator('.pos-product-card')).toHaveCount(1);
  await card.getByRole('button', { name: unitButton }).click();
}

/** The demo shop's two scannable items, as the service holds them now. */
async function scannableStock(control: ServiceControl) {
  const milk = await stockItem(control, 'Evaporated Milk Tin 160g');
  const butter = await stockItem(control, 'Salted Butter 250g');
  expect(milk.barcode && butter.barcode).toBeTruthy();
  return { milk, butter };
}

/**
 * Opens the counter and scans in a cart of butter by the piece and milk in cartons and pieces,
 * set to 1.4 cartons and 3 pieces of milk, less a global discount of ₦500.5.
 */
async function ringUpMilkAndButter(page: Page, control: ServiceControl) {
  const stock = await scannableStock(control);
  const { milk, butter } = stock;
  await openCounter(page, control);
  await scan(page, butter.barcode ?? '');
  await expect(quantityOf(page, butter.name, 'piece')).toBeVisible();
  await scan(page, milk.barcode ?? '');
  // The unit buttons to press are those the scan's answer left on the grid.
  await expect(page.locator('.pos-product-card')).toHaveCount(1);
  const milkCard = page.locator('.pos-product-card', { hasText: milk.name });
  await milkCard.getByRole('button', { name: 'Carton: ₦27,600' }).click();
  await milkCard.getByRole('button', { name: 'Piece: ₦600' }).click();
  await setQuantity(page, milk.name, 'carton', '1.4');
  await setQuantity(page, milk.name, 'piece', '3');
  await page.getByRole('button', { name: /Subtotal/ }).click();
  await page.getByRole('spinbutton', { name: 'Global Discount' }).fill('500.5');
  return stock;
}

/** Chooses to pay part in cash and part by bank, and checks out. */
async function checkOutSplit(page: Page, cash: string, bank: string) {
  await page.getByRole('button', { name: 'SPLIT' }).click();
  await page.getByRole('spinbutton', { name: 'Cash' }).fill(cash);
  await page.getByRole('spinbutton', { name: 'Bank' }).fill(bank);
  await page.getByRole('button', { name: 'CHECKOUT & PRINT' }).click();
}

test('a scan adds the item, asks which unit of an item sold in several, and names a code that matches nothing', async ({
  page,
  control,
}) => {
  const { milk, butter } = await scannableStock(control);
  await openCounter(page, control);

  // Two scans back to back: the second arrives while the first lookup is on its way. The first
  // one's toast is looked for meanwhile: it lasts four seconds, and on a busy machine typing the
  // second code can take longer.
  await scan(page, butter.barcode ?? '');
  const butterAdded = expect(page.getByText('Added Salted Butter 250g')).toBeVisible();
  await scan(page, milk.barcode ?? '');
  await butterAdded;
  await expect(
    page.getByText('Evaporated Milk Tin 160g has multiple units — pick one below.'),
  ).toBeVisible();
  await expect(page.locator('.pos-product-card')).toHaveCount(1);
  await expect(quantityOf(page, butter.name, 'piece')).toHaveValue('1');

  await scan(page, '0000000000000');
  await expect(page.getByText('No item found for barcode "0000000000000".')).toBeVisible();
});

test('a carton quantity rounds to the half carton, and the global discount comes off the subtotal', async ({
  page,
  control,
}) => {
  const { milk, butter } = await ringUpMilkAndButter(page, control);
  await expect(quantityOf(page, milk.name, 'carton')).toHaveValue('1.50');
  await expect(quantityOf(page, butter.name, 'piece')).toHaveValue('1');
  await expect(page.getByRole('button', { name: /Subtotal/ })).toContainText('₦46,000');
  await expect(page.getByTestId('pos-total')).toHaveText('₦45,499.5');
});

test('a split payment must add up to the total; the sale is stored as sent and its units leave stock', async ({
  page,
  control,
}) => {
  const { milk, butter } = await ringUpMilkAndButter(page, control);
  await checkOutSplit(page, '20000', '25000');
  await expect(
    page.getByText('Split amounts (₦45,000) must add up to the total (₦45,499.5).'),
  ).toBeVisible();
  await page.getByRole('spinbutton', { name: 'Bank' }).fill('25499.5');
  await page.screenshot({ path: `${artifacts}/counter-split.png` });
  await page.getByRole('button', { name: 'CHECKOUT & PRINT' }).click();

  await expect(page.getByText('Sale completed.')).toBeVisible();
  await expect(receipt(page)).toBeVisible();
  await expect(receiptRow(page, 'TOTAL')).toContainText('₦45,499.5');
  await expect(receiptRow(page, 'Total Discount')).toContainText('-₦500.5');
  await expect(receipt(page).getByText('Paid via bank')).toBeVisible();
  await expect(receipt(page).getByText('Cash: ₦20,000')).toBeVisible();
  await expect(receipt(page).getByText('Bank: ₦25,499.5')).toBeVisible();
  await expect(receipt(page).getByText('ADEBAYO', { exact: false }).first()).toBeVisible();
  await expect(cart(page).getByText('CART EMPTY')).toBeVisible();
  await page.screenshot({ path: `${artifacts}/receipt-screen.png` });

  // The stand-in recorded the sale as sent and took the units out of stock.
  const sales = await control.data<SaleRecord>('sales');
  const sale = sales.find((entry) => entry.totalAmount === 45499.5);
  expect(sale).toMatchObject({
    globalDiscount: 500.5,
    paymentMethod: 'bank',
    isSplitPayment: true,
    splitPayment: { cash: 20000, bank: 25499.5 },
  });
  expect(sale?.items.map((line) => [line.packageType, line.quantity, line.sellingPrice])).toEqual([
    ['piece', 1, 2800],
    ['carton', 1.5, 27600],
    ['piece', 3, 600],
  ]);
  await expect(receipt(page).getByText(sale?.invoiceNo ?? '?')).toBeVisible();
  const milkAfter = await stockItem(control, milk.name);
  const butterAfter = await stockItem(control, butter.name);
  expect(milkAfter.totalQuantity).toBe(milk.totalQuantity - 1.5 * 48 - 3);
  expect(butterAfter.totalQuantity).toBe(butter.totalQuantity - 1);
});

test('the receipt prints alone on one 80 mm page as tall as it is, its amount columns apart', async ({
  page,
  control,
}) => {
  await ringUpMilkAndButter(page, control);
  await checkOutSplit(page, '20000', '25499.5');
  await expect(receipt(page).getByText('Bank: ₦25,499.5')).toBeVisible();

  // On paper: 80 mm wide, the receipt card alone.
  // The printed page is the layout's whole width: 80 mm is 302 CSS pixels.
  await page.setViewportSize({ width: 302, height: 1000 });
  await page.emulateMedia({ media: 'print' });
  const printed = await page.evaluate(() => {
    const card = document.querySelector('.receipt-modal-content');
    const body = document.querySelector('.printable-receipt');
    const visible = [...document.querySelectorAll('body *')].filter((node) => {
      const box = node.getBoundingClientRect();
      return box.width > 0 && box.height > 0 && getComputedStyle(node).visibility === 'visible';
    });
    return {
      cardWidth: card?.getBoundingClientRect().width ?? 0,
      overflow: body ? body.scrollWidth - body.clientWidth : -1,
      pageOverflow: document.documentElement.scrollWidth - 302,
      strays: visible.filter((node) => !card?.contains(node) && !node.contains(card)).length,
      buttons: [...(card?.querySelectorAll('button') ?? [])].filter(
        (button) => button.getBoundingClientRect().width > 0,
      ).length,
    };
  });
  expect(printed.cardWidth).toBeLessThanOrEqual(303);
  expect(printed.overflow).toBe(0);
  expect(printed.pageOverflow).toBeLessThanOrEqual(0);
  expect(printed.strays).toBe(0);
  expect(printed.buttons).toBe(0);
  // The amount columns keep apart, however long the figures.
  expect(Math.min(...(await amountGaps(page)))).toBeGreaterThanOrEqual(6);
  const cardHeightMm = await printedCardHeightMm(page);

  // Printed by Chromium, with the page size the page asks for: one page, 80 mm wide and as
  // tall as the receipt, not a long page mostly blank.
  const pdfPath = `${artifacts}/receipt.pdf`;
  await page.emulateMedia({ media: null });
  await page.pdf({ path: pdfPath, preferCSSPageSize: true, printBackground: true });
  const pdf = pdfPages(pdfPath);
  expect(pdf.pages).toBe(1);
  expect(pdf.widthMm).toBeCloseTo(80, 0);
  expect(pdf.heightMm).toBeGreaterThanOrEqual(cardHeightMm);
  expect(pdf.heightMm).toBeLessThanOrEqual(cardHeightMm + 3);
  execFileSync('pdftoppm', ['-png', '-r', '96', '-singlefile', pdfPath, `${artifacts}/receipt`]);
});

test('a receipt of names without a space prints on one 80 mm page, each name cut to two lines', async ({
  page,
  control,
  request,
  service,
}) => {
  const { owner } = await control.demo();
  const headers = await apiHeaders(request, service.apiUrl, owner);
  const butter = await stockItem(control, 'Salted Butter 250g');
  const long = 'W'.repeat(5000);
  const created = await request.post(`${service.apiUrl}/inventory`, {
    headers,
    data: { name: long, branchId: butter.branchId, quantityInPiece: 10, sellingPricePerPiece: 100 },
  });
  expect(created.status()).toBe(201);
  const item = (await created.json()) as { _id: string };
  const sold = await request.post(`${service.apiUrl}/sales`, {
    headers,
    data: counterSale({
      items: [
        { itemId: item._id, quantity: 1, packageType: 'piece', sellingPrice: 100, discount: 0 },
      ],
      branchId: butter.branchId,
      customerName: long,
    }),
  });
  expect(sold.status()).toBe(201);

  await signInAsDemo(page, control);
  await openFromRail(page, 'Sales History');
  await page
    .getByRole('tabpanel')
    .getByRole('row')
    .filter({ hasText: long.slice(0, 50) })
    .getByRole('button', { name: 'View / Print' })
    .click();
  await expect(receipt(page)).toBeVisible();

  await page.setViewportSize({ width: 302, height: 1000 });
  await page.emulateMedia({ media: 'print' });
  const printed = await page.evaluate(() => {
    const body = document.querySelector('.printable-receipt')!;
    const right = body.getBoundingClientRect().right;
    return {
      overhang: Math.max(
        body.scrollWidth - body.clientWidth,
        ...[...body.querySelectorAll('*')].map((el) => el.getBoundingClientRect().right - right),
      ),
      names: [...body.querySelectorAll('.receipt-name')].map((name) => ({
        lines: Math.round(
          name.getBoundingClientRect().height / parseFloat(getComputedStyle(name).lineHeight),
        ),
      })),
    };
  });
  expect(printed.overhang).toBeLessThanOrEqual(0);
  expect(printed.names).toEqual([{ lines: 2 }, { lines: 2 }]);
  const cardHeightMm = await printedCardHeightMm(page);

  const pdfPath = `${artifacts}/receipt-long-names.pdf`;
  await page.emulateMedia({ media: null });
  await page.pdf({ path: pdfPath, preferCSSPageSize: true, printBackground: true });
  const pdf = pdfPages(pdfPath);
  expect(pdf.pages).toBe(1);
  expect(pdf.widthMm).toBeCloseTo(80, 0);
  expect(pdf.heightMm).toBeLessThanOrEqual(cardHeightMm + 3);
  expect(pdf.heightMm).toBeLessThan(200);
  execFileSync('pdftoppm', [
    '-png',
    '-r',
    '96',
    '-singlefile',
    pdfPath,
    `${artifacts}/receipt-long-names`,
  ]);
});

test('parks a cart, resumes it and checks it out, leaving no draft behind', async ({
  page,
  control,
}) => {
  await openCounter(page, control);
  await addFromGrid(page, 'Salted Butter 250g', 'Piece: ₦2,800');
  await addFromGrid(page, 'Groundnut Paste', 'Piece: ₦1,600');
  await page.getByRole('button', { name: 'Save as Draft' }).click();
  await expect(page.getByText('Saved as draft.')).toBeVisible();
  await expect(cart(page).getByText('CART EMPTY')).toBeVisible();
  await expect(page.getByRole('button', { name: 'Drafts (1)' })).toBeVisible();

  await page.getByRole('button', { name: 'Drafts (1)' }).click();
  const dialog = page.getByRole('dialog', { name: 'Saved Drafts' });
  await expect(dialog.getByText('Walk-in — 2 items')).toBeVisible();
  await expect(dialog.getByText('₦4,400')).toBeVisible();
  await dialog.getByRole('button', { name: 'Continue' }).click();
  await expect(page.getByText('Draft loaded into cart.')).toBeVisible();
  await expect(quantityOf(page, 'Salted Butter 250g', 'piece')).toHaveValue('1');
  // Still parked until the sale is recorded: a closed tab would lose nothing.
  await expect(page.getByRole('button', { name: 'Drafts (1)' })).toBeVisible();

  const before = (await control.data<SaleRecord>('sales')).length;
  await page.getByRole('button', { name: 'CHECKOUT & PRINT' }).click();
  await expect(receipt(page)).toBeVisible();
  await expect(receiptRow(page, 'TOTAL')).toContainText('₦4,400');
  await expect(page.getByRole('button', { name: 'Drafts', exact: true })).toBeVisible();
  expect(await businessStored(page, 'norvane-pos-drafts')).toContain('"drafts":[]');
  expect((await control.data<SaleRecord>('sales')).length).toBe(before + 1);
});

test('checks out while the service is unreachable and posts the sale exactly once when it returns', async ({
  page,
  control,
}) => {
  await openCounter(page, control);
  await addFromGrid(page, 'Salted Butter 250g', 'Piece: ₦2,800');
  await setQuantity(page, 'Salted Butter 250g', 'piece', '2');
  await page.getByRole('button', { name: /Subtotal/ }).click();
  await page.getByRole('spinbutton', { name: 'Global Discount' }).fill('100');
  const butter = await stockItem(control, 'Salted Butter 250g');
  const salesBefore = (await control.data<SaleRecord>('sales')).length;

  await control.offline('refuse');
  await page.getByRole('button', { name: 'CHECKOUT & PRINT' }).click();
  // The toast first: it is up for four seconds only.
  await expect(
    page.getByText('No connection — sale saved and will sync automatically.'),
  ).toBeVisible();
  await expect(page.getByText('Sale completed.')).toHaveCount(0);
  await expect(receipt(page)).toBeVisible();
  await expect(
    receipt(page).getByText('⚠ PENDING SYNC — will upload once back online'),
  ).toBeVisible();
  await expect(receipt(page).getByText(/^PENDING-\d+$/)).toBeVisible();
  await expect(receiptRow(page, 'TOTAL')).toContainText('₦5,500');
  await expect(cart(page).getByText('CART EMPTY')).toBeVisible();
  await page.screenshot({ path: `${artifacts}/receipt-pending.png` });

  // On paper the long pending number and the date both stay inside the receipt.
  await page.setViewportSize({ width: 302, height: 1000 });
  await page.emulateMedia({ media: 'print' });
  const overhang = await page.evaluate(() => {
    const body = document.querySelector('.printable-receipt');
    const inside = body?.getBoundingClientRect().right ?? 0;
    const date = [...(body?.querySelectorAll('div') ?? [])].find(
      (node) => node.textContent === 'Date',
    );
    const number = [...(body?.querySelectorAll('div') ?? [])].find((node) =>
      /^PENDING-\d+$/.test(node.textContent ?? ''),
    );
    return Math.max(
      (date?.parentElement?.getBoundingClientRect().right ?? Infinity) - inside,
      (number?.getBoundingClientRect().right ?? Infinity) - inside,
      (body?.scrollWidth ?? Infinity) - (body?.clientWidth ?? 0),
    );
  });
  expect(overhang).toBeLessThanOrEqual(0);
  await page.emulateMedia({ media: 'screen' });
  await page.setViewportSize({ width: 1280, height: 800 });
  await expect(page.getByText(/^1 Pending Sync/)).toBeVisible();

  await control.online();
  await control.clearRequests();
  // The web view reports the connection back; a second report must not post it again.
  await page.evaluate(() => window.dispatchEvent(new Event('online')));
  await expect(page.getByText('Pending sales synced.')).toBeVisible();
  await page.evaluate(() => window.dispatchEvent(new Event('online')));
  await expect(page.getByText('0 Pending Syncs')).toBeVisible();
  await requestsEnded(page);

  const posts = await control.requests({ method: 'POST', path: '/api/v1/sales' });
  expect(posts).toHaveLength(1);
  expect(posts[0]?.body).toMatchObject({
    items: [{ itemId: butter._id, quantity: 2, packageType: 'piece', sellingPrice: 2800 }],
    globalDiscount: 100,
    paymentMethod: 'cash',
  });
  const sales = await control.data<SaleRecord>('sales');
  expect(sales).toHaveLength(salesBefore + 1);
  expect(sales.filter((sale) => sale.totalAmount === 5500)).toHaveLength(1);
  expect((await stockItem(control, butter.name)).totalQuantity).toBe(butter.totalQuantity - 2);
});

test('the counter, its dialogs and the receipt, at both window sizes in both themes', async ({
  page,
  control,
}) => {
  // Every screen in two themes at two sizes: slow by nature, and slower on a loaded machine.
  test.slow();
  await openCounter(page, control);
  await addFromGrid(page, 'Baby Diapers Medium (40)', 'Piece: ₦10,800');
  await addFromGrid(page, 'Parboiled Rice 5kg', 'Piece: ₦9,500');
  await setQuantity(page, 'Parboiled Rice 5kg', 'piece', '1250.75');
  await addFromGrid(page, 'Salted Butter 250g', 'Piece: ₦2,800');
  await page.getByRole('searchbox', { name: 'Search products' }).fill('');
  await expect(page.locator('.pos-product-card').nth(5)).toBeVisible();

  const shoot = (name: string) => screenshotsInBothThemes(page, `${artifacts}/${name}`);

  await shoot('counter');
  await page.getByRole('button', { name: 'Save as Draft' }).click();
  await page.getByRole('button', { name: /Subtotal/ }).click();
  await page.getByRole('button', { name: 'Select Customer' }).click();
  await page.getByRole('textbox', { name: 'Search customer by name or phone' }).fill('a');
  await expect(
    page.getByRole('listbox', { name: 'Customers' }).getByRole('option').first(),
  ).toBeVisible();
  await shoot('customer-lookup');
  await page.getByRole('button', { name: 'Add New Customer' }).click();
  await shoot('customer-form');
  await dialogButton(page, 'Add New Customer', 'Cancel').click();

  await page.getByRole('button', { name: 'Drafts (1)' }).click();
  const drafts = page.getByRole('dialog', { name: 'Saved Drafts' });
  await shoot('drafts');
  await drafts.getByRole('button', { name: 'Delete' }).click();
  await shoot('drafts-delete');
  await dialogButton(page, 'Delete draft', 'Cancel').click();
  await drafts.getByRole('button', { name: 'Continue' }).click();
  await setQuantity(page, 'Parboiled Rice 5kg', 'piece', '2');
  await page.getByRole('button', { name: 'CHECKOUT & PRINT' }).click();
  await expect(receipt(page)).toBeVisible();
  await shoot('receipt');
});

test.describe('in the desktop window', () => {
  test.use({ viewport: { width: 800, height: 600 } });

  const sales = (control: ServiceControl) =>
    control.requests({ method: 'POST', path: '/api/v1/sales' });
  const parked = async (page: Page) => (await businessStored(page, 'norvane-pos-drafts')) ?? '';

  test('a checkout the service is slow to answer is one sale: the cart is locked meanwhile', async ({
    page,
    control,
    service,
  }) => {
    const butter = await stockItem(control, 'Salted Butter 250g');
    const messages: string[] = [];
    page.on('dialog', (dialog) => {
      messages.push(dialog.message());
      void dialog.accept();
    });
    await openCounter(page, control);
    await addFromGrid(page, 'Groundnut Paste', 'Piece: ₦1,600');
    await control.clearRequests();
    // The service takes the sale at once; its answer reaches the page only once everything below
    // has been tried meanwhile, however long that takes on a busy machine.
    const answerSale = await holdAnswers(page, service.url, 'POST', '/api/v1/sales');

    await page.getByRole('button', { name: 'CHECKOUT & PRINT' }).click();
    await expect(page.getByRole('button', { name: 'PROCESSING…' })).toBeDisabled();
    await expect.poll(async () => (await sales(control)).length).toBe(1);
    for (const name of ['Save as Draft', 'New Transaction', 'Drafts', /^Increase/, /^Remove/]) {
      await expect(cart(page).getByRole('button', { name })).toBeDisabled();
    }
    await expect(page.locator('.pos-unit-btn').first()).toBeDisabled();
    // The ribbon's New Sale does not clear a cart on its way to the service.
    await page.getByRole('button', { name: 'New Sale' }).click();
    // A scan meanwhile waits for the sale and starts the next cart.
    await scan(page, butter.barcode ?? '');
    await expect(receipt(page)).toHaveCount(0);
    answerSale();

    await expect(receipt(page)).toBeVisible();
    await expect(receiptRow(page, 'TOTAL')).toContainText('₦1,600');
    await receipt(page).getByRole('button', { name: 'Close' }).click();
    await expect(quantityOf(page, butter.name, 'piece')).toHaveValue('1');
    await expect(cart(page).getByText('1 Line(s)')).toBeVisible();
    expect(messages).toEqual([]);
    expect(await sales(control)).toHaveLength(1);
    expect(await parked(page)).not.toContain('Groundnut');
    await expect(cart(page).getByRole('button', { name: 'Drafts', exact: true })).toBeVisible();

    await page.getByRole('button', { name: 'New Sale' }).click();
    await expect(cart(page).getByText('CART EMPTY')).toBeVisible();
    expect(messages).toEqual(['Cart cleared for a new sale.']);
  });

  test('a session that expires at checkout parks the cart and says why on the sign-in card', async ({
    page,
    control,
  }) => {
    await openCounter(page, control);
    await addFromGrid(page, 'Salted Butter 250g', 'Piece: ₦2,800');
    await setQuantity(page, 'Salted Butter 250g', 'piece', '2');
    const salesBefore = (await control.data('sales')).length;
    await control.expireTokens(true);

    await page.getByRole('button', { name: 'CHECKOUT & PRINT' }).click();
    await expect(page.getByText('Sign in to your POS business')).toBeVisible();
    await expect(page.getByText('Session expired — please log in again.')).toHaveCount(1);
    await expect(page.getByText('Session expired — please log in again.')).toBeInViewport();
    await page.screenshot({ path: `${artifacts}/session-expired.png` });
    expect(await parked(page)).toContain('Walk-in — 1 item');

    const { owner } = await control.demo();
    await page.getByLabel('Email').fill(owner.email);
    await page.getByLabel('Password', { exact: true }).fill(owner.password);
    await page.getByLabel('Password', { exact: true }).press('Enter');
    await page.getByRole('button', { name: 'Drafts (1)' }).click();
    await dialogButton(page, 'Saved Drafts', 'Continue').click();
    await expect(quantityOf(page, 'Salted Butter 250g', 'piece')).toHaveValue('2');
    expect(await control.data('sales')).toHaveLength(salesBefore);
  });

  test('every control of the counter is within reach and nothing covers one', async ({
    page,
    control,
  }) => {
    await openCounter(page, control);
    // Names on the cards: up to two whole lines, and the whole name in the tooltip.
    const names = await page.locator('.pos-product-name').evaluateAll((nodes) =>
      nodes.map((node) => {
        const lineHeight = parseFloat(getComputedStyle(node).lineHeight);
        const cut = node.scrollHeight > node.clientHeight + 1;
        return {
          name: node.textContent,
          shortOfTwoLines: cut && node.clientHeight < 2 * lineHeight - 1,
          tooltip: node.getAttribute('title') === node.textContent,
        };
      }),
    );
    expect(names.filter((name) => name.shortOfTwoLines || !name.tooltip)).toEqual([]);

    await addFromGrid(page, 'Salted Butter 250g', 'Piece: ₦2,800');
    await setQuantity(page, 'Salted Butter 250g', 'piece', '1250.75');
    const quantity = quantityOf(page, 'Salted Butter 250g', 'piece');
    await expect(quantity).toHaveValue('1250.75');
    expect(await quantity.evaluate((field) => field.scrollWidth <= field.clientWidth)).toBe(true);
    await setQuantity(page, 'Salted Butter 250g', 'piece', '2');

    // The customer look-up shows its rows and "Add New Customer", and the form fits its dialog.
    await page.getByRole('button', { name: /Subtotal/ }).click();
    await page.getByRole('button', { name: 'Select Customer' }).click();
    await page.getByRole('textbox', { name: 'Search customer by name or phone' }).fill('a');
    const found = page.getByRole('listbox', { name: 'Customers' });
    await expect(found.getByRole('option').first()).toBeInViewport({ ratio: 1 });
    await expect(found.getByRole('button', { name: 'Add New Customer' })).toBeInViewport({
      ratio: 1,
    });
    await found.getByRole('button', { name: 'Add New Customer' }).click();
    const form = page.getByRole('dialog', { name: 'Add New Customer' });
    await expect(form.getByRole('button', { name: 'Save Customer' })).toBeInViewport({
      ratio: 1,
    });
    expect(
      await form.evaluate(
        (dialog) =>
          dialog.scrollWidth <= dialog.clientWidth && dialog.scrollHeight <= dialog.clientHeight,
      ),
    ).toBe(true);
    await form.getByRole('button', { name: 'Cancel' }).click();
    await page.getByRole('button', { name: 'Walk-in' }).click();

    // The checkout button is in view, whole, and its right end checks out.
    const checkout = page.getByRole('button', { name: 'CHECKOUT & PRINT' });
    await expect(checkout).toBeInViewport({ ratio: 1 });
    const box = await checkout.boundingBox();
    if (!box) throw new Error('the checkout button has no box');
    await page.mouse.click(box.x + box.width - 3, box.y + box.height / 2);
    await expect(receipt(page)).toBeVisible();
    await expect(page.getByRole('button', { name: 'Add Expense' })).toHaveCount(0);

    // Nothing floats over "Print Receipt".
    const print = await receipt(page).getByRole('button', { name: 'Print Receipt' }).boundingBox();
    const toasts = await page
      .locator('.toast')
      .evaluateAll((nodes) =>
        nodes.map((node) => node.getBoundingClientRect().toJSON() as DOMRect),
      );
    expect(toasts.length).toBeGreaterThan(0);
    for (const toast of toasts) {
      const apart =
        !print ||
        toast.right <= print.x ||
        toast.left >= print.x + print.width ||
        toast.bottom <= print.y ||
        toast.top >= print.y + print.height;
      expect(apart).toBe(true);
    }
  });

  test('a checkout the service refuses says so once and keeps the cart', async ({
    page,
    control,
  }) => {
    await openCounter(page, control);
    await addFromGrid(page, 'Salted Butter 250g', 'Piece: ₦2,800');
    const refusal = 'Insufficient stock for Salted Butter 250g';
    await control.fail({
      method: 'POST',
      path: '/api/v1/sales',
      status: 422,
      body: { statusCode: 422, message: refusal, error: 'Unprocessable Entity' },
    });
    await page.getByRole('button', { name: 'CHECKOUT & PRINT' }).click();
    await expect(page.locator('.toast', { hasText: refusal })).toHaveCount(1);
    await expect(quantityOf(page, 'Salted Butter 250g', 'piece')).toHaveValue('1');
  });
});
