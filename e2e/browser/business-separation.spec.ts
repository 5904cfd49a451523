import type { Page } from '@playwright/test';

import type { DemoAccount } from '../service/config';
import type { ServiceControl } from '../service/control-client';

import { expect, test } from './fixtures';
import {
  checkOutPending,
  createInvoice,
  fashionSalePending,
  openCounter,
  statusBar,
} from './offline-work';
import { requestsEnded, signIn, signInAsDemo, signOut } from './workspace';

// Two businesses on one machine, one after the other: what one queued while the service was
// away is never sent with the other's token, never shown to it, and goes out once, whole, at its
// own next sign-in. Checked from the stand-in's stored data and its request log.

test.use({ viewport: { width: 1280, height: 800 } });

interface Owned {
  businessId: string;
}

interface UserRecord extends Owned {
  email: string;
}

async function businessOf(control: ServiceControl, account: DemoAccount): Promise<string> {
  const user = (await control.data<UserRecord>('users')).find((u) => u.email === account.email);
  if (!user) throw new Error(`no user ${account.email}`);
  return user.businessId;
}

/** The writes that reached the service since the log was cleared, as "METHOD path". */
async function writes(control: ServiceControl): Promise<string[]> {
  return (await control.requests({}))
    .filter((entry) => ['POST', 'PATCH', 'DELETE'].includes(entry.method))
    .filter((entry) => !entry.path.startsWith('/auth/'))
    .map((entry) => `${entry.method} ${entry.path}`);
}

const notificationsButton = (page: Page) =>
  page.getByRole('button', { name: 'Notifications', exact: true });

/** The signed-in business sees nothing waiting and nothing set aside. */
async function seesNothingWaiting(page: Page) {
  await expect(statusBar(page).getByText('0 Pending Syncs')).toBeVisible();
  await notificationsButton(page).click();
  const panel = page.getByRole('dialog', { name: 'Notifications' });
  await expect(panel.getByText('No notifications')).toBeVisible();
  await panel.getByRole('button', { name: 'Close notifications' }).click();
  await expect(panel).toHaveCount(0);
}

/** Waits long enough for every replay, retry and probe a sign-in starts to have had its turn. */
async function letReplaysRun(page: Page) {
  await page.waitForTimeout(5_000);
  await requestsEnded(page);
}

test("the shop's queued sale and invoice wait out the studio's session and are posted once at the shop's next sign-in", async ({
  page,
  control,
}) => {
  test.slow();
  const accounts = await control.demo();
  const shop = await businessOf(control, accounts.owner);
  const salesBefore = (await control.data('sales')).length;

  await signInAsDemo(page, control, 'owner');
  await openCounter(page);
  await control.offline('refuse');
  await checkOutPending(page, 4);
  await createInvoice(page, 'Zz Client', '99000');
  await expect(statusBar(page).getByText('1 Pending Sync', { exact: true })).toBeVisible();
  await signOut(page);

  await control.online();
  await control.clearRequests();
  await signIn(page, accounts.fashion);
  await letReplaysRun(page);
  expect(await writes(control)).toEqual([]);
  await seesNothingWaiting(page);
  // None of the shop's tabs, documents or toasts follow it into the studio.
  await expect(page.getByRole('tab', { name: 'POS' })).toHaveCount(0);
  await expect(page.getByText(/not found/i)).toHaveCount(0);
  expect(await control.data('invoices')).toEqual([]);
  expect((await control.data('sales')).length).toBe(salesBefore);

  await signOut(page);
  await control.clearRequests();
  await signIn(page, accounts.owner);
  await expect
    .poll(async () => (await writes(control)).sort(), { timeout: 20_000 })
    .toEqual(['POST /invoices', 'POST /sales']);
  await letReplaysRun(page);
  expect((await writes(control)).sort()).toEqual(['POST /invoices', 'POST /sales']);
  const invoices = await control.data<Owned & { fields: { client: string; amount: number } }>(
    'invoices',
  );
  expect(invoices.map((doc) => [doc.fields.client, doc.fields.amount, doc.businessId])).toEqual([
    ['Zz Client', 99000, shop],
  ]);
  const sales = (await control.data<Owned & { totalAmount: number }>('sales')).slice(salesBefore);
  expect(sales.map((sale) => [sale.totalAmount, sale.businessId])).toEqual([[1000, shop]]);
  // The shop finds its own tabs again.
  await expect(page.getByRole('tab', { name: 'Invoices' })).toBeVisible();
  await seesNothingWaiting(page);
});

test("the studio's queued fashion sale waits out the shop's session and is posted once at the studio's next sign-in", async ({
  page,
  control,
}) => {
  test.slow();
  const accounts = await control.demo();
  const studio = await businessOf(control, accounts.fashion);
  const before = (await control.data('fashionSales')).length;

  await signInAsDemo(page, control, 'fashion');
  await fashionSalePending(page, control);
  await expect(statusBar(page).getByText('1 Pending Sync', { exact: true })).toBeVisible();
  await signOut(page);

  await control.online();
  await control.clearRequests();
  await signIn(page, accounts.owner);
  await letReplaysRun(page);
  expect(await writes(control)).toEqual([]);
  await seesNothingWaiting(page);
  await expect(page.getByRole('tab', { name: 'Fashion POS' })).toHaveCount(0);
  expect((await control.data('fashionSales')).length).toBe(before);

  await signOut(page);
  await control.clearRequests();
  await signIn(page, accounts.fashion);
  await expect.poll(() => writes(control), { timeout: 20_000 }).toEqual(['POST /fashion/sales']);
  await letReplaysRun(page);
  expect(await writes(control)).toEqual(['POST /fashion/sales']);
  const sales = (await control.data<Owned>('fashionSales')).slice(before);
  expect(sales.map((sale) => sale.businessId)).toEqual([studio]);
  await seesNothingWaiting(page);
});
