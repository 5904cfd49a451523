import type { Page } from '@playwright/test';

import type { ServiceControl } from '../service/control-client';

import { expect, test } from './fixtures';
import { openFromRail, requestsEnded, signIn, signInAsDemo, signOut } from './workspace';

// What the app keeps in the web view's local storage, against the stand-in: parked carts on a
// full storage, stored text that a store cannot use, and cached lists kept apart per account.

test.use({ viewport: { width: 1280, height: 800 } });

const artifacts = 'e2e/artifacts/stored-data';

const draftsKey = 'norvane-pos-drafts';

/** From now on local storage refuses every write, as the web view does on a full disk. */
function fillStorage(page: Page) {
  return page.evaluate(() => {
    Storage.prototype.setItem = () => {
      throw new DOMException('The quota has been exceeded.', 'QuotaExceededError');
    };
  });
}

const stored = (page: Page, key: string) =>
  page.evaluate((name) => localStorage.getItem(name), key);

/** The texts kept aside for a store, oldest first. */
const keptAside = (page: Page, key: string) =>
  page.evaluate(
    (prefix) =>
      Object.keys(localStorage)
        .filter((name) => name.startsWith(prefix))
        .sort()
        .map((name) => localStorage.getItem(name)),
    `${key}:kept-aside:`,
  );

const cart = (page: Page) => page.getByRole('region', { name: 'Cart' });
const receipt = (page: Page) => page.getByRole('dialog', { name: 'Receipt' });
const cartButton = (page: Page, name: string | RegExp) =>
  cart(page).getByRole('button', { name, exact: typeof name === 'string' });

async function openCounter(page: Page) {
  await page.getByRole('button', { name: '+ Sale' }).click();
  await expect(page.locator('.pos-product-card').first()).toBeVisible();
}

async function addGroundnutPaste(page: Page) {
  await page.getByRole('searchbox', { name: 'Search products' }).fill('Groundnut Paste');
  await expect(page.locator('.pos-product-card')).toHaveCount(1);
  await page.locator('.pos-product-card').getByRole('button', { name: 'Piece: ₦1,600' }).click();
  await expect(cart(page).getByText('1 Line(s)')).toBeVisible();
}

async function resumeDraft(page: Page) {
  await cartButton(page, /^Drafts \(1\)$/).click();
  await page
    .getByRole('dialog', { name: 'Saved Drafts' })
    .getByRole('button', { name: 'Continue' })
    .click();
}

const salesCount = async (control: ServiceControl) => (await control.data('sales')).length;

test.describe('a parked cart on a full storage', () => {
  test('resumed and checked out, it is one sale shown as recorded', async ({ page, control }) => {
    await signInAsDemo(page, control);
    await openCounter(page);
    await addGroundnutPaste(page);
    await cartButton(page, 'Save as Draft').click();
    await expect(page.getByText('Saved as draft.')).toBeVisible();

    await fillStorage(page);
    const salesBefore = await salesCount(control);
    await control.clearRequests();
    await resumeDraft(page);
    await cartButton(page, 'CHECKOUT & PRINT').click();

    await expect(receipt(page)).toBeVisible();
    await expect(page.getByText('Sale completed.')).toBeVisible();
    await expect(
      page.getByText(
        'Storage is full — the parked cart of this sale could not be deleted from storage. If it shows again after a restart, delete it: the sale is already rung up.',
      ),
    ).toBeVisible();
    await expect(page.getByText('Checkout failed.')).toHaveCount(0);
    await page.screenshot({ path: `${artifacts}/recorded-on-full-storage.png` });
    await receipt(page).getByRole('button', { name: 'Close' }).click();
    // Nothing is left on the counter to charge again.
    await expect(cart(page).getByText('CART EMPTY')).toBeVisible();
    await expect(cartButton(page, 'Drafts')).toBeVisible();
    expect(await salesCount(control)).toBe(salesBefore + 1);
    expect(await control.requests({ method: 'POST', path: '/sales' })).toHaveLength(1);
  });

  test('"Save as Draft" says it could not be saved and keeps the cart to sell', async ({
    page,
    control,
  }) => {
    await signInAsDemo(page, control);
    await openCounter(page);
    await addGroundnutPaste(page);
    await fillStorage(page);

    await cartButton(page, 'Save as Draft').click();
    await expect(
      page.getByText(
        'Storage is full — the draft could not be saved. The cart stays on the counter.',
      ),
    ).toBeVisible();
    await expect(page.getByText('Saved as draft.')).toHaveCount(0);
    await expect(cart(page).getByText('1 Line(s)')).toBeVisible();
    await expect(cartButton(page, 'Drafts')).toBeVisible();
    expect(await stored(page, draftsKey)).toBeNull();

    const salesBefore = await salesCount(control);
    await cartButton(page, 'CHECKOUT & PRINT').click();
    await expect(receipt(page)).toBeVisible();
    expect(await salesCount(control)).toBe(salesBefore + 1);
  });

  test('parked at a session expiry, it is kept for this run and the cashier is told', async ({
    page,
    control,
  }) => {
    await signInAsDemo(page, control);
    await openCounter(page);
    await addGroundnutPaste(page);
    await fillStorage(page);
    await control.expireTokens(true);

    // The next request meets the expired session.
    await page.getByRole('searchbox', { name: 'Search products' }).fill('Groundnut');
    await expect(page.getByText('Sign in to your POS business')).toBeVisible();
    await expect(
      page.getByText(
        'Storage is full — this cart is parked only until the app closes. Sign in again to finish it.',
      ),
    ).toBeVisible();
    await page.screenshot({ path: `${artifacts}/parked-at-expiry-on-full-storage.png` });

    const salesBefore = await salesCount(control);
    await signIn(page, (await control.demo()).owner);
    await resumeDraft(page);
    await cartButton(page, 'CHECKOUT & PRINT').click();
    await expect(receipt(page)).toBeVisible();
    expect(await salesCount(control)).toBe(salesBefore + 1);
  });
});

const storedDraft = {
  id: 'draft-1700000000000-abc123',
  createdAt: '2026-01-05T09:00:00.000Z',
  updatedAt: '2026-01-05T09:00:00.000Z',
  branchId: '',
  cart: [],
  label: 'Ada — 1 item',
};

for (const { store, what, text } of [
  { store: draftsKey, what: 'that cannot be read', text: '{"state":{"drafts":[{"id":"draft-1' },
  {
    store: draftsKey,
    what: 'of another version',
    text: JSON.stringify({ state: { drafts: [storedDraft] }, version: 1 }),
  },
  {
    store: 'norvane-offline-sales',
    what: 'that cannot be read',
    text: '{"state":{"pendingSales":[{"tempId":"PENDING-1',
  },
]) {
  test(`${store} stored as text ${what} is kept aside once, through restarts`, async ({
    page,
    control,
  }) => {
    await page.goto('/');
    await page.evaluate(({ name, value }) => localStorage.setItem(name, value), {
      name: store,
      value: text,
    });
    await page.reload();
    await signIn(page, (await control.demo()).owner);

    if (store === draftsKey) {
      // The parked carts are read when the counter first opens.
      await openCounter(page);
      expect(await keptAside(page, store)).toEqual([text]);
      await expect(cartButton(page, 'Drafts')).toBeVisible();
      await addGroundnutPaste(page);
      await cartButton(page, 'Save as Draft').click();
      await expect(cartButton(page, /^Drafts \(1\)$/)).toBeVisible();
    } else {
      expect(await keptAside(page, store)).toEqual([text]);
    }
    // Two more starts of the app, signed in from the kept session.
    for (let start = 0; start < 2; start += 1) {
      await page.reload();
      await expect(page.locator('.app-layout')).toBeVisible();
    }
    expect(await keptAside(page, store)).toEqual([text]);
    expect(await stored(page, store)).not.toBe(text);
    if (store === draftsKey) {
      await openCounter(page);
      await expect(cartButton(page, /^Drafts \(1\)$/)).toBeVisible();
    }
  });
}

test.describe('cached lists', () => {
  test("one account's clients never show for another; its own come back for it", async ({
    page,
    control,
  }) => {
    const { fashion, owner } = await control.demo();
    await page.goto('/');
    await signIn(page, fashion);
    await openFromRail(page, 'Customers');
    await page.getByRole('button', { name: /^Chukwuemeka Obi/ }).click();
    await expect(page.getByRole('list', { name: 'Body measurements' })).toContainText('in');
    await signOut(page);

    // The service cannot be reached for the studio's lists from now on.
    for (const path of ['/fashion/customers', '/fashion/measurements/**']) {
      await control.giveNoAnswer({ method: 'GET', path, count: 100 });
    }
    await control.clearRequests();
    await signIn(page, owner);
    // The studio's tabs are its own: none of them opens for the shop, nor asks for its lists.
    await expect(page.getByRole('tab', { name: 'Customers' })).toHaveCount(0);
    await requestsEnded(page);
    expect(await control.requests({ path: '/fashion/customers' })).toEqual([]);
    for (const name of ['Chukwuemeka Obi', 'Funmilayo Adeyemi', '08067781203']) {
      await expect(page.getByText(name)).toHaveCount(0);
    }
    await expect(
      page.getByText('Offline — showing cached client directory and measurements.'),
    ).toHaveCount(0);
    await page.screenshot({ path: `${artifacts}/other-account-offline.png` });
    await signOut(page);

    await signIn(page, fashion);
    await expect(
      page.getByText('Offline — showing cached client directory and measurements.'),
    ).toBeVisible();
    await page.getByRole('button', { name: /^Chukwuemeka Obi/ }).click();
    await expect(page.getByRole('list', { name: 'Body measurements' })).toContainText('in');
  });

  test('a sign-out keeps the offline queue: the sale is posted at the next sign-in', async ({
    page,
    control,
  }) => {
    await signInAsDemo(page, control);
    await openCounter(page);
    await addGroundnutPaste(page);
    const salesBefore = await salesCount(control);
    await control.offline('refuse');
    await cartButton(page, 'CHECKOUT & PRINT').click();
    await expect(
      page.getByText('No connection — sale saved and will sync automatically.'),
    ).toBeVisible();
    await receipt(page).getByRole('button', { name: 'Close' }).click();
    await signOut(page);
    expect(await stored(page, 'norvane-offline-sales')).toContain('PENDING-');

    await control.online();
    await signIn(page, (await control.demo()).owner);
    await expect(page.getByText('Pending sales synced.')).toBeVisible();
    expect(await salesCount(control)).toBe(salesBefore + 1);
  });
});
