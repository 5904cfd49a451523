import type { Page } from '@playwright/test';

import type { ServiceControl } from '../service/control-client';
import { pdfCheck } from '../service/pdf-check';

import { expect, test } from './fixtures';
import {
  apiHeaders,
  download,
  openFromRail,
  screenshotsInBothThemes,
  signInAsDemo,
} from './workspace';

// The stock screens against the stand-in: an item added in cartons and pieces and sold at the
// counter, labels, the write-off of expired goods, and item changes made without a connection.

test.use({ viewport: { width: 1280, height: 800 } });

const artifacts = 'e2e/artifacts/stock';

interface StoredItem {
  _id: string;
  name: string;
  branchId: string;
  barcode: string | null;
  expiryDate: string | null;
  quantityInCarton: number;
  quantityInPiece: number;
  itemsPerCarton: number;
  sellingPricePerCarton: number;
  totalQuantity: number;
}

const panel = (page: Page) => page.getByRole('tabpanel');
const rowOf = (page: Page, text: string) => panel(page).getByRole('row').filter({ hasText: text });

async function openPage(page: Page, menuItem: string, heading: string) {
  await openFromRail(page, menuItem);
  await expect(panel(page).getByRole('heading', { name: heading })).toBeVisible();
}

const screenshots = (page: Page, name: string) =>
  screenshotsInBothThemes(page, `${artifacts}/${name}`);

test('every stock screen in both themes and window sizes', async ({ page, control }) => {
  // Every screen in two themes at two sizes: slow by nature, and slower on a loaded machine.
  test.slow();
  await signInAsDemo(page, control);
  await openPage(page, 'Stock List', 'Inventory');
  await expect(rowOf(page, 'Evaporated Milk Tin 160g')).toBeVisible();
  await screenshots(page, 'stock-list');
  await rowOf(page, 'Evaporated Milk Tin 160g').getByRole('button', { name: 'Edit' }).click();
  await screenshots(page, 'item-form');
  await page.getByRole('button', { name: 'Cancel' }).click();
  await rowOf(page, 'Evaporated Milk Tin 160g')
    .getByRole('button', { name: 'Adjust Stock' })
    .click();
  await screenshots(page, 'adjust-stock');
  await page.getByRole('button', { name: 'Cancel' }).click();
  await rowOf(page, 'Evaporated Milk Tin 160g').getByRole('button', { name: 'View' }).click();
  await expect(panel(page).getByText('Stock Adjustment History')).toBeVisible();
  await screenshots(page, 'item-detail');

  await openPage(page, 'Categories', 'Category Management');
  await screenshots(page, 'categories');
  await openPage(page, 'Barcode Management', 'Barcode Management');
  await screenshots(page, 'barcodes');
  await openPage(page, 'Expiry Management', 'Expiry Management');
  await expect(panel(page).getByText('Total Monitored')).toBeVisible();
  await screenshots(page, 'expiry');
  await openPage(page, 'Buying Analytics', 'Buying Analytics');
  await expect(panel(page).getByText('Total Buying Value')).toBeVisible();
  await screenshots(page, 'buying-analytics');
  await openPage(page, 'Sales Analytics', 'Sales Analytics');
  await expect(panel(page).getByText('Total Profit')).toBeVisible();
  await screenshots(page, 'sales-analytics');
});

async function stored(control: ServiceControl, name: string): Promise<StoredItem> {
  const item = (await control.data<StoredItem>('items')).find((entry) => entry.name === name);
  if (!item) throw new Error(`no stored item named ${name}`);
  return item;
}

const dialog = (page: Page, name: string | RegExp) => page.getByRole('dialog', { name });

/** The add dialog of the stock list, filled with a drink's name, branch and category. */
async function newItemForm(page: Page, name: string) {
  await openPage(page, 'Stock List', 'Inventory');
  await panel(page).getByRole('button', { name: '+ Add Item' }).click();
  const form = dialog(page, 'Add New Item');
  await form.getByLabel('Product Name').fill(name);
  await form.getByRole('combobox', { name: 'Branch' }).selectOption({ label: 'Yaba Branch' });
  await form.getByRole('combobox', { name: 'Category' }).selectOption({ label: 'Beverages' });
  return form;
}

test('an item added in cartons and pieces and sold by the carton shows its new stock and history', async ({
  page,
  control,
}) => {
  await signInAsDemo(page, control);
  const form = await newItemForm(page, 'Kunu Drink 35cl');
  await form.getByLabel('Has Cartons').check();
  await form.getByLabel('Qty in Cartons').fill('3');
  await form.getByLabel('Items per Carton').fill('12');
  await form.getByLabel('Buy Price / Carton').fill('4800');
  await form.getByLabel('Sell Price / Carton').fill('6000');
  await form.getByLabel('Loose Pieces').fill('5');
  // The carton prices filled in the piece prices.
  await expect(form.getByLabel('Buy Price / Piece (₦)')).toHaveValue('400');
  await expect(form.getByLabel('Sell Price / Piece (₦)')).toHaveValue('500');
  await expect(form.getByText('41 Pieces')).toBeVisible();
  await form.getByRole('button', { name: 'Save Item' }).click();
  await expect(page.getByText('Item created.')).toBeVisible();
  await expect(form).toBeHidden();

  await panel(page).getByRole('searchbox', { name: 'Search inventory' }).fill('Kunu');
  const row = rowOf(page, 'Kunu Drink 35cl');
  await expect(row.getByRole('cell')).toHaveText([
    /Kunu Drink 35cl.*Beverages.*In Stock/,
    '3',
    '0',
    '0',
    '5',
    '41',
    'Yaba Branch',
    /View/,
  ]);
  expect(await stored(control, 'Kunu Drink 35cl')).toMatchObject({
    quantityInCarton: 3,
    itemsPerCarton: 12,
    quantityInPiece: 5,
    sellingPricePerCarton: 6000,
    totalQuantity: 41,
  });

  // One carton at the counter.
  await page.getByRole('button', { name: '+ Sale' }).click();
  await page.getByRole('searchbox', { name: 'Search products' }).fill('Kunu');
  const card = page.locator('.pos-product-card', { hasText: 'Kunu Drink 35cl' });
  // The whole grid shows the new item too, until the search's answer rewrites the cards in
  // place: a click meanwhile can land on a card that is being hidden, and add nothing.
  await expect(page.locator('.pos-product-card')).toHaveCount(1);
  await card.getByRole('button', { name: 'Carton: ₦6,000' }).click();
  await page.getByRole('button', { name: 'CHECKOUT & PRINT' }).click();
  await expect(page.getByText('Sale completed.')).toBeVisible();
  await dialog(page, 'Receipt').getByRole('button', { name: 'Close' }).click();

  await page.getByRole('tab', { name: 'Inventory' }).click();
  await panel(page).getByRole('searchbox', { name: 'Search inventory' }).fill('Kunu D');
  await expect(row.getByRole('cell').nth(5)).toHaveText('29');
  await expect(row.getByRole('cell').nth(1)).toHaveText('2');
  await row.getByRole('button', { name: 'View' }).click();
  await expect(panel(page).getByRole('heading', { name: 'Kunu Drink 35cl' })).toBeVisible();
  const history = panel(page).getByRole('row').filter({ hasText: 'Sold on' });
  await expect(history.getByRole('cell')).toHaveText([
    /\d/,
    'Decrease',
    '41',
    '29',
    /^Sold on RCT-\d{8}-\d{4}$/,
    'Folasade Adebayo',
  ]);
  await expect(panel(page).getByText('Total Decreased').locator('..')).toContainText('12');
  await screenshots(page, 'item-detail-after-sale');
});

test('a new item gets a Norvane barcode, and its labels download as PDFs that open', async ({
  page,
  control,
}) => {
  await signInAsDemo(page, control);
  const form = await newItemForm(page, 'Zobo / Hibiscus 50cl: "chilled"');
  await form.getByRole('button', { name: 'Generate Norvane Barcode' }).click();
  await expect(
    form.getByText(/A unique Norvane barcode will be generated automatically/),
  ).toBeVisible();
  await form.getByLabel('Loose Pieces').fill('30');
  await form.getByLabel('Sell Price / Piece (₦)').fill('350');
  await form.getByRole('button', { name: 'Save Item' }).click();

  const notice = dialog(page, 'Barcode Generated');
  await expect(notice).toBeVisible();
  const { barcode } = await stored(control, 'Zobo / Hibiscus 50cl: "chilled"');
  expect(barcode).toMatch(/^2\d{12}$/);
  await expect(notice.getByText(barcode ?? '', { exact: true })).toBeVisible();
  await screenshots(page, 'barcode-notice');
  const label = await download(page, () =>
    notice.getByRole('button', { name: 'Print Label' }).click(),
  );
  expect(label.name).toBe('barcode-Zobo - Hibiscus 50cl- -chilled-.pdf');
  expect(pdfCheck(label.bytes)).toEqual({ problems: [], pages: 1 });
  await notice.getByRole('button', { name: 'Done' }).click();

  // More copies from the barcode screen; a count beyond 100 is brought back to 100.
  await openPage(page, 'Barcode Management', 'Barcode Management');
  await panel(page).getByRole('searchbox', { name: 'Search items' }).fill('Zobo');
  const row = rowOf(page, 'Zobo / Hibiscus');
  await expect(row.getByRole('cell').nth(2)).toHaveText('Norvane Generated');
  await row.getByRole('button', { name: 'Print Label' }).click();
  const print = dialog(page, /Print Label — Zobo/);
  await expect(print.getByLabel('Copies')).toHaveValue('1');
  await print.getByLabel('Copies').fill('3');
  const three = await download(page, () =>
    print.getByRole('button', { name: 'Download PDF' }).click(),
  );
  expect(pdfCheck(three.bytes)).toEqual({ problems: [], pages: 3 });
  await expect(print).toBeHidden();

  await row.getByRole('button', { name: 'Print Label' }).click();
  await print.getByLabel('Copies').fill('250');
  await print.getByLabel('Copies').blur();
  await expect(print.getByLabel('Copies')).toHaveValue('100');
  const most = await download(page, () =>
    print.getByRole('button', { name: 'Download PDF' }).click(),
  );
  expect(pdfCheck(most.bytes).pages).toBe(100);

  // The issued code is locked: it can only be removed.
  await row.getByRole('button', { name: 'Edit Barcode' }).click();
  const locked = dialog(page, /Barcode — Zobo/);
  await expect(
    locked.getByText(
      'This item has a locked Norvane-generated barcode. It cannot be edited, only removed.',
    ),
  ).toBeVisible();
  await screenshots(page, 'barcode-locked');
  await locked.getByRole('button', { name: 'Remove Barcode' }).click();
  await expect(page.getByText('Barcode removed.')).toBeVisible();
  await expect(row.getByRole('cell').nth(3)).toHaveText('Not Added');
  expect((await stored(control, 'Zobo / Hibiscus 50cl: "chilled"')).barcode).toBeNull();
});

test('an expired item marked as removed is written off to 0', async ({ page, control }) => {
  await signInAsDemo(page, control, 'manager');
  await openPage(page, 'Expiry Management', 'Expiry Management');
  await panel(page)
    .getByRole('button', { name: /^Expired/ })
    .click();
  await expect(panel(page).getByRole('combobox', { name: 'Range' })).toHaveValue('expired');
  const row = rowOf(page, 'Orange Juice 1L');
  await expect(row.getByRole('cell').nth(7)).toHaveText('Expired');
  await row.getByRole('button', { name: 'Mark as Removed' }).click();
  const confirm = dialog(page, 'Mark as Removed');
  await expect(confirm).toContainText(
    'This will reset stock for Orange Juice 1L to 0 (expired/write-off). This cannot be undone.',
  );
  await screenshots(page, 'expiry-confirm');
  await confirm.getByRole('button', { name: 'Confirm Removal' }).click();
  await expect(page.getByText('Item marked as removed from stock.')).toBeVisible();
  await expect(confirm).toBeHidden();
  await expect(row.getByRole('cell').nth(5)).toHaveText('0');

  const item = await stored(control, 'Orange Juice 1L');
  expect(item.totalQuantity).toBe(0);
  const [sent] = await control.requests({
    method: 'POST',
    path: `/inventory/${item._id}/adjust-stock`,
  });
  expect(sent?.body).toEqual({
    adjustmentType: 'reset',
    quantity: 0,
    reason: 'Marked as removed (expired)',
  });
});

test('items edited and deleted offline show as waiting, then each change is sent once', async ({
  page,
  context,
  control,
}) => {
  await signInAsDemo(page, control);
  await openPage(page, 'Stock List', 'Inventory');
  const salt = rowOf(page, 'Iodized Salt 500g');
  const soap = rowOf(page, 'Bathing Soap 150g');
  await expect(soap).toBeVisible();

  await context.setOffline(true);
  await salt.getByRole('button', { name: 'Edit' }).click();
  const form = dialog(page, 'Edit Item');
  await form.getByLabel('Product Name').fill('Iodized Salt 500g (new pack)');
  await form.getByLabel('Sell Price / Piece (₦)').fill('0');
  await form.getByRole('button', { name: 'Save Item' }).click();
  await expect(
    page.getByText('No connection — change saved and will sync automatically.'),
  ).toBeVisible();
  await expect(form).toBeHidden();
  await expect(page.getByText(/Offline — showing last-loaded data/)).toBeVisible();
  const edited = rowOf(page, 'Iodized Salt 500g (new pack)');
  await expect(edited.getByText('Pending Sync')).toBeVisible();

  await soap.getByRole('button', { name: 'Delete' }).click();
  await dialog(page, 'Delete item').getByRole('button', { name: 'Delete' }).click();
  await expect(soap).toHaveCount(0);
  await expect(page.getByText('2 Pending Syncs')).toBeVisible();
  await screenshots(page, 'stock-offline');

  const salted = await stored(control, 'Iodized Salt 500g');
  const soapId = (await stored(control, 'Bathing Soap 150g'))._id;
  await context.setOffline(false);
  await expect(page.getByText('Pending changes synced.')).toBeVisible();
  await expect(page.getByText('0 Pending Syncs')).toBeVisible();
  // The list loads again and shows what the service now holds.
  await expect(page.getByText(/Offline — showing last-loaded data/)).toBeHidden();
  await expect(edited.getByText('Pending Sync')).toBeHidden();
  await expect(edited).toBeVisible();
  await expect(soap).toHaveCount(0);

  const patches = await control.requests({ method: 'PATCH', path: `/inventory/${salted._id}` });
  const deletes = await control.requests({ method: 'DELETE', path: `/inventory/${soapId}` });
  expect(patches).toHaveLength(1);
  expect(deletes).toHaveLength(1);
  expect(patches[0]?.body).toMatchObject({
    name: 'Iodized Salt 500g (new pack)',
    sellingPricePerPiece: 0,
  });
  const items = await control.data<StoredItem>('items');
  expect(items.find((item) => item._id === soapId)).toBeUndefined();
  expect(items.find((item) => item._id === salted._id)?.name).toBe('Iodized Salt 500g (new pack)');
});

test("the fashion menu's analytics shows the studio's own sales", async ({
  page,
  control,
  request,
  service,
}) => {
  const { fashion } = await control.demo();
  const headers = await apiHeaders(request, service.apiUrl, fashion);
  const stock = (
    await (await request.get(`${service.apiUrl}/fashion/inventory`, { headers })).json()
  ).data as { _id: string; name: string; sellingPrice: number }[];
  const [item] = stock;
  if (!item) throw new Error('the studio has no stock');
  const sold = await request.post(`${service.apiUrl}/fashion/sales`, {
    headers,
    data: {
      items: [{ inventoryId: item._id, quantity: 3, sellingPrice: item.sellingPrice, discount: 0 }],
      totalAmount: 3 * item.sellingPrice,
      totalProfit: 0,
      totalDiscount: 0,
      paymentMethod: 'cash',
    },
  });
  expect(sold.status()).toBe(201);

  await signInAsDemo(page, control, 'fashion');
  await openFromRail(page, 'Fashion Analytics');
  await expect(panel(page).getByRole('heading', { name: 'Sales Analytics' })).toBeVisible();
  await expect(rowOf(page, item.name).getByRole('cell').nth(3)).toHaveText('3');
  await screenshots(page, 'fashion-analytics');
});
