import type { Page } from '@playwright/test';

import type { ServiceControl } from '../service/control-client';

import { expect, test } from './fixtures';
import { rail, signIn, signInAsDemo, windowSizes } from './workspace';

// The settings page against the stand-in: the logo that the next receipt prints, a bank payment
// method made the default, and how the sections look in both themes.

test.use({ viewport: { width: 1280, height: 800 } });

const artifacts = 'e2e/artifacts/settings';

// A 4 × 4 teal square.
const logoPng = Buffer.from(
  'iVBORw0KGgoAAAANSUhEUgAAAAQAAAAECAIAAAAmkwkpAAAAEklEQVR4nGMQMFiKjBhI5gMAiH8PMbMo5nYAAAAASUVORK5CYII=',
  'base64',
);

const settingsNav = (page: Page) => page.getByRole('navigation', { name: 'Settings sections' });

async function openSettings(
  page: Page,
  control: ServiceControl,
  who: 'owner' | 'attendant' = 'owner',
) {
  await signInAsDemo(page, control, who);
  await rail(page).getByRole('button', { name: 'Settings' }).click();
  await expect(page.getByRole('heading', { name: 'Settings' })).toBeVisible();
}

interface BusinessRecord {
  profile: { logo: string };
}

interface PaymentMethodRecord {
  _id: string;
  type: string;
  isDefault: boolean;
  fields: Record<string, string>;
}

test('an uploaded logo is printed on the receipt after the next sign-in', async ({
  page,
  control,
}) => {
  await openSettings(page, control);
  const save = page.getByRole('button', { name: 'Save Changes' });

  // A file that only pretends to be an image changes nothing.
  await page.getByLabel('Logo').setInputFiles({
    name: 'logo.png',
    mimeType: 'image/png',
    buffer: Buffer.from('GIF? no: plain text'),
  });
  await save.click();
  await expect(
    page.getByText('Only PNG, JPEG, GIF or WebP images can be uploaded.').first(),
  ).toBeVisible();
  expect((await control.data<BusinessRecord>('businesses'))[0]?.profile.logo).toBe('');

  await page.getByLabel('Logo').setInputFiles({
    name: 'logo.png',
    mimeType: 'image/png',
    buffer: logoPng,
  });
  await expect(page.getByRole('img', { name: 'Logo preview' })).toBeVisible();
  await save.click();
  await expect(page.getByText('Branding updated.')).toBeVisible();
  const logo = (await control.data<BusinessRecord>('businesses'))[0]?.profile.logo ?? '';
  expect(logo).toMatch(/\/api\/v1\/uploads\/\w+$/);
  await expect(page.getByRole('img', { name: 'Logo preview' })).toHaveAttribute('src', logo);
  const [upload] = await control
    .requests({ method: 'POST', path: '/upload/image' })
    .then((all) => all.filter((entry) => !entry.fault));
  expect(String(upload?.headers['content-type'])).toMatch(/^multipart\/form-data; boundary=/);

  // The profile is loaded at sign-in: the receipt shows the new logo after signing in again.
  await rail(page).getByRole('button', { name: 'Logout' }).click();
  await signIn(page, (await control.demo()).owner);
  await page.getByRole('button', { name: '+ Sale' }).click();
  await page.getByRole('searchbox', { name: 'Search products' }).fill('Salted Butter 250g');
  await expect(page.locator('.pos-product-card')).toHaveCount(1);
  await page.locator('.pos-product-card').getByRole('button', { name: 'Piece: ₦2,800' }).click();
  await page.getByRole('button', { name: 'CHECKOUT & PRINT' }).click();
  const receipt = page.getByRole('dialog', { name: 'Receipt' });
  await expect(receipt).toBeVisible();
  const printed = receipt.getByRole('img', { name: 'Logo' });
  await expect(printed).toHaveAttribute('src', logo);
  await expect
    .poll(() => printed.evaluate((image: HTMLImageElement) => image.complete && image.naturalWidth))
    .toBe(4);
  await page.screenshot({ path: `${artifacts}/receipt-with-logo.png` });
});

test('adds a bank account whose holder the bank names, and makes it the default', async ({
  page,
  control,
}) => {
  await openSettings(page, control);
  await settingsNav(page).getByRole('button', { name: 'Payment Methods' }).click();
  await expect(
    page.getByText('Access Bank · 0690000031 · ADEBAYO FAMILY STORES LTD (NGN)'),
  ).toBeVisible();

  await page.getByRole('button', { name: '+ Add Method' }).click();
  const dialog = page.getByRole('dialog', { name: 'Add Payment Method' });
  await dialog.getByRole('combobox', { name: 'Bank' }).selectOption({ label: 'Zenith Bank' });
  await dialog.getByRole('textbox', { name: 'Account Number' }).pressSequentially('220-334-4556');
  await expect(dialog.getByRole('textbox', { name: 'Account Number' })).toHaveValue('2203344556');
  await expect(dialog.getByText('Account Name: FOLASADE T. ADEBAYO')).toBeVisible();
  await page.screenshot({ path: `${artifacts}/add-payment-method.png` });
  await dialog.getByRole('button', { name: 'Save' }).click();
  await expect(page.getByText('Payment method added.')).toBeVisible();
  await expect(dialog).toBeHidden();

  const row = page.locator('li', {
    hasText: 'Zenith Bank · 2203344556 · FOLASADE T. ADEBAYO (NGN)',
  });
  await row.getByRole('button', { name: 'Set Default' }).click();
  await expect(page.getByText('Default updated.')).toBeVisible();
  await expect(row.getByText('Default', { exact: true })).toBeVisible();
  await expect(row.getByRole('button', { name: 'Set Default' })).toBeHidden();

  const stored = await control.data<PaymentMethodRecord>('paymentMethods');
  expect(stored.filter((method) => method.isDefault).map((method) => method.fields)).toEqual([
    {
      bankCode: '057',
      bankName: 'Zenith Bank',
      accountNumber: '2203344556',
      accountName: 'FOLASADE T. ADEBAYO',
    },
  ]);
});

test('each section fits the window in both themes', async ({ page, control }) => {
  // Every screen in two themes at two sizes: slow by nature, and slower on a loaded machine.
  test.slow();
  await openSettings(page, control);
  const sections = ['Document Branding', 'Payment Methods', 'Appearance', 'Staff & Permissions'];
  for (const theme of ['light', 'dark']) {
    if (theme === 'dark') {
      await settingsNav(page).getByRole('button', { name: 'Appearance' }).click();
      await page.getByRole('switch', { name: 'Dark Mode' }).click();
      await expect(page.locator('html')).toHaveAttribute('data-theme', 'dark');
    }
    for (const section of sections) {
      await settingsNav(page).getByRole('button', { name: section }).click();
      if (section === 'Staff & Permissions') {
        await page.getByRole('button', { name: /^Aisha Bello/ }).click();
        await expect(page.getByRole('switch', { name: 'View Reports' })).toBeVisible();
      }
      await expect(page.locator('.settings-content').getByText('Loading…')).toBeHidden();
      for (const size of windowSizes) {
        await page.setViewportSize(size);
        const slug = section.toLowerCase().replace(/[^a-z]+/g, '-');
        await page.screenshot({
          path: `${artifacts}/${slug}-${theme}-${size.width}x${size.height}.png`,
        });
        // Nothing spills sideways out of the content panel.
        const overflow = await page
          .locator('.settings-content')
          .evaluate((panel) => panel.scrollWidth - panel.clientWidth);
        expect(overflow, `${section} at ${size.width}×${size.height}`).toBeLessThanOrEqual(0);
      }
    }
  }
});

test('a shop attendant saves the branding and changes the default payment method', async ({
  page,
  control,
}) => {
  await openSettings(page, control, 'attendant');
  const website = page.getByRole('textbox', { name: 'Website' });
  await website.fill('https://adebayo-stores.ng');
  await page.getByRole('button', { name: 'Save Changes' }).click();
  await expect(page.getByText('Branding updated.')).toBeVisible();
  const [business] = await control.data<{ profile: { website: string } }>('businesses');
  expect(business?.profile.website).toBe('https://adebayo-stores.ng');

  await settingsNav(page).getByRole('button', { name: 'Payment Methods' }).click();
  const defaultOf = async () =>
    (await control.data<PaymentMethodRecord>('paymentMethods'))
      .filter((method) => method.isDefault)
      .map((method) => method._id);
  const [before] = await defaultOf();
  await page.getByRole('button', { name: 'Set Default' }).first().click();
  await expect(page.getByText('Default updated.')).toBeVisible();
  const after = await defaultOf();
  expect(after).toHaveLength(1);
  expect(after[0]).not.toBe(before);
  await expect(page.locator('.toast', { hasText: 'Only the business owner' })).toHaveCount(0);
});
