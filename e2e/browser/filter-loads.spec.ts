import type { Page } from '@playwright/test';

import { expect, test } from './fixtures';
import { openFromRail, requestsEnded, signInAsDemo } from './workspace';

// What a filter sends and how its load ends: a date typed key by key into a date field is one
// request, the choice of the branch already shown ends in the report, and the day a form
// proposes is the shop's on this machine's clock.

test.use({ viewport: { width: 1280, height: 800 } });

const panel = (page: Page) => page.locator('[role="tabpanel"]:not([hidden])');

/** Types a day into a date field segment by segment, as a person does: month, day, year. */
async function typeDay(page: Page, label: string, monthDayYear: string) {
  await panel(page).getByLabel(label, { exact: true }).focus();
  await page.keyboard.type(monthDayYear, { delay: 400 });
}

test('a date typed into a filter goes to the service once, when it is whole', async ({
  page,
  control,
}) => {
  await signInAsDemo(page, control);
  await openFromRail(page, 'Sales Analytics');
  await expect(panel(page).getByRole('heading', { name: 'Sales Analytics' })).toBeVisible();
  await expect(panel(page).getByText('Loading…')).toHaveCount(0);
  await requestsEnded(page);
  await control.clearRequests();

  // A pause between keys longer than the filters' wait: each key holds a date of its own.
  await typeDay(page, 'Start date', '03012026');
  await expect(panel(page).getByLabel('Start date')).toHaveValue('2026-03-01');
  await expect
    .poll(async () => (await control.requests({ path: '/sales/analytics/available-items' })).length)
    .toBe(1);
  await expect(panel(page).getByText('Loading…')).toHaveCount(0);
  await requestsEnded(page);
  const analytics = await control.requests({ path: '/sales/analytics/available-items' });
  expect(analytics.map((request) => request.query)).toEqual([{ startDate: '2026-03-01' }]);

  await openFromRail(page, 'Sales History');
  await expect(panel(page).getByRole('heading', { name: 'Sales History' })).toBeVisible();
  await expect(panel(page).getByText('Loading…')).toHaveCount(0);
  await control.clearRequests();
  // The choice of a mode is a change of the filters too: the page loads once more for it.
  await panel(page).getByRole('combobox', { name: 'Date filter' }).selectOption('date');
  await expect.poll(async () => (await control.requests({ path: '/sales' })).length).toBe(1);
  await requestsEnded(page);
  await control.clearRequests();
  await typeDay(page, 'Day', '03022026');
  await expect.poll(async () => (await control.requests({ path: '/sales' })).length).toBe(1);
  await requestsEnded(page);
  const history = await control.requests({ path: '/sales' });
  expect(history.map((request) => request.query)).toEqual([
    { page: '1', limit: '20', date: '2026-03-02' },
  ]);
});

test('choosing the branch already shown leaves the reports on the report', async ({
  page,
  control,
}) => {
  await signInAsDemo(page, control);
  await openFromRail(page, 'Reports');
  const branch = panel(page).getByRole('combobox', { name: 'Branch' });
  await expect(branch).toHaveValue('');
  await requestsEnded(page);
  await control.clearRequests();

  // A choice of the option already chosen reaches the page as a change.
  await branch.selectOption('');
  await expect(panel(page).getByText('Loading reports…')).toHaveCount(0);
  await expect(panel(page).getByRole('heading', { name: 'Reports & Analytics' })).toBeVisible();
  await requestsEnded(page);
  expect(await control.requests({ path: '/analytics/aggregated-reports' })).toEqual([]);
});

test.describe('on a machine in Lagos at half past midnight', () => {
  test.use({ timezoneId: 'Africa/Lagos' });

  test("a new expense proposes the shop's day, and is stored on it", async ({ page, control }) => {
    // 00:30 on 10 March in Lagos, still 9 March in UTC.
    await page.clock.install({ time: new Date('2026-03-09T23:30:00Z') });
    await signInAsDemo(page, control);
    await openFromRail(page, 'Expenses');
    await expect(panel(page).locator('tbody tr').first()).toBeVisible();

    await page.getByRole('button', { name: '+ Add Expense' }).click();
    const dialog = page.getByRole('dialog');
    await expect(dialog.getByLabel('Date')).toHaveValue('2026-03-10');
    await dialog.getByLabel('Expense Title').fill('Night guard');
    await dialog.getByLabel('Amount (₦)').fill('2500');
    await dialog.getByLabel('Branch').selectOption({ index: 1 });
    await dialog.getByRole('button', { name: 'Save Expense' }).click();
    await expect(dialog).toHaveCount(0);
    const expenses = await control.data<{ title: string; date: string }>('expenses');
    expect(expenses.find((expense) => expense.title === 'Night guard')?.date).toMatch(
      /^2026-03-10/,
    );
  });
});
