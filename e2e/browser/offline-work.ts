// Work done at the counter and in the documents screens while the service cannot be reached,
// as the offline tests do it: each leaves an entry waiting in its queue.

import { expect, type Page } from '@playwright/test';

import type { ServiceControl } from '../service/control-client';

import { openFromRail } from './workspace';

export const counterItem = 'Table Water 75cl';

export const statusBar = (page: Page) => page.locator('.status-bar');
const receipt = (page: Page) => page.getByRole('dialog', { name: 'Receipt' });
const panel = (page: Page) => page.getByRole('tabpanel');

/** Opens the shop's counter with the item in the grid. */
export async function openCounter(page: Page) {
  await page.getByRole('button', { name: '+ Sale' }).click();
  await page.getByRole('searchbox', { name: 'Search products' }).fill(counterItem);
  await expect(page.locator('.pos-product-card')).toHaveCount(1);
}

/** Rings up `quantity` pieces of the item while the service is down; the receipt is pending. */
export async function checkOutPending(page: Page, quantity: number) {
  const card = page.locator('.pos-product-card', { hasText: counterItem });
  await card.getByRole('button', { name: /^Piece:/ }).click();
  const field = page
    .getByRole('region', { name: 'Cart' })
    .getByRole('textbox', { name: `Quantity of ${counterItem} (piece)` });
  await field.fill(String(quantity));
  await field.press('Enter');
  await page.getByRole('button', { name: 'CHECKOUT & PRINT' }).click();
  await expect(receipt(page).getByText(/^PENDING-\d+$/)).toBeVisible();
  await receipt(page).getByRole('button', { name: 'Close' }).click();
}

/** Makes an invoice in the Invoices screen; offline it waits in the documents' queue. */
export async function createInvoice(page: Page, client: string, amount: string) {
  await page.getByRole('button', { name: 'Quick actions' }).click();
  await page.getByRole('button', { name: 'New Invoice' }).click();
  await expect(panel(page).getByRole('heading', { name: 'Invoices' })).toBeVisible();
  await panel(page).getByRole('button', { name: '+ Create Invoice' }).click();
  const dialog = page.getByRole('dialog', { name: 'Create Invoice' });
  await dialog.getByLabel('Client Name').fill(client);
  await dialog.getByLabel('Amount (₦)').fill(amount);
  await dialog.getByLabel('Date', { exact: true }).fill('2026-03-02');
  await dialog.getByLabel('Due Date').fill('2026-04-01');
  await dialog.getByRole('button', { name: 'Save Invoice' }).click();
  await expect(panel(page).getByRole('row').filter({ hasText: client })).toBeVisible();
}

/** Opens the fashion counter and, the service gone, sells a piece of lace. */
export async function fashionSalePending(page: Page, control: ServiceControl) {
  await openFromRail(page, 'Fashion POS');
  const lace = page.getByRole('button', { name: /^Swiss Voile Lace/ });
  await expect(lace).toBeVisible();
  await control.offline('refuse');
  await lace.click();
  await page.getByRole('button', { name: /^Pay ₦/ }).click();
  await expect(
    page.getByText('No connection — change saved and will sync automatically.'),
  ).toBeVisible();
}
