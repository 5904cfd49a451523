import type { Page } from '@playwright/test';

import { expect, test } from './fixtures';
import { openFromRail, screenshotsInBothThemes, signInAsDemo } from './workspace';

// What a new user types into the forms: an amount that would become Infinity or lose digits, a
// fraction of a piece, a paste of a whole document into a search box. Each gets a clear answer
// at its field, and the stand-in stores nothing wrong.

test.use({ viewport: { width: 1280, height: 800 } });

const artifacts = 'e2e/artifacts/typed-input';
const dialog = (page: Page) => page.getByRole('dialog');
const panel = (page: Page) => page.locator('[role="tabpanel"]:not([hidden])');
const rowOf = (page: Page, text: string) => panel(page).locator('tbody tr', { hasText: text });

interface Stored {
  _id: string;
  [field: string]: unknown;
}

test('an expense or a debt amount the system cannot keep is refused at its field', async ({
  page,
  control,
}) => {
  // Two screens in two themes at two sizes: slow on a loaded machine.
  test.slow();
  await signInAsDemo(page, control);
  await openFromRail(page, 'Expenses');
  await expect(panel(page).locator('tbody tr').first()).toBeVisible();
  const expensesBefore = await control.data<Stored>('expenses');
  await control.clearRequests();

  await page.getByRole('button', { name: '+ Add Expense' }).click();
  await dialog(page).getByLabel('Expense Title').fill('Diesel');
  await dialog(page).getByLabel('Branch').selectOption({ index: 1 });
  const amount = dialog(page).getByLabel('Amount (₦)');
  for (const [typed, refusal] of <[string, string][]>[
    ['1e308', 'Type an amount in digits, such as 1,500.50.'],
    ['99999999999999999999', 'An amount cannot be above ₦1,000,000,000,000.'],
  ]) {
    await amount.fill(typed);
    await expect(dialog(page).getByRole('alert')).toHaveText(refusal);
    await dialog(page).getByRole('button', { name: 'Save Expense' }).click();
    await expect(dialog(page)).toBeVisible();
  }
  await screenshotsInBothThemes(page, `${artifacts}/expense-refused`);
  expect(await control.requests({ method: 'POST', path: '/api/v1/expenses' })).toEqual([]);

  // Grouped thousands and kobo, as a person writes them, are kept exactly.
  await amount.fill('1,250,000.50');
  await expect(dialog(page).getByRole('alert')).toHaveCount(0);
  await dialog(page).getByRole('button', { name: 'Save Expense' }).click();
  await expect(dialog(page)).toHaveCount(0);
  const expenses = await control.data<Stored>('expenses');
  expect(expenses).toHaveLength(expensesBefore.length + 1);
  expect(expenses.filter((expense) => expense.title === 'Diesel')).toMatchObject([
    { amount: 1250000.5 },
  ]);

  await openFromRail(page, 'Debtors');
  const first = panel(page).locator('tbody tr').first();
  await expect(first).toBeVisible();
  const debtsBefore = await control.data<Stored>('debts');
  await control.clearRequests();
  // Added debt and a repayment, each with what would become Infinity and what would lose digits.
  for (const [action, label, submit] of [
    ['Add More', 'Additional Amount (₦)', 'Add Debt'],
    ['Log Repayment', 'Amount Paid (₦)', 'Log Repayment'],
  ] as const) {
    await first.getByRole('button', { name: action }).click();
    for (const [typed, refusal] of <[string, string][]>[
      ['1e308', 'Type an amount in digits, such as 1,500.50.'],
      ['99999999999999999999', 'An amount cannot be above ₦1,000,000,000,000.'],
    ]) {
      await dialog(page).getByLabel(label).fill(typed);
      await expect(dialog(page).getByRole('alert')).toHaveText(refusal);
      await dialog(page).getByRole('button', { name: submit }).click();
      await expect(dialog(page)).toBeVisible();
    }
    if (action === 'Add More') await screenshotsInBothThemes(page, `${artifacts}/debt-refused`);
    await dialog(page).getByRole('button', { name: 'Cancel' }).click();
  }
  expect(await control.requests({ path: '/api/v1/debts/**' })).toEqual([]);
  expect(await control.data<Stored>('debts')).toEqual(debtsBefore);
});

test('a withdrawal takes kobo, and refuses what the wallet cannot keep', async ({
  page,
  control,
}) => {
  await signInAsDemo(page, control);
  await openFromRail(page, 'Wallet');
  await expect(page.locator('.finance-card', { hasText: 'Available Balance' })).toContainText(
    '₦19,500',
  );
  const withdrawalsBefore = await control.data<Stored>('withdrawals');
  await control.clearRequests();
  await page.getByRole('button', { name: 'Withdraw Funds' }).click();
  const withdraw = page.getByRole('dialog', { name: 'Request Withdrawal' });
  const amount = withdraw.getByRole('spinbutton', { name: 'Amount' });
  await amount.fill('1e308');
  await expect(withdraw.getByRole('alert')).toHaveText(
    'Type an amount in digits, such as 1,500.50.',
  );
  await withdraw.getByRole('button', { name: 'Withdraw' }).click();
  await expect(withdraw).toBeVisible();
  expect(await control.requests({ method: 'POST', path: '/api/v1/wallet/**' })).toEqual([]);

  await amount.fill('1,000.50');
  await expect(withdraw.getByRole('alert')).toHaveCount(0);
  await withdraw.getByRole('button', { name: 'Withdraw' }).click();
  await expect(page.getByText('Withdrawal requested.')).toBeVisible();
  // Amounts show in the locale's own form, which writes no trailing zero.
  await expect(page.locator('.finance-card', { hasText: 'Available Balance' })).toContainText(
    '₦18,499.5',
  );
  const withdrawals = await control.data<Stored>('withdrawals');
  expect(withdrawals).toHaveLength(withdrawalsBefore.length + 1);
  expect(withdrawals.at(-1)).toMatchObject({ amount: 1000.5, status: 'PENDING' });
});

test('a fashion price the system cannot keep is refused at its line, and nothing is sold', async ({
  page,
  control,
}) => {
  await signInAsDemo(page, control, 'fashion');
  await openFromRail(page, 'Fashion POS');
  await page.getByRole('button', { name: 'Accessories' }).click();
  await page.getByRole('button', { name: /^Gele Headtie/ }).click();
  const cart = page.getByRole('list', { name: 'Cart' });
  const price = cart.getByRole('spinbutton', { name: 'Price of Gele Headtie' });
  await price.fill('7000');
  await expect(page.getByTestId('fashion-total')).toHaveText('₦7,000');
  const salesBefore = await control.data<Stored>('fashionSales');
  await control.clearRequests();

  for (const [typed, refusal] of <[string, string][]>[
    ['1e308', 'Type a price in digits, such as 1,500.50.'],
    ['99999999999999999999', 'A price cannot be above ₦1,000,000,000,000.'],
  ]) {
    await price.fill(typed);
    await expect(cart.getByRole('alert')).toHaveText(refusal);
    // The line keeps the last price it could take; the pay button waits for a price it takes.
    await expect(page.getByTestId('fashion-total')).toHaveText('₦7,000');
    await expect(page.getByRole('button', { name: /^Pay / })).toBeDisabled();
  }
  await expect(page.getByText('₦100,000,000,000,000,000,000')).toHaveCount(0);
  await screenshotsInBothThemes(page, `${artifacts}/fashion-price-refused`);
  expect(await control.requests({ method: 'POST', path: '/api/v1/fashion/**' })).toEqual([]);
  expect(await control.data<Stored>('fashionSales')).toEqual(salesBefore);
});

test('the item form and a stock reset refuse counts the stock cannot hold', async ({
  page,
  control,
}) => {
  test.slow();
  await signInAsDemo(page, control);
  await openFromRail(page, 'Stock List');
  const item = rowOf(page, 'Evaporated Milk Tin 160g');
  await expect(item).toBeVisible();
  const itemsBefore = await control.data<Stored>('items');
  await control.clearRequests();

  await item.getByRole('button', { name: 'Edit' }).click();
  const loose = dialog(page).getByLabel('Loose Pieces');
  for (const [typed, refusal] of <[string, string][]>[
    ['1e21', 'Type a count in digits, such as 29.5.'],
    // The counter sells quarters, so 2.5 is a count the stock can hold; 2.3 is none.
    ['2.3', 'A count must be whole or end in .25, .5 or .75.'],
  ]) {
    await loose.fill(typed);
    await expect(dialog(page).getByRole('alert')).toHaveText(refusal);
    await dialog(page).getByRole('button', { name: 'Save Item' }).click();
    await expect(dialog(page)).toBeVisible();
  }
  await expect(dialog(page)).not.toContainText('e+21');
  await screenshotsInBothThemes(page, `${artifacts}/item-form-refused`);
  await dialog(page).getByRole('button', { name: 'Cancel' }).click();

  await item.getByRole('button', { name: 'Adjust Stock' }).click();
  await dialog(page).getByRole('button', { name: 'Reset' }).click();
  await dialog(page).getByLabel('New total quantity').fill('99999999999999999999');
  await dialog(page).getByRole('button', { name: 'Physical count correction' }).click();
  await expect(dialog(page).getByRole('alert')).toHaveText(
    'A quantity cannot be above 1,000,000,000,000.',
  );
  await dialog(page).getByRole('button', { name: 'Apply Adjustment' }).click();
  await expect(dialog(page)).toBeVisible();
  await expect(page.getByText('Stock adjusted.')).toHaveCount(0);
  await screenshotsInBothThemes(page, `${artifacts}/adjust-stock-refused`);

  expect(await control.requests({ path: '/api/v1/inventory/**' })).toEqual([]);
  expect(await control.data<Stored>('items')).toEqual(itemsBefore);

  // A reset after the refused one stores what was typed.
  await dialog(page).getByLabel('New total quantity').fill('20');
  await expect(dialog(page).getByRole('alert')).toHaveCount(0);
  await dialog(page).getByRole('button', { name: 'Apply Adjustment' }).click();
  await expect(page.getByText('Stock adjusted.')).toBeVisible();
  const itemId = (await control.data<Stored>('items')).find(
    (stored) => stored.name === 'Evaporated Milk Tin 160g',
  )?._id;
  expect(
    (await control.data<Stored>('items')).find((stored) => stored._id === itemId),
  ).toMatchObject({ totalQuantity: 20 });
  expect((await control.data<Stored>('adjustments')).at(-1)).toMatchObject({
    itemId,
    adjustmentType: 'reset',
    quantity: 20,
    updatedQuantity: 20,
  });
  await expect(item).toContainText('20');
});

test('a 100 KB paste into a search or the barcode field is cut, and the service stays reachable', async ({
  page,
  control,
}) => {
  test.slow();
  await signInAsDemo(page, control);
  await page.getByRole('button', { name: '+ Sale' }).click();
  await expect(page.locator('.pos-product-card').first()).toBeVisible();
  await control.clearRequests();
  const paste = 'x'.repeat(100 * 1024);

  const search = page.getByRole('searchbox', { name: 'Search products' });
  await search.fill(paste);
  await expect(panel(page).getByRole('status')).toHaveText('Cut to the first 100 characters.');
  await expect(panel(page).getByText('No items match the current filters.')).toBeVisible();
  const searched = await control.requests({ method: 'GET', path: '/api/v1/inventory' });
  expect(searched.length).toBeGreaterThan(0);
  expect(searched.every((request) => request.url.length < 1000)).toBe(true);
  await screenshotsInBothThemes(page, `${artifacts}/search-cut`);

  const barcode = page.getByRole('textbox', { name: 'Scan or enter barcode' });
  await barcode.fill(paste);
  await barcode.press('Enter');
  await expect(page.getByText(/^No item found for barcode "x{100}"\.$/)).toBeVisible();

  // The counter's own customer look-up, then the customers list.
  await page.getByRole('button', { name: /Subtotal/ }).click();
  await page.getByRole('button', { name: 'Select Customer' }).click();
  await control.clearRequests();
  await page.getByRole('textbox', { name: 'Search customer by name or phone' }).fill(paste);
  await expect(page.getByRole('listbox', { name: 'Customers' })).toContainText(
    'No customers found.',
  );
  await expect(
    page.locator('.pos-cart').getByRole('status').filter({ hasText: 'Cut to the first' }),
  ).toHaveText('Cut to the first 100 characters.');
  const lookedUp = await control.requests({ method: 'GET', path: '/api/v1/customers' });
  expect(lookedUp.length).toBeGreaterThan(0);
  expect(lookedUp.every((request) => request.query.search === 'x'.repeat(100))).toBe(true);

  await openFromRail(page, 'Customers');
  await expect(panel(page).locator('tbody tr').first()).toBeVisible();
  await control.clearRequests();
  await panel(page).getByRole('searchbox', { name: 'Search customers' }).fill(paste);
  await expect(panel(page).getByRole('status')).toHaveText('Cut to the first 100 characters.');
  await expect
    .poll(async () =>
      (await control.requests({ method: 'GET', path: '/api/v1/customers' })).map(
        (request) => request.query.search,
      ),
    )
    .toContainEqual('x'.repeat(100));
  await expect(panel(page).locator('tbody tr').first()).not.toBeVisible();

  await expect(page.getByText('Network error — check your connection and try again.')).toHaveCount(
    0,
  );
  await expect(page.locator('.status-bar')).toContainText('Connected');
});

test('stored text that names what every object inherits shows as itself', async ({
  page,
  control,
  service,
}) => {
  await signInAsDemo(page, control);
  const odd = ['__proto__', 'constructor', 'toString'];
  // The stand-in keeps customer statuses to its own three: the answer is given odd ones here.
  await page.route(
    (url) => url.pathname.endsWith('/api/v1/customers'),
    async (route) => {
      const original = new URL(route.request().url());
      const answer = await route.fetch({
        url: new URL(original.pathname + original.search, service.url).href,
      });
      const body = (await answer.json()) as { data: { status: string }[] };
      body.data.slice(0, odd.length).forEach((customer, index) => {
        customer.status = odd[index] ?? customer.status;
      });
      await route.fulfill({ response: answer, json: body });
    },
  );
  await openFromRail(page, 'Customers');
  for (const status of odd) {
    await expect(panel(page).locator('tbody .badge-info', { hasText: status })).toBeVisible();
  }
  await expect(page.getByText('This page could not be shown')).toHaveCount(0);

  // The service works a debt's status out itself: the answer is given odd ones here too.
  await page.route(
    (url) => url.pathname.endsWith('/api/v1/debts'),
    async (route) => {
      const original = new URL(route.request().url());
      const answer = await route.fetch({
        url: new URL(original.pathname + original.search, service.url).href,
      });
      const body = (await answer.json()) as { data: { status: string }[] };
      body.data.slice(0, odd.length).forEach((debt, index) => {
        debt.status = odd[index] ?? debt.status;
      });
      await route.fulfill({ response: answer, json: body });
    },
  );
  await openFromRail(page, 'Debtors');
  for (const status of odd) {
    await expect(panel(page).locator('tbody .badge.badge-info', { hasText: status })).toBeVisible();
  }
  await expect(panel(page).locator('tbody .badge.undefined')).toHaveCount(0);
  await expect(page.getByText('This page could not be shown')).toHaveCount(0);
});

test('a search that matches nothing reads as no rows in the pager', async ({ page, control }) => {
  await signInAsDemo(page, control);
  await openFromRail(page, 'Categories');
  const footer = panel(page).getByRole('navigation', { name: 'Pagination' });
  await expect(footer).toContainText(/Showing 1–\d+ of \d+ categories/);
  await panel(page).getByRole('searchbox', { name: 'Search categories' }).fill('no such shelf');
  await expect(footer).toContainText(/Showing 0–0 of \d+ categories/);
  await expect(footer).not.toContainText('1–0');
});

test('a list answered without its paging counts the rows it shows', async ({
  page,
  control,
  service,
}) => {
  await signInAsDemo(page, control);
  await page.route(
    (url) => url.pathname.endsWith('/api/v1/audit-logs'),
    async (route) => {
      const original = new URL(route.request().url());
      const answer = await route.fetch({
        url: new URL(original.pathname + original.search, service.url).href,
      });
      const { data } = (await answer.json()) as { data: unknown[] };
      await route.fulfill({ response: answer, json: { data } });
    },
  );
  await openFromRail(page, 'Audit Logs');
  const rows = panel(page).locator('tbody tr');
  await expect(rows.first()).toBeVisible();
  const shown = await rows.count();
  const footer = panel(page).getByRole('navigation', { name: 'Pagination' });
  await expect(footer).toContainText(`Showing 1–${shown} of ${shown} log entries`);
  await expect(footer).not.toContainText('of 0');
});
