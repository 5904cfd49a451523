import type { Page } from '@playwright/test';

import { counterSale } from '../service/counter-sale';

import { expect, test } from './fixtures';
import { dialog, rowOf, shownPanel, storedItem } from './stock-records';
import { apiHeaders, openFromRail, requestsSettled, signInAsDemo } from './workspace';

// Changes to one record made from screens that are out of date, or while older changes to it
// still wait in the queue: the last change the user made is the one the service keeps, and no
// edit puts back stock that was sold or adjusted since.

test.use({ viewport: { width: 1280, height: 800 } });

interface ExpenseRecord {
  _id: string;
  title: string;
  date: string;
  createdAt: string;
}

async function openStockList(page: Page) {
  await openFromRail(page, 'Stock List');
  await expect(shownPanel(page).getByRole('heading', { name: 'Inventory' })).toBeVisible();
}

async function editSize(page: Page, name: string, size: string) {
  await rowOf(page, name).getByRole('button', { name: 'Edit' }).click();
  const form = dialog(page, 'Edit Item');
  await form.getByLabel('Size / Weight').fill(size);
  return form;
}

test('an edit made from a list loaded before a sale keeps the sale out of stock', async ({
  page,
  control,
  request,
  service,
}) => {
  const malt = 'Malt Drink Can 33cl';
  await signInAsDemo(page, control);
  await openStockList(page);
  await expect(rowOf(page, malt).getByRole('cell', { name: '138', exact: true })).toBeVisible();

  // A carton sold at another counter while this list stays as it was loaded.
  const item = await storedItem(control, malt);
  const { owner } = await control.demo();
  const sale = await request.post(`${service.apiUrl}/sales`, {
    headers: await apiHeaders(request, service.apiUrl, owner),
    data: counterSale({
      items: [
        { itemId: item._id, quantity: 1, packageType: 'carton', sellingPrice: 14400, discount: 0 },
      ],
      branchId: item.branchId,
    }),
  });
  expect(sale.status()).toBe(201);
  expect((await storedItem(control, malt)).totalQuantity).toBe(114);
  await expect(rowOf(page, malt).getByRole('cell', { name: '138', exact: true })).toBeVisible();

  const form = await editSize(page, malt, '33cl can');
  await expect(form.getByText('Total Stock (Cumulative): 138 Pieces')).toBeVisible();
  await form.getByRole('button', { name: 'Save Item' }).click();
  // Held back: the form now shows the stock the sale left, and stores it once saved again.
  await expect(form.getByText(/^Since this form was opened the stock changed: /)).toBeVisible();
  await expect(form.getByText('Total Stock (Cumulative): 114 Pieces')).toBeVisible();
  expect(await control.requests({ method: 'PATCH', path: '/api/v1/inventory/*' })).toEqual([]);
  await form.getByRole('button', { name: 'Save Item' }).click();
  await expect(page.getByText('Item updated.')).toBeVisible();

  const after = await storedItem(control, malt);
  expect(after).toMatchObject({ size: '33cl can', quantityInCarton: 2, totalQuantity: 114 });
  const [patch] = await control.requests({
    method: 'PATCH',
    path: `/api/v1/inventory/${item._id}`,
  });
  expect(patch?.body).toMatchObject({ quantityInCarton: 2, totalQuantity: 114 });
  await expect(rowOf(page, malt).getByRole('cell', { name: '114', exact: true })).toBeVisible();
});

test('an edit made offline after a stock decrease shows and keeps the decreased stock', async ({
  page,
  context,
  control,
}) => {
  const soap = 'Bathing Soap 150g';
  await signInAsDemo(page, control);
  await openStockList(page);
  await expect(rowOf(page, soap).getByRole('cell', { name: '87', exact: true })).toBeVisible();
  const { _id: soapId } = await storedItem(control, soap);

  await context.setOffline(true);
  await rowOf(page, soap).getByRole('button', { name: 'Adjust Stock' }).click();
  const adjust = dialog(page, /^Adjust Stock/);
  await adjust.getByRole('button', { name: 'Decrease' }).click();
  await adjust.getByLabel('Quantity').fill('10');
  await adjust.getByRole('button', { name: 'Damaged/Expired goods' }).click();
  await adjust.getByRole('button', { name: 'Apply Adjustment' }).click();
  await expect(adjust).toBeHidden();
  await expect(rowOf(page, soap).getByText('Pending Sync')).toBeVisible();
  await expect(rowOf(page, soap).getByRole('cell', { name: '77', exact: true })).toBeVisible();

  // The form opens with the stock the waiting decrease leaves.
  const form = await editSize(page, soap, '150g bar');
  await expect(form.getByText('Total Stock (Cumulative): 77 Pieces')).toBeVisible();
  await form.getByRole('button', { name: 'Save Item' }).click();
  await expect(form).toBeHidden();
  await expect(page.getByText('2 Pending Syncs')).toBeVisible();

  await control.clearRequests();
  await context.setOffline(false);
  await expect(page.getByText('0 Pending Syncs')).toBeVisible();
  await expect.poll(async () => (await storedItem(control, soap)).size).toBe('150g bar');
  expect((await storedItem(control, soap)).totalQuantity).toBe(77);
  const sent = (await control.requests()).filter((r) => r.path.includes(soapId));
  expect(sent.map((r) => `${r.method} ${r.path.replace(soapId, '<id>')}`)).toEqual([
    'POST /inventory/<id>/adjust-stock',
    'GET /inventory/<id>/details',
    'PATCH /inventory/<id>',
  ]);
  expect(sent[2]?.body).toMatchObject({ size: '150g bar', totalQuantity: 77 });
});

test('an expense changed online while an offline change of it waits ends as the later change', async ({
  page,
  control,
}) => {
  await signInAsDemo(page, control);
  await openFromRail(page, 'Expenses');
  const rows = shownPanel(page).locator('tbody tr');
  await expect(rows.first()).toBeVisible();
  // The newest expense: the top row of the list.
  const [expense] = (await control.data<ExpenseRecord>('expenses')).sort(
    (a, b) => b.date.localeCompare(a.date) || b.createdAt.localeCompare(a.createdAt),
  );
  if (!expense) throw new Error('no stored expense');
  await expect(rows.filter({ hasText: expense.title }).first()).toBeVisible();

  const editTitle = async (from: string, to: string) => {
    await rows.filter({ hasText: from }).first().getByRole('button', { name: 'Edit' }).click();
    const form = dialog(page, 'Edit Expense');
    await form.getByLabel('Expense Title').fill(to);
    await form.getByRole('button', { name: 'Save Expense' }).click();
    await expect(form).toBeHidden();
  };

  // The service is down: the first edit waits in the queue.
  await control.offline('refuse');
  await editTitle(expense.title, 'EDIT-1');
  await expect(page.getByText('1 Pending Sync', { exact: true })).toBeVisible();

  // Back, but its first try of the waiting edit fails, so it still waits when the user edits again.
  await control.online();
  await control.fail({ status: 503, method: 'PATCH', path: `/api/v1/expenses/${expense._id}` });
  await control.clearRequests();
  await editTitle('EDIT-1', 'EDIT-2');

  await expect(page.getByText('0 Pending Syncs')).toBeVisible();
  await expect
    .poll(
      async () =>
        (await control.data<ExpenseRecord>('expenses')).find((e) => e._id === expense._id)?.title,
    )
    .toBe('EDIT-2');
  const patches = await control.requests({
    method: 'PATCH',
    path: `/api/v1/expenses/${expense._id}`,
  });
  expect(patches.map((p) => [(p.body as { title: string }).title, p.fault ?? 'ok'])).toEqual([
    ['EDIT-1', 'status 503'],
    ['EDIT-1', 'ok'],
    ['EDIT-2', 'ok'],
  ]);
  await expect(rows.filter({ hasText: 'EDIT-2' })).toBeVisible();
});

test('a sale queued through a long outage is posted as soon as a list load gets an answer', async ({
  page,
  control,
}) => {
  const water = 'Table Water 75cl';
  await page.clock.install();
  await signInAsDemo(page, control);
  // The stock list's code is loaded now, so that opening it again later mounts it at once.
  await openStockList(page);
  await page.getByRole('button', { name: 'Close Inventory' }).click();
  await page.getByRole('button', { name: '+ Sale' }).click();
  await page.getByRole('searchbox', { name: 'Search products' }).fill(water);
  await expect(page.locator('.pos-product-card')).toHaveCount(1);
  const before = (await control.data('sales')).length;
  // From here on the page's timers fire only when the test moves its clock.
  await page.clock.pauseAt(Date.now() + 5_000);

  await control.offline('refuse');
  await page
    .locator('.pos-product-card', { hasText: water })
    .getByRole('button', { name: /^Piece:/ })
    .click();
  await page.getByRole('button', { name: 'CHECKOUT & PRINT' }).click();
  const receipt = page.getByRole('dialog', { name: 'Receipt' });
  await expect(receipt.getByText(/^PENDING-\d+$/)).toBeVisible();
  await receipt.getByRole('button', { name: 'Close' }).click();
  // The fast-forward fires the retry that is due, once. On a slow machine its request may start
  // only after the fast-forward returns: it must have failed before the line comes back, or it
  // would be the one that posts the sale.
  const retryFailed = page.waitForEvent(
    'requestfailed',
    (request) => request.method() === 'POST' && new URL(request.url()).pathname === '/api/v1/sales',
  );
  // A long outage: the retries have grown to their longest pause.
  await page.clock.fastForward('05:00');
  await retryFailed;
  expect((await control.data('sales')).length).toBe(before);
  await expect(page.locator('.status-bar').getByText('Offline')).toBeVisible();
  await requestsSettled(page);
  await control.online();
  await control.clearRequests();
  // Opening the list again loads its branches at once; the clock stands still.
  await openFromRail(page, 'Stock List');
  await expect.poll(async () => (await control.data('sales')).length).toBe(before + 1);
  const posts = await control.requests({ method: 'POST', path: '/api/v1/sales' });
  expect(posts).toHaveLength(1);
  const first = (await control.requests())[0];
  expect(first?.method).toBe('GET');
  await expect(page.locator('.status-bar').getByText('0 Pending Syncs')).toBeVisible();
});
