import type { Page } from '@playwright/test';

import { expect, test } from './fixtures';
import { openFromRail, rail, screenshotsInBothThemes, signInAsDemo } from './workspace';

// Actions a screen holds back until it may take them, against the stand-in: the branding save
// until the business profile has loaded, and the fashion counter's cart while a sale is on its
// way.

test.use({ viewport: { width: 1280, height: 800 } });

const artifacts = 'e2e/artifacts/held-actions';

interface BusinessRecord {
  name: string;
  profile: Record<string, unknown>;
}

interface FashionSaleRecord {
  items: { name: string; quantity: number }[];
}

const heldMessage =
  'The business profile could not be loaded, so saving is held: saving now would replace the stored branding with these empty fields.';

test('branding is saved only over a loaded profile', async ({ page, control }) => {
  const shopProfile = async () =>
    (await control.data<BusinessRecord>('businesses'))[0]?.profile ?? {};
  const before = await shopProfile();
  expect(before.website).not.toBe('');
  await signInAsDemo(page, control);
  // The profile the workspace loads at sign-in has come; the settings page asks again.
  await expect
    .poll(async () => (await control.requests({ method: 'GET', path: '/business/profile' })).length)
    .toBe(1);
  await control.fail({ status: 500, method: 'GET', path: '/business/profile' });
  await rail(page).getByRole('button', { name: 'Settings' }).click();

  await expect(page.getByRole('alert').filter({ hasText: heldMessage })).toBeVisible();
  await expect(page.getByText('Failed to load business profile.')).toBeVisible();
  const save = page.getByRole('button', { name: 'Save Changes' });
  await expect(save).toBeDisabled();
  await page.getByLabel('Contact Phone').fill('0800 000 0000');
  await save.click({ force: true });
  await screenshotsInBothThemes(page, `${artifacts}/branding-held`);
  expect(await control.requests({ method: 'PATCH', path: '/business/update-profile' })).toEqual([]);
  expect(await shopProfile()).toEqual(before);

  await page.getByRole('button', { name: 'Try again' }).click();
  await expect(page.getByLabel('Website')).toHaveValue(String(before.website));
  await expect(page.getByRole('alert')).toHaveCount(0);
  await page.getByLabel('Contact Phone').fill('0800 000 0000');
  await save.click();
  await expect(page.getByText('Branding updated.')).toBeVisible();
  expect(await shopProfile()).toEqual({ ...before, contactPhone: '0800 000 0000' });
});

const fashionCart = (page: Page) => page.getByRole('list', { name: 'Cart' });

test('the fashion counter locks its cart while a sale is on its way', async ({ page, control }) => {
  await signInAsDemo(page, control, 'fashion');
  await openFromRail(page, 'Fashion POS');
  await page.getByRole('button', { name: /^Swiss Voile Lace/ }).click();
  const salesBefore = (await control.data('fashionSales')).length;
  // Long enough to try the cart while the sale waits for its answer.
  await control.delay({ method: 'POST', path: '/fashion/sales', ms: 8000, count: 1 });

  await page.getByRole('button', { name: 'Pay ₦9,500' }).click();
  await expect(page.getByRole('button', { name: 'Processing...' })).toBeDisabled();
  const more = fashionCart(page).getByRole('button', { name: 'More Swiss Voile Lace' });
  const headtie = page.getByRole('button', { name: /^Gele Headtie/ });
  await expect(more).toBeDisabled();
  await expect(headtie).toBeDisabled();
  await expect(fashionCart(page).getByRole('spinbutton', { name: /^Price of/ })).toBeDisabled();
  await expect(page.getByRole('combobox', { name: 'Payment method' })).toBeDisabled();
  await more.click({ force: true });
  await headtie.click({ force: true });
  await expect(fashionCart(page).getByLabel('Quantity of Swiss Voile Lace')).toHaveText(/^1 /);
  await expect(fashionCart(page).getByText('Gele Headtie')).toHaveCount(0);
  await screenshotsInBothThemes(page, `${artifacts}/fashion-cart-locked`);

  await expect(page.getByText('Cart is empty')).toBeVisible();
  const sales = await control.data<FashionSaleRecord>('fashionSales');
  expect(sales).toHaveLength(salesBefore + 1);
  expect(sales.at(-1)?.items.map((line) => [line.name, line.quantity])).toEqual([
    ['Swiss Voile Lace', 1],
  ]);
  await expect(headtie).toBeEnabled();
});
