import type { APIRequestContext, Page } from '@playwright/test';

import { readWorkbook } from '../../web/test/xlsx-rows';
import type { ServiceControl } from '../service/control-client';
import { counterSale } from '../service/counter-sale';

import { expect, test } from './fixtures';
import {
  apiHeaders,
  download,
  openFromRail,
  requestsEnded,
  screenshotsInBothThemes,
  signInAsDemo,
} from './workspace';

// The sales history against the stand-in: a month's sales paged and exported to files that are
// read back, deletions queued offline, a sale still waiting offline deleted before it is ever
// sent, and invoices kept offline and posted when the line returns.

test.use({ viewport: { width: 1280, height: 800 } });

const artifacts = 'e2e/artifacts/sales';
const screenshots = (page: Page, name: string) =>
  screenshotsInBothThemes(page, `${artifacts}/${name}`);

interface StoredSale {
  _id: string;
  invoiceNo: string;
  totalAmount: number;
  createdAt: string;
  customerName: string;
  items: { itemId: string; quantity: number; packageType: string }[];
}

interface StoredItem {
  _id: string;
  name: string;
  branchId: string;
  quantityInPiece: number;
  sellingPricePerPiece: number;
  totalQuantity: number;
}

const formulaName = '=HYPERLINK("http://attacker.example","Refund")';

const panel = (page: Page) => page.getByRole('tabpanel');
const rowOf = (page: Page, text: string) => panel(page).getByRole('row').filter({ hasText: text });

async function openSalesHistory(page: Page) {
  await openFromRail(page, 'Sales History');
  await expect(panel(page).getByRole('heading', { name: 'Sales History' })).toBeVisible();
}

/** A walk-in sale rung up straight through the service, named as a customer typed it. */
async function sellThroughService(
  request: APIRequestContext,
  apiUrl: string,
  control: ServiceControl,
  customerName: string,
  customerPhone = '',
) {
  const { owner } = await control.demo();
  const headers = await apiHeaders(request, apiUrl, owner);
  const item = (await control.data<StoredItem>('items')).find(
    (entry) => entry.sellingPricePerPiece > 0 && entry.quantityInPiece > 2,
  );
  if (!item) throw new Error('the demo shop has nothing sold by the piece');
  const sold = await request.post(`${apiUrl}/sales`, {
    headers,
    data: counterSale({
      items: [
        {
          itemId: item._id,
          quantity: 1,
          packageType: 'piece',
          sellingPrice: item.sellingPricePerPiece,
          discount: 0,
        },
      ],
      branchId: item.branchId,
      customerName,
      customerPhone,
    }),
  });
  expect(sold.status()).toBe(201);
  return (await sold.json()) as StoredSale;
}

/** CSV records as RFC 4180 reads them. */
function readCsv(text: string): string[][] {
  const records: string[][] = [];
  let field = '';
  let record: string[] = [];
  let quoted = false;
  for (let i = 0; i < text.length; i++) {
    const char = text[i];
    if (quoted) {
      if (char === '"' && text[i + 1] === '"') {
        field += '"';
        i++;
      } else if (char === '"') quoted = false;
      else field += char;
    } else if (char === '"') quoted = true;
    else if (char === ',') {
      record.push(field);
      field = '';
    } else if (char === '\r' && text[i + 1] === '\n') {
      record.push(field);
      records.push(record);
      record = [];
      field = '';
      i++;
    } else field += char;
  }
  return records;
}

const exported = (page: Page, button: string) =>
  download(page, () => panel(page).getByRole('button', { name: button }).click());

test('filters by month, pages through and exports the page to XLSX and CSV read back', async ({
  page,
  control,
  request,
  service,
}) => {
  const sold = await sellThroughService(request, service.apiUrl, control, formulaName);
  // A phone number and a plain signed figure look like formulas only to a careless guard.
  const signed = await sellThroughService(request, service.apiUrl, control, '-2', '+2348012345678');
  await signInAsDemo(page, control);
  await openSalesHistory(page);

  const now = new Date();
  const month = now.getUTCMonth() + 1;
  const year = now.getUTCFullYear();
  const monthKey = `${year}-${String(month).padStart(2, '0')}`;
  const inMonth = (await control.data<StoredSale>('sales')).filter((sale) =>
    sale.createdAt.startsWith(monthKey),
  ).length;
  const lastPage = Math.max(1, Math.ceil(inMonth / 10));

  await panel(page).getByRole('combobox', { name: 'Rows per page' }).selectOption('10');
  await panel(page).getByRole('combobox', { name: 'Date filter' }).selectOption('month');
  await panel(page).getByRole('combobox', { name: 'Month' }).selectOption(String(month));
  await panel(page).getByRole('textbox', { name: 'Year' }).fill(String(year));
  await expect(
    panel(page).getByText(`Showing 1–${Math.min(10, inMonth)} of ${inMonth}`),
  ).toBeVisible();
  await expect(panel(page).getByText(`Page 1 of ${lastPage}`)).toBeVisible();
  // When every sale falls in this month, the unfiltered page already reads the same: wait for the
  // filtered request itself.
  await expect
    .poll(
      async () => (await control.requests({ method: 'GET', path: '/api/v1/sales' })).at(-1)?.query,
    )
    .toEqual({ page: '1', limit: '10', month: String(month), year: String(year) });
  await expect(rowOf(page, sold.invoiceNo)).toContainText(formulaName);
  await screenshots(page, 'history');

  if (lastPage > 1) {
    await panel(page).getByRole('button', { name: 'Next' }).click();
    await expect(panel(page).getByText(`Page 2 of ${lastPage}`)).toBeVisible();
    await expect(
      panel(page).getByText(`Showing 11–${Math.min(20, inMonth)} of ${inMonth}`),
    ).toBeVisible();
    await panel(page).getByRole('button', { name: 'Prev' }).click();
    await expect(panel(page).getByText(`Page 1 of ${lastPage}`)).toBeVisible();
  }

  const shownIds = await panel(page).locator('tbody tr td:first-child').allTextContents();
  const date = new Date().toISOString().slice(0, 10);

  const xlsx = await exported(page, 'Export XLSX');
  expect(xlsx.name).toBe(`sales-history-${date}.xlsx`);
  // The reader refuses a workbook holding any formula.
  const workbook = readWorkbook(new Uint8Array(xlsx.bytes));
  expect(workbook.sheetNames).toEqual(['Sales History']);
  expect(workbook.rows[0]).toEqual([
    'Invoice',
    'Date',
    'Customer',
    'Phone',
    'Items',
    'Total',
    'Discount',
    'Balance',
    'Payment',
    'Cashier',
    'Branch',
  ]);
  expect(workbook.rows.slice(1).map((row) => row[0])).toEqual(shownIds);
  const xlsxRow = workbook.rows.find((row) => row[0] === sold.invoiceNo);
  expect(xlsxRow?.[2]).toBe(formulaName);
  expect(xlsxRow?.slice(5, 11)).toEqual([
    sold.totalAmount,
    0,
    0,
    'Cash',
    'Folasade Adebayo',
    expect.any(String),
  ]);

  const csv = await exported(page, 'Export CSV');
  expect(csv.name).toBe(`sales-history-${date}.csv`);
  const records = readCsv(csv.bytes.toString('utf8'));
  expect(records[0]).toEqual(workbook.rows[0]);
  expect(records.slice(1).map((record) => record[0])).toEqual(shownIds);
  const csvRow = records.find((record) => record[0] === sold.invoiceNo);
  // Opened in a spreadsheet, the name is text, not a link that runs.
  expect(csvRow?.[2]).toBe(`'${formulaName}`);
  expect(csvRow?.slice(4, 11)).toEqual(xlsxRow?.slice(4, 11).map(String));
  expect(csvRow?.[3]).toBe('');
  const signedRow = records.find((record) => record[0] === signed.invoiceNo);
  expect(signedRow?.slice(2, 4)).toEqual(['-2', '+2348012345678']);
  expect(workbook.rows.find((row) => row[0] === signed.invoiceNo)?.slice(2, 4)).toEqual([
    '-2',
    '+2348012345678',
  ]);

  await rowOf(page, sold.invoiceNo).getByRole('button', { name: 'Details' }).click();
  await expect(panel(page).getByRole('heading', { name: `Order ${sold.invoiceNo}` })).toBeVisible();
  await expect(panel(page).getByText('Folasade Adebayo')).toBeVisible();
  await screenshots(page, 'sale-detail');
});

test("the catalog pages and filters the shop's items on this side, and adds one", async ({
  page,
  control,
}) => {
  const { owner } = await control.demo();
  const users = await control.data<{ email: string; businessId: string }>('users');
  const shop = users.find((user) => user.email === owner.email)?.businessId;
  // The fashion studio keeps a catalog of its own.
  const stored = (await control.data<{ type: string; businessId: string }>('catalog')).filter(
    (item) => item.businessId === shop,
  );
  await signInAsDemo(page, control);
  await openFromRail(page, 'Catalog');
  await expect(panel(page).getByRole('heading', { name: 'Catalog' })).toBeVisible();
  await expect(panel(page).getByText(`Showing 1–20 of ${stored.length} items`)).toBeVisible();
  await screenshots(page, 'catalog');

  await panel(page).getByRole('combobox', { name: 'Type' }).selectOption('service');
  await expect(panel(page).locator('tbody tr')).toHaveCount(
    stored.filter((item) => item.type === 'service').length,
  );
  // A dialog opened while the page is still fading in covers the window, not just the page.
  await page.evaluate(() => {
    const shown = document.querySelector<HTMLElement>('[role="tabpanel"] .page')!;
    shown.style.animation = 'none';
    void shown.offsetWidth;
    shown.style.animation = '';
    for (const animation of shown.getAnimations()) animation.pause();
  });
  await panel(page).getByRole('button', { name: '+ Add Item' }).click();
  const dialog = page.getByRole('dialog', { name: 'Add Catalog Item' });
  const backdrop = await page.evaluate(() => {
    const shade = document.querySelector('.modal-backdrop')!;
    for (const animation of shade.getAnimations()) animation.finish();
    const rect = shade.getBoundingClientRect();
    for (const animation of document.getAnimations()) animation.finish();
    return [rect.left, rect.top, rect.width, rect.height];
  });
  expect(backdrop).toEqual([0, 0, 1280, 800]);
  await dialog.getByLabel('Name').fill('Cold Room Storage');
  await dialog.getByRole('button', { name: 'Service' }).click();
  await dialog.getByLabel('Price').fill('3000');
  await dialog.getByLabel('Unit (e.g. piece, hour)').fill('day');
  await screenshots(page, 'catalog-dialog');
  await dialog.getByRole('button', { name: 'Save Item' }).click();
  await expect(page.getByText('Catalog item created.')).toBeVisible();
  await expect(rowOf(page, 'Cold Room Storage')).toContainText('₦3,000');
  expect(await control.data('catalog')).toContainEqual(
    expect.objectContaining({
      name: 'Cold Room Storage',
      type: 'service',
      price: 3000,
      unit: 'day',
    }),
  );
});

test('a sale deleted offline stays hidden until the deletion is sent, then its stock is back', async ({
  page,
  control,
}) => {
  await signInAsDemo(page, control);
  await openSalesHistory(page);
  const [newest] = (await control.data<StoredSale>('sales')).sort((a, b) =>
    b.createdAt.localeCompare(a.createdAt),
  );
  if (!newest) throw new Error('the demo shop has no sales');
  const itemId = newest.items[0]?.itemId;
  const stockBefore = (await control.data<StoredItem>('items')).find((i) => i._id === itemId);
  await expect(rowOf(page, newest.invoiceNo)).toBeVisible();

  await control.offline('refuse');
  await rowOf(page, newest.invoiceNo).getByRole('button', { name: 'Delete' }).click();
  const confirm = page.getByRole('dialog', { name: 'Delete sale' });
  await expect(confirm).toContainText(
    `Delete transaction ${newest.invoiceNo}? This reverses the stock deduction and cannot be undone.`,
  );
  await confirm.getByRole('button', { name: 'Delete' }).click();
  await expect(
    page.getByText('Deletion queued — stock will reverse once back online.'),
  ).toBeVisible();
  // The reload finds no service; the page kept for the query shows, less the deletion.
  await expect(panel(page).getByText(/^Offline — showing last-loaded data\./)).toBeVisible();
  await expect(rowOf(page, newest.invoiceNo)).toHaveCount(0);
  expect((await control.data<StoredSale>('sales')).some((s) => s._id === newest._id)).toBe(true);

  await control.online();
  await page.evaluate(() => window.dispatchEvent(new Event('online')));
  await expect(page.getByText('Pending changes synced.')).toBeVisible();
  expect((await control.data<StoredSale>('sales')).some((s) => s._id === newest._id)).toBe(false);
  const deletes = await control.requests({ method: 'DELETE', path: `/api/v1/sales/${newest._id}` });
  expect(deletes.filter((entry) => entry.fault === undefined)).toHaveLength(1);
  const stockAfter = (await control.data<StoredItem>('items')).find((i) => i._id === itemId);
  expect(stockAfter?.totalQuantity).toBeGreaterThan(stockBefore?.totalQuantity ?? Infinity);
});

test('a sale still waiting offline is deleted from the queue and never reaches the service', async ({
  page,
  control,
}) => {
  await signInAsDemo(page, control);
  await page.getByRole('button', { name: '+ Sale' }).click();
  await page.getByRole('searchbox', { name: 'Search products' }).fill('Salted Butter 250g');
  await expect(page.locator('.pos-product-card')).toHaveCount(1);
  await page.locator('.pos-product-card').getByRole('button', { name: 'Piece: ₦2,800' }).click();
  const salesBefore = (await control.data<StoredSale>('sales')).length;

  await control.offline('refuse');
  await page.getByRole('button', { name: 'CHECKOUT & PRINT' }).click();
  const receipt = page.getByRole('dialog', { name: 'Receipt' });
  const tempId = (await receipt.getByText(/^PENDING-\d+$/).textContent()) ?? '';
  await receipt.getByRole('button', { name: 'Close' }).click();

  await openSalesHistory(page);
  await expect(
    panel(page).getByText(
      "1 sale(s) awaiting sync — they'll upload automatically once you're back online.",
    ),
  ).toBeVisible();
  await expect(rowOf(page, tempId)).toContainText('Pending Sync');
  await expect(rowOf(page, tempId)).toContainText('₦2,800');
  await screenshots(page, 'history-pending');
  await rowOf(page, tempId).getByRole('button', { name: 'Delete' }).click();
  await page
    .getByRole('dialog', { name: 'Delete sale' })
    .getByRole('button', { name: 'Delete' })
    .click();
  await expect(
    page.getByText(`Pending sale ${tempId} deleted — it will not be uploaded.`),
  ).toBeVisible();
  await expect(rowOf(page, tempId)).toHaveCount(0);

  await control.online();
  await control.clearRequests();
  await page.evaluate(() => window.dispatchEvent(new Event('online')));
  await expect(page.getByText('0 Pending Syncs')).toBeVisible();
  await requestsEnded(page);
  expect(await control.requests({ method: 'POST', path: '/api/v1/sales' })).toEqual([]);
  expect(
    (await control.requests({ method: 'DELETE' })).filter((entry) =>
      entry.path.includes('PENDING'),
    ),
  ).toEqual([]);
  expect((await control.data<StoredSale>('sales')).length).toBe(salesBefore);
});

test('invoices made offline are posted once the line is back, each by its own id, and one deleted before that is never sent', async ({
  page,
  control,
  context,
}) => {
  await signInAsDemo(page, control);
  await page.getByRole('button', { name: 'Quick actions' }).click();
  await page.getByRole('button', { name: 'New Invoice' }).click();
  await expect(panel(page).getByRole('heading', { name: 'Invoices' })).toBeVisible();

  await context.setOffline(true);
  for (const client of ['Ngozi Eze', 'Tunde Lawal']) {
    await panel(page).getByRole('button', { name: '+ Create Invoice' }).click();
    const dialog = page.getByRole('dialog', { name: 'Create Invoice' });
    await dialog.getByLabel('Client Name').fill(client);
    await dialog.getByLabel('Amount (₦)').fill('45000');
    await dialog.getByLabel('Date', { exact: true }).fill('2026-03-02');
    await dialog.getByLabel('Due Date').fill('2026-04-01');
    await dialog.getByRole('button', { name: 'Save Invoice' }).click();
  }
  await expect(rowOf(page, 'Tunde Lawal')).toContainText('₦45,000');
  await screenshots(page, 'invoices');
  await panel(page).getByRole('button', { name: '+ Create Invoice' }).click();
  await screenshots(page, 'invoice-dialog');
  await page
    .getByRole('dialog', { name: 'Create Invoice' })
    .getByRole('button', { name: 'Cancel' })
    .click();
  const deletedId = (await rowOf(page, 'Ngozi Eze').locator('td').first().textContent()) ?? '';
  const keptId = (await rowOf(page, 'Tunde Lawal').locator('td').first().textContent()) ?? '';
  expect(deletedId).toMatch(/^INV-[0-9a-f-]{36}$/);
  await rowOf(page, 'Ngozi Eze').getByRole('button', { name: 'Delete' }).click();
  await page
    .getByRole('dialog', { name: 'Delete invoice' })
    .getByRole('button', { name: 'Delete' })
    .click();
  await expect(rowOf(page, 'Ngozi Eze')).toHaveCount(0);
  expect(await control.data('invoices')).toEqual([]);

  await context.setOffline(false);
  await expect
    .poll(async () => (await control.data<{ id: string }>('invoices')).map((invoice) => invoice.id))
    .toEqual([keptId]);
  const sent = await control.requests({});
  expect(
    sent
      .filter((entry) => entry.path.startsWith('/invoices') && entry.method !== 'OPTIONS')
      .map((entry) => `${entry.method} ${entry.path}`),
    // The deleted one was never posted: it left the queue and nothing was sent for it.
  ).toEqual(['POST /invoices']);
  expect(sent.filter((entry) => entry.path.includes(deletedId))).toEqual([]);
});
