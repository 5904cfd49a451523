import type { Page } from '@playwright/test';

import type { ServiceControl } from '../service/control-client';

import { expect, test } from './fixtures';
import { openFromRail, requestsEnded, screenshotsInBothThemes, signInAsDemo } from './workspace';

// Expenses, debtors and creditors against the stand-in: changes made while the service cannot be
// reached show at once, are posted exactly once when the line is back, and stay on their own list.

test.use({ viewport: { width: 1280, height: 800 } });

const artifacts = 'e2e/artifacts/finance';

interface DebtRecord {
  _id: string;
  type: string;
  partyName: string;
  amount: number;
  paidAmount: number;
  remainingAmount: number;
  status: string;
}

interface ExpenseRecord {
  _id: string;
  title: string;
  amount: number;
}

const dialog = (page: Page) => page.getByRole('dialog');
// Every open tab stays mounted; only the active one is shown.
const shown = (page: Page) => page.locator('[role="tabpanel"]:not([hidden]) .ledger-page');
const rowOf = (page: Page, text: string) => shown(page).locator('tbody tr', { hasText: text });

/** Opens a finance page from the rail and waits for its first page of rows. */
async function openPage(page: Page, name: 'Expenses' | 'Debtors' | 'Creditors') {
  await openFromRail(page, name);
  await expect(shown(page).locator('tbody tr').first()).toBeVisible();
}

async function comeBackOnline(page: Page, control: ServiceControl) {
  await control.online();
  await control.clearRequests();
  // The web view reports the connection back; a second report must not send anything again.
  await page.evaluate(() => window.dispatchEvent(new Event('online')));
  await expect(page.getByText('Pending changes synced.')).toBeVisible();
  await page.evaluate(() => window.dispatchEvent(new Event('online')));
  await expect(page.getByText(/^0 Pending Syncs?$/)).toBeVisible();
  await requestsEnded(page);
}

test('an expense, a debt and a part repayment made offline are each posted once', async ({
  page,
  control,
}) => {
  await signInAsDemo(page, control);
  // Each list is loaded once online, so that a page is kept for it.
  await openPage(page, 'Expenses');
  await openPage(page, 'Debtors');
  const expensesBefore = (await control.data<ExpenseRecord>('expenses')).length;

  await control.offline('refuse');
  await page.getByRole('tab', { name: /Expenses/ }).click();
  await page.getByRole('button', { name: '+ Add Expense' }).click();
  await dialog(page).getByLabel('Expense Title').fill('Generator servicing');
  await dialog(page).getByLabel('Category').selectOption('maintenance');
  await dialog(page).getByLabel('Amount (₦)').fill('12500');
  await dialog(page).getByLabel('Branch').selectOption({ index: 1 });
  await dialog(page).getByRole('button', { name: 'Save Expense' }).click();
  await expect(dialog(page)).toHaveCount(0);
  await expect(rowOf(page, 'Generator servicing')).toContainText('Pending Sync');
  await expect(shown(page).locator('.offline-banner')).toBeVisible();
  await expect(page.getByText('Expense recorded.')).toHaveCount(0);

  await page.getByRole('tab', { name: /Debtors/ }).click();
  await page.getByRole('button', { name: '+ Add Debtor' }).click();
  await dialog(page).getByLabel('Customer Name').fill('Bola Catering');
  await dialog(page).getByLabel('Amount (₦)').fill('10000');
  await dialog(page).getByLabel('Due Date').fill('2030-12-31');
  await dialog(page).getByRole('button', { name: 'Save' }).click();
  await expect(dialog(page)).toHaveCount(0);
  const created = rowOf(page, 'Bola Catering');
  await expect(shown(page).locator('tbody tr').first()).toContainText('Bola Catering');
  await expect(created).toContainText('Pending Sync');
  await expect(created).toContainText('Unpaid');

  await created.getByRole('button', { name: 'Log Repayment' }).click();
  await expect(dialog(page)).toContainText('Remaining: ₦10,000');
  await dialog(page).getByLabel('Amount Paid (₦)').fill('4000');
  await dialog(page).getByRole('button', { name: 'Log Repayment' }).click();
  await expect(dialog(page)).toHaveCount(0);
  await expect(page.getByText(/^3 Pending Syncs?$/)).toBeVisible();
  await page.screenshot({ path: `${artifacts}/debtors-offline.png` });

  await comeBackOnline(page, control);

  const posted = async (method: string, path: string) =>
    (await control.requests({ method, path })).length;
  const debt = (await control.data<DebtRecord>('debts')).find(
    (record) => record.partyName === 'Bola Catering',
  );
  expect(debt).toMatchObject({
    type: 'RECEIVABLE',
    amount: 10000,
    paidAmount: 4000,
    remainingAmount: 6000,
    status: 'PARTIALLY_PAID',
  });
  expect(await posted('POST', '/api/v1/expenses')).toBe(1);
  expect(await posted('POST', '/api/v1/debts')).toBe(1);
  expect(await posted('PATCH', `/api/v1/debts/${debt?._id}/repay`)).toBe(1);
  expect(await posted('PATCH', '/api/v1/debts/**')).toBe(1);
  const expenses = await control.data<ExpenseRecord>('expenses');
  expect(expenses).toHaveLength(expensesBefore + 1);
  expect(expenses.filter((expense) => expense.title === 'Generator servicing')).toMatchObject([
    { amount: 12500 },
  ]);

  // The list reloads once the queue has sent its changes: the service's row, no longer pending.
  await expect(created).toContainText('Partially Paid');
  await expect(created).not.toContainText('Pending Sync');
  await expect(created).toContainText('₦6,000');
});

test('a creditor repaid offline never shows among the debtors', async ({ page, control }) => {
  await signInAsDemo(page, control);
  await openPage(page, 'Debtors');
  await openPage(page, 'Creditors');
  const creditor = 'Lagos Wholesale Provisions Ltd';
  const before = (await control.data<DebtRecord>('debts')).find((d) => d.partyName === creditor);
  expect(before?.type).toBe('PAYABLE');

  await control.offline('refuse');
  await rowOf(page, creditor).getByRole('button', { name: 'Log Repayment' }).click();
  await dialog(page).getByLabel('Amount Paid (₦)').fill('30000');
  await dialog(page).getByRole('button', { name: 'Log Repayment' }).click();
  await expect(rowOf(page, creditor)).toContainText('Pending Sync');

  await page.getByRole('tab', { name: /Debtors/ }).click();
  await expect(shown(page).locator('tbody tr').first()).toBeVisible();
  await expect(rowOf(page, creditor)).toHaveCount(0);
  await expect(shown(page).getByText('Pending Sync')).toHaveCount(0);

  await comeBackOnline(page, control);
  const after = (await control.data<DebtRecord>('debts')).find((d) => d.partyName === creditor);
  expect(after?.paidAmount).toBe((before?.paidAmount ?? 0) + 30000);
  expect(await control.requests({ method: 'PATCH', path: '/api/v1/debts/**' })).toHaveLength(1);
});

test('the finance pages and their dialogs in both themes at both window sizes', async ({
  page,
  control,
}) => {
  // Every screen in two themes at two sizes: slow by nature, and slower on a loaded machine.
  test.slow();
  await signInAsDemo(page, control);
  const shots: [string, () => Promise<void>][] = [
    ['expenses', () => openPage(page, 'Expenses')],
    [
      'expense-dialog',
      async () => {
        await page.getByRole('button', { name: '+ Add Expense' }).click();
        await expect(dialog(page)).toBeVisible();
      },
    ],
    [
      'debtors',
      async () => {
        await dialog(page).getByRole('button', { name: 'Cancel' }).click();
        await openPage(page, 'Debtors');
      },
    ],
    [
      'new-debt-dialog',
      async () => {
        await page.getByRole('button', { name: '+ Add Debtor' }).click();
        await expect(dialog(page)).toBeVisible();
      },
    ],
    [
      'creditors',
      async () => {
        await dialog(page).getByRole('button', { name: 'Cancel' }).click();
        await openPage(page, 'Creditors');
      },
    ],
    [
      'repayment-dialog',
      async () => {
        await shown(page).getByRole('button', { name: 'Log Repayment' }).first().click();
        await expect(dialog(page)).toBeVisible();
      },
    ],
  ];
  for (const [name, show] of shots) {
    await show();
    await screenshotsInBothThemes(page, `${artifacts}/${name}`);
  }
});
