import type { APIRequestContext, Page } from '@playwright/test';

import type { ServiceControl } from '../service/control-client';

import { expect, test } from './fixtures';
import {
  apiHeaders,
  businessStored,
  openFromRail,
  screenshotsInBothThemes,
  signInAsDemo,
} from './workspace';

// Customers and suppliers against the stand-in: a customer made at the counter and sold to shows
// the sale in their history; a supplier's balance counts the payables in its own name only.

test.use({ viewport: { width: 1280, height: 800 } });

const artifacts = 'e2e/artifacts/customers';

interface StoredSale {
  _id: string;
  invoiceNo: string;
  customerId: string | null;
  totalAmount: number;
}

const panel = (page: Page) => page.getByRole('tabpanel');
const cart = (page: Page) => page.getByRole('region', { name: 'Cart' });
const rowOf = (page: Page, text: string) =>
  panel(page).getByRole('row', { name: new RegExp(text) });

const screenshots = (page: Page, name: string) =>
  screenshotsInBothThemes(page, `${artifacts}/${name}`, { alsoAtEnd: true });

/** A payable recorded straight through the service, as the creditors screen would. */
async function recordPayable(
  request: APIRequestContext,
  apiUrl: string,
  control: ServiceControl,
  partyName: string,
  amount: number,
) {
  const { owner } = await control.demo();
  const headers = await apiHeaders(request, apiUrl, owner);
  const created = await request.post(`${apiUrl}/debts`, {
    headers,
    data: { type: 'PAYABLE', partyName, amount, dateIncurred: '2026-01-05', dueDate: '2026-02-05' },
  });
  expect(created.status()).toBe(201);
}

test('a customer added at the counter and sold to shows the sale in their history', async ({
  page,
  control,
}) => {
  await signInAsDemo(page, control);
  await page.getByRole('button', { name: '+ Sale' }).click();
  await expect(page.getByRole('heading', { name: 'Point of Sale' })).toBeVisible();

  await page.getByRole('searchbox', { name: 'Search products' }).fill('Salted Butter 250g');
  await expect(page.locator('.pos-product-card')).toHaveCount(1);
  await page.locator('.pos-product-card').getByRole('button').first().click();

  await cart(page)
    .getByRole('button', { name: /Subtotal/ })
    .click();
  await cart(page).getByRole('button', { name: 'Select Customer' }).click();
  await cart(page)
    .getByRole('textbox', { name: 'Search customer by name or phone' })
    .fill('Ifeoma');
  await page.getByRole('button', { name: 'Add New Customer' }).click();
  const form = page.getByRole('dialog', { name: 'Add New Customer' });
  await form.getByLabel('Client Name').fill('Ifeoma Chukwu');
  await form.getByLabel('Phone Number').fill('08097770001');
  await form.getByLabel('City').fill('Yaba');
  await form.getByRole('button', { name: 'Save Customer' }).click();
  await expect(page.getByText('Customer added.')).toBeVisible();
  await expect(cart(page).getByText('Ifeoma Chukwu')).toBeVisible();

  await page.getByRole('button', { name: 'CHECKOUT & PRINT' }).click();
  const receipt = page.getByRole('dialog', { name: 'Receipt' });
  await expect(receipt).toBeVisible();
  await receipt.getByRole('button', { name: 'Close' }).click();

  const customer = (await control.data<{ _id: string; name: string }>('customers')).find(
    (entry) => entry.name === 'Ifeoma Chukwu',
  );
  const sale = (await control.data<StoredSale>('sales')).find(
    (entry) => entry.customerId === customer?._id,
  );
  expect(sale).toBeDefined();
  const total = `₦${sale?.totalAmount.toLocaleString('en-US')}`;

  await openFromRail(page, 'Customers');
  await expect(panel(page).getByRole('heading', { name: 'Customers' })).toBeVisible();
  await panel(page).getByRole('searchbox', { name: 'Search customers' }).fill('Ifeoma');
  await expect(panel(page).getByRole('row')).toHaveCount(2);
  await expect(rowOf(page, 'Ifeoma Chukwu')).toContainText('Yaba');
  await screenshots(page, 'customer-list');
  await rowOf(page, 'Ifeoma Chukwu').getByRole('button', { name: 'View Details' }).click();

  await expect(page.getByRole('tab', { name: 'Ifeoma Chukwu' })).toHaveAttribute(
    'aria-selected',
    'true',
  );
  await expect(panel(page).getByRole('heading', { name: 'Ifeoma Chukwu' })).toBeVisible();
  await expect(panel(page).getByText('📞 08097770001')).toBeVisible();
  const cards = panel(page).locator('.finance-card');
  await expect(cards.nth(0)).toHaveText('Total Purchases1');
  await expect(cards.nth(1)).toHaveText(`Total Spent${total}`);
  await expect(panel(page).getByRole('region', { name: 'Top Products' })).toContainText(
    'Salted Butter 250g',
  );
  const order = rowOf(page, sale?.invoiceNo ?? '');
  await expect(order).toContainText('Salted Butter 250g');
  await expect(order).toContainText(total);
  await screenshots(page, 'customer-detail');

  // A period without the sale empties every part of the history.
  await panel(page).getByRole('combobox', { name: 'Period' }).selectOption('date');
  await panel(page).getByLabel('Date').fill('2020-01-01');
  await expect(panel(page).getByText('No sales found for this period.')).toBeVisible();
  await expect(cards.nth(0)).toHaveText('Total Purchases0');
  await panel(page).getByRole('combobox', { name: 'Period' }).selectOption('all');

  await order.getByRole('button', { name: 'View Order' }).click();
  await expect(page.getByRole('tab', { name: sale?.invoiceNo })).toHaveAttribute(
    'aria-selected',
    'true',
  );
  const opened = await businessStored(page, 'norvane-workspace');
  expect(JSON.parse(opened ?? '{}').state.openTabs).toContainEqual({
    id: `sale_detail:${sale?._id}`,
    title: sale?.invoiceNo,
    params: { saleId: sale?._id },
  });
});

test("a supplier's balance counts the payables in its own name only", async ({
  page,
  control,
  request,
  service,
}) => {
  await signInAsDemo(page, control);
  await openFromRail(page, 'Suppliers');
  await expect(panel(page).getByRole('heading', { name: 'Suppliers' })).toBeVisible();

  await panel(page).getByRole('button', { name: '+ Add Supplier' }).click();
  const form = page.getByRole('dialog', { name: 'Add New Supplier' });
  await form.getByPlaceholder('Supplier Name').fill('Ade');
  await form.getByPlaceholder('Contact Person').fill('Ade Bello');
  await form.getByPlaceholder('Category (e.g. Beverages)').fill('Grains');
  await screenshots(page, 'supplier-dialog');
  await form.getByRole('button', { name: 'Save Supplier' }).click();
  await expect(page.getByText('Supplier created.')).toBeVisible();
  await expect(rowOf(page, 'Ade Bello')).toContainText('Grains');

  await recordPayable(request, service.apiUrl, control, 'Ade', 12000);
  await recordPayable(request, service.apiUrl, control, 'Adekunle Stores', 50000);

  await rowOf(page, 'Ade Bello').getByRole('button', { name: 'Check balance' }).click();
  const balance = rowOf(page, 'Ade Bello').getByText('₦12,000');
  await expect(balance).toBeVisible();
  // The danger colour's shade for text, readable on the light page.
  await expect(balance).toHaveCSS('color', 'rgb(184, 50, 50)');

  // A demo supplier whose payable is settled owes nothing.
  const settled = rowOf(page, 'Mainland Toiletries Distributors');
  await settled.getByRole('button', { name: 'Check balance' }).click();
  await expect(settled.getByText('₦0')).toBeVisible();
  await rowOf(page, 'Lagos Wholesale Provisions Ltd')
    .getByRole('button', { name: 'Check balance' })
    .click();
  await expect(rowOf(page, 'Lagos Wholesale Provisions Ltd')).toContainText('₦230,000');
  await screenshots(page, 'supplier-list');
});
