import type { Page } from '@playwright/test';

import type { ServiceControl } from '../service/control-client';

import { expect, test } from './fixtures';
import {
  openFromRail,
  rail,
  requestsEnded,
  screenshotsInBothThemes,
  signInAsDemo,
} from './workspace';

// The fashion studio against the stand-in: a counter sale made offline and posted once when the
// line is back, an order taken through its seven states, and a client's measurements.

test.use({ viewport: { width: 1280, height: 800 } });

const artifacts = 'e2e/artifacts/fashion';

interface FashionItemRecord {
  _id: string;
  name: string;
  quantity: number;
}

interface FashionOrderRecord {
  orderNumber: string;
  status: string;
}

const cart = (page: Page) => page.getByRole('list', { name: 'Cart' });

const screenshots = (page: Page, name: string) =>
  screenshotsInBothThemes(page, `${artifacts}/${name}`);

async function stockOf(control: ServiceControl, name: string): Promise<number> {
  const item = (await control.data<FashionItemRecord>('fashionItems')).find((i) => i.name === name);
  if (!item) throw new Error(`the studio has no ${name}`);
  return item.quantity;
}

test('sells at the fashion counter offline and posts the sale once when the line is back', async ({
  page,
  control,
}) => {
  const laceBefore = await stockOf(control, 'Swiss Voile Lace');
  await signInAsDemo(page, control, 'fashion');
  await expect(rail(page).getByRole('button', { name: 'Tailoring & Orders' })).toBeVisible();
  await openFromRail(page, 'Fashion POS');
  const lace = page.getByRole('button', { name: /^Swiss Voile Lace/ });
  await expect(lace).toBeVisible();
  await expect(page.getByRole('button', { name: /^Oud Intense Perfume/ })).toBeDisabled();
  await expect(page.getByRole('button', { name: /^Brocade Remnant/ })).toHaveCount(0);

  await lace.click();
  await cart(page).getByRole('button', { name: 'More Swiss Voile Lace' }).click();
  await page.getByRole('button', { name: 'Accessories' }).click();
  await page.getByRole('button', { name: /^Gele Headtie/ }).click();
  await cart(page).getByRole('spinbutton', { name: 'Price of Gele Headtie' }).fill('7000');
  await page.getByRole('combobox', { name: 'Payment method' }).selectOption('transfer');
  // 1.25 yards × ₦9,500 + ₦7,000
  await expect(page.getByTestId('fashion-total')).toHaveText('₦18,875');
  await screenshots(page, 'counter');

  await control.offline('refuse');
  await page.getByRole('button', { name: 'Pay ₦18,875' }).click();
  await expect(
    page.getByText('No connection — change saved and will sync automatically.'),
  ).toBeVisible();
  await expect(page.getByText('Cart is empty')).toBeVisible();
  await expect(page.getByText(/^1 Pending Sync$/)).toBeVisible();
  await expect(
    page.getByText(
      'Offline — showing cached fashion inventory. Checkout sales will automatically sync when back online.',
    ),
  ).toBeVisible();
  await expect(page.getByText('This list was loaded for another search or filter.')).toBeVisible();
  await screenshots(page, 'counter-offline');

  await control.online();
  await control.clearRequests();
  // The web view reports the connection back; a second report must not post it again.
  await page.evaluate(() => window.dispatchEvent(new Event('online')));
  await expect(page.getByText('Pending changes synced.')).toBeVisible();
  await page.evaluate(() => window.dispatchEvent(new Event('online')));
  await expect(page.getByText('0 Pending Syncs')).toBeVisible();
  await requestsEnded(page);

  const posts = await control.requests({ method: 'POST', path: '/api/v1/fashion/sales' });
  expect(posts).toHaveLength(1);
  expect(posts[0]?.body).toMatchObject({
    totalAmount: 18875,
    paymentMethod: 'transfer',
    items: [
      { name: 'Swiss Voile Lace', quantity: 1.25, sellingPrice: 9500 },
      { name: 'Gele Headtie', quantity: 1, sellingPrice: 7000 },
    ],
  });
  const sales = await control.data<{ totalAmount: number }>('fashionSales');
  expect(sales.map((sale) => sale.totalAmount)).toEqual([18875]);
  expect(await stockOf(control, 'Swiss Voile Lace')).toBe(laceBefore - 1.25);
});

test('moves an order through the seven production states', async ({ page, control }) => {
  await signInAsDemo(page, control, 'fashion');
  await openFromRail(page, 'Orders Kanban');
  await expect(page.getByRole('heading', { name: 'Tailoring Orders Pipeline' })).toBeVisible();
  const order = page.locator('li', { hasText: 'Order #ORD-1001' });
  await expect(order).toContainText('Customer: Chukwuemeka Obi');
  await expect(page.locator('li', { hasText: 'Order #ORD-1007' })).toContainText('Customer: Guest');
  await screenshots(page, 'orders');

  const select = order.getByRole('combobox', { name: 'State of order ORD-1001' });
  const states = [
    'measurement_taken',
    'cutting',
    'sewing',
    'finishing',
    'ready_for_pickup',
    'delivered',
    'order_received',
  ];
  const statusOf = async () =>
    (await control.data<FashionOrderRecord>('fashionOrders')).find(
      (entry) => entry.orderNumber === 'ORD-1001',
    )?.status;
  for (const state of states) {
    await select.selectOption(state);
    await expect(select).toHaveValue(state);
    await expect.poll(statusOf).toBe(state);
  }

  await page.getByRole('button', { name: 'Delivered' }).click();
  await expect(page.locator('li', { hasText: 'Order #ORD-1008' })).toBeVisible();
  await expect(page.locator('li', { hasText: 'Order #ORD-1001' })).toHaveCount(0);
});

test("shows a client's body measurements, and the stock with its low lines in red", async ({
  page,
  control,
}) => {
  await signInAsDemo(page, control, 'fashion');
  await openFromRail(page, 'Measurements');
  await page.getByRole('button', { name: /^Chukwuemeka Obi/ }).click();
  await expect(
    page.getByRole('heading', { name: 'Body Measurements — Chukwuemeka Obi' }),
  ).toBeVisible();
  const tiles = page.getByRole('list', { name: 'Body measurements' });
  await expect(tiles.getByRole('listitem', { name: '' }).first()).toBeVisible();
  await expect(tiles).toContainText('Inseam Length30 in');
  await expect(tiles).toContainText('Upper Arm_round14 in');
  await page.getByRole('button', { name: /^Tosin Bakare/ }).click();
  await expect(page.getByText('No body measurements recorded for this client')).toBeVisible();
  await page.getByRole('button', { name: /^Funmilayo Adeyemi/ }).click();
  await expect(tiles).toContainText('Arm Length23 in');
  await screenshots(page, 'clients');

  await openFromRail(page, 'Fashion Inventory');
  await expect(page.getByRole('heading', { name: 'Fashion Stock & Materials' })).toBeVisible();
  const necklace = page.getByRole('row', { name: /Coral Bead Necklace/ });
  await expect(necklace.getByRole('cell', { name: '5 pieces' })).toHaveCSS(
    'color',
    // The studio's alert red in its shade for text on the light page.
    'rgb(184, 50, 50)',
  );
  await expect(page.getByRole('row', { name: /Brocade Remnant/ })).toBeVisible();
  await screenshots(page, 'stock');
});
