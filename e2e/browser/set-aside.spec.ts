import type { Page } from '@playwright/test';

import { expect, test } from './fixtures';
import { screenshotsInBothThemes, signInAsDemo } from './workspace';

// What the service refuses is set aside, not dropped and not in the way of the rest: invoices
// follow the queues' rules, and every entry set aside stays listed in the notification panel
// until the user sends it again or discards it.

test.use({ viewport: { width: 1280, height: 800 } });

const panel = (page: Page) => page.locator('[role="tabpanel"]:not([hidden])');
const rowOf = (page: Page, text: string) => panel(page).locator('tbody tr', { hasText: text });
const notifications = (page: Page) => page.getByRole('dialog', { name: 'Notifications' });
const setAsideItem = (page: Page, what: string | RegExp) =>
  notifications(page).getByRole('listitem').filter({ hasText: what });

/** Every message box the page opens, answered at once. */
function messageBoxes(page: Page): string[] {
  const seen: string[] = [];
  page.on('dialog', (box) => {
    seen.push(box.message());
    void box.accept();
  });
  return seen;
}

async function openInvoices(page: Page) {
  await page.getByRole('button', { name: 'Quick actions' }).click();
  await page.getByRole('button', { name: 'New Invoice' }).click();
  await expect(panel(page).getByRole('heading', { name: 'Invoices' })).toBeVisible();
}

async function createInvoice(page: Page, client: string) {
  await panel(page).getByRole('button', { name: '+ Create Invoice' }).click();
  const dialog = page.getByRole('dialog', { name: 'Create Invoice' });
  await dialog.getByLabel('Client Name').fill(client);
  await dialog.getByLabel('Amount (₦)').fill('12000');
  await dialog.getByLabel('Date', { exact: true }).fill('2026-03-02');
  await dialog.getByLabel('Due Date').fill('2026-04-01');
  await dialog.getByRole('button', { name: 'Save Invoice' }).click();
  return dialog;
}

async function invoiceId(page: Page, client: string) {
  return ((await rowOf(page, client).locator('td').first().textContent()) ?? '').trim();
}

const storedInvoices = async (control: { data: <T>(c: string) => Promise<T[]> }) =>
  (await control.data<{ fields: { client: string } }>('invoices')).map((doc) => doc.fields.client);

test('a refused invoice is set aside and named, a failing one waits, and the others are posted', async ({
  page,
  control,
}) => {
  const boxes = messageBoxes(page);
  await signInAsDemo(page, control);
  await openInvoices(page);

  // A client of spaces never leaves the dialog.
  const blank = await createInvoice(page, '   ');
  await expect(blank).toBeVisible();
  expect(
    await blank
      .getByLabel('Client Name')
      .evaluate((box: HTMLInputElement) => box.validationMessage),
  ).toBe('Please fill out this field.');
  await blank.getByRole('button', { name: 'Cancel' }).click();
  expect(await control.requests({ method: 'POST', path: '/api/v1/invoices' })).toEqual([]);

  await control.fail({
    status: 400,
    method: 'POST',
    path: '/api/v1/invoices',
    count: 1,
    body: { statusCode: 400, message: 'client must name a customer', error: 'Bad Request' },
  });
  await createInvoice(page, 'Refused Client');
  const refusedId = await invoiceId(page, 'Refused Client');
  await expect(
    page.getByText(
      `A queued invoice ${refusedId} was refused by the service and set aside: client must name a customer`,
    ),
  ).toBeVisible();

  await control.fail({ status: 500, method: 'POST', path: '/api/v1/invoices', count: 1 });
  await createInvoice(page, 'Later Client');
  await createInvoice(page, 'Last Client');
  // The 500 keeps its invoice; the retry posts it and the one behind it, in order.
  await expect.poll(() => storedInvoices(control)).toEqual(['Later Client', 'Last Client']);
  const posts = await control.requests({ method: 'POST', path: '/api/v1/invoices' });
  expect(
    posts.map((post) => [(post.body as { client: string }).client, post.fault ?? 'ok']),
  ).toEqual([
    ['Refused Client', 'status 400'],
    ['Later Client', 'status 500'],
    ['Later Client', 'ok'],
    ['Last Client', 'ok'],
  ]);
  expect(boxes).toEqual([]);

  // The refused invoice stays in sight until it is dealt with.
  await expect(page.getByRole('button', { name: 'Notifications', exact: true })).toContainText('1');
  await page.getByRole('button', { name: 'Notifications', exact: true }).click();
  const item = setAsideItem(page, `Invoice ${refusedId}`);
  await expect(item).toContainText('client must name a customer');
  await expect(item.getByRole('button', { name: 'Try again' })).toBeVisible();
  await screenshotsInBothThemes(page, 'e2e/artifacts/set-aside/notification-panel');

  // Sent again, the service takes it now.
  await item.getByRole('button', { name: 'Try again' }).click();
  await expect
    .poll(() => storedInvoices(control))
    .toEqual(['Later Client', 'Last Client', 'Refused Client']);
  await expect(notifications(page).getByText('No notifications')).toBeVisible();
});

test('a document deleted before it was ever posted is taken out of the queue and never sent', async ({
  page,
  context,
  control,
}) => {
  const boxes = messageBoxes(page);
  await signInAsDemo(page, control);
  await openInvoices(page);

  await context.setOffline(true);
  await createInvoice(page, 'Never Sent');
  await createInvoice(page, 'Kept Client');
  const deletedId = await invoiceId(page, 'Never Sent');
  await rowOf(page, 'Never Sent').getByRole('button', { name: 'Delete' }).click();
  await page
    .getByRole('dialog', { name: 'Delete invoice' })
    .getByRole('button', { name: 'Delete' })
    .click();
  await expect(rowOf(page, 'Never Sent')).toHaveCount(0);

  await control.clearRequests();
  await context.setOffline(false);
  await expect.poll(() => storedInvoices(control)).toEqual(['Kept Client']);
  const sent = (await control.requests()).filter((entry) => entry.path.includes('/invoices'));
  expect(sent.map((entry) => `${entry.method} ${entry.path}`)).toEqual(['POST /invoices']);
  expect(JSON.stringify(sent)).not.toContain(deletedId);
  expect(boxes).toEqual([]);
});

test('a refused sale stays listed until discarded, and a store kept aside at start is named', async ({
  page,
  control,
}) => {
  // A queue stored in a shape this version cannot read: kept aside when the app starts.
  await page.addInitScript(() => {
    localStorage.setItem('norvane-mutation-queue', '{"state":{"mutations":[]},"version":7}');
  });
  await signInAsDemo(page, control);
  await expect(
    page.getByText('1 entry was set aside and was not sent — see Notifications.'),
  ).toBeVisible();

  const water = 'Table Water 75cl';
  await page.getByRole('button', { name: '+ Sale' }).click();
  await page.getByRole('searchbox', { name: 'Search products' }).fill(water);
  // The search is answered before the line drops: the card is there to sell offline.
  const piece = page
    .locator('.pos-product-card', { hasText: water })
    .getByRole('button', { name: /^Piece:/ });
  await expect(piece).toBeVisible();
  await control.offline('refuse');
  await piece.click();
  await page.getByRole('button', { name: 'CHECKOUT & PRINT' }).click();
  const receipt = page.getByRole('dialog', { name: 'Receipt' });
  const tempId = (await receipt.getByText(/^PENDING-\d+$/).textContent()) ?? '';
  await receipt.getByRole('button', { name: 'Close' }).click();

  // The refusal is set before the service is back, so that the first try meets it.
  await control.fail({
    status: 422,
    method: 'POST',
    path: '/api/v1/sales',
    count: 1,
    body: { statusCode: 422, message: 'Customer record is locked', error: 'Unprocessable' },
  });
  await control.online();
  await page.evaluate(() => window.dispatchEvent(new Event('online')));
  await expect(page.getByText(`A queued sale (${tempId}) was refused`)).toBeVisible();
  const posts = await control.requests({ method: 'POST', path: '/api/v1/sales' });
  expect(posts.map((post) => post.fault)).toEqual(['status 422']);

  await page.getByRole('button', { name: 'Notifications', exact: true }).click();
  await expect(notifications(page).getByRole('listitem')).toHaveCount(2);
  await expect(setAsideItem(page, 'Stored copy of queued changes')).toContainText(
    'The stored copy is not of version 0.',
  );
  const sale = setAsideItem(page, `Sale ${tempId}`);
  await expect(sale).toContainText('Customer record is locked');

  await sale.getByRole('button', { name: 'Discard' }).click();
  const confirm = page.getByRole('dialog', { name: 'Discard set-aside entry' });
  // Named by what the cashier knows it by: its total, its customer and when it was rung up.
  await expect(confirm).toContainText(
    `Discard "Sale ${tempId}, ₦250, for Walk-in Customer, queued `,
  );
  await confirm.getByRole('button', { name: 'Cancel' }).click();
  await expect(sale).toBeVisible();
  await sale.getByRole('button', { name: 'Discard' }).click();
  await confirm.getByRole('button', { name: 'Discard' }).click();
  await expect(sale).toHaveCount(0);
  await expect(notifications(page).getByRole('listitem')).toHaveCount(1);
  expect(
    await page.evaluate(() =>
      Object.keys(localStorage).filter((key) => key.startsWith('norvane-offline-sales:refused:')),
    ),
  ).toEqual([]);
});
