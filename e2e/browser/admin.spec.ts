import type { APIRequestContext, Page } from '@playwright/test';

import type { ServiceControl } from '../service/control-client';
import { counterSale } from '../service/counter-sale';

import { expect, test } from './fixtures';
import {
  apiHeaders,
  expandRailGroups,
  openFromRail,
  screenshotsInBothThemes,
  signIn,
  signInAsDemo,
  signOut,
  submitSignIn,
  visibleRail,
  workspace,
} from './workspace';

// Business administration against the stand-in: branches with their detail views, staff
// accounts and what their grants let them see, password resets, and the audit log of it all.

test.use({ viewport: { width: 1280, height: 800 } });

const artifacts = 'e2e/artifacts/admin';

const openPages = (page: Page) => page.getByRole('tablist', { name: 'Open pages' });
const activePage = (page: Page) => page.locator('.workspace > :not([hidden])');
const dialog = (page: Page, name: string | RegExp) => page.getByRole('dialog', { name });
const toastText = (page: Page, text: string) =>
  page.locator('.toast-stack').getByText(text, { exact: true });

const tableRow = (page: Page, text: string) =>
  activePage(page).getByRole('row').filter({ hasText: text });

async function ownerAccount(control: ServiceControl) {
  return (await control.demo()).owner;
}

// A new shop attendant holds what the service grants the role: the counter, stock and
// customers to look up. No sales history, no finance, no business management.
const newAttendantRail = [
  'Dashboard',
  '[Operations]',
  'Sales',
  '  POS',
  'Customers',
  'Referrals',
  'Inventory',
  '  Stock List',
  '  Categories',
  '  Barcode Management',
  '[Finance & Analytics]',
  'Finance',
  '  Wallet',
  '[System]',
  'Settings',
  'Logout',
];

const lekki = {
  branchName: 'Lekki Branch',
  location: 'Lekki, Lagos',
  email: 'lekki@adebayo-stores.ng',
};
const attendant = {
  name: 'Bola Ade',
  email: 'bola.ade@adebayo-stores.ng',
  phone: '08030001122',
  password: 'First-Pass-2026',
};
const newPassword = 'Second-Pass-2026';

interface StoredBranch {
  _id: string;
  branchName: string;
}

/** Headers with a token of the shop's owner, for changes made straight through the service. */
async function ownerHeaders(request: APIRequestContext, apiUrl: string, control: ServiceControl) {
  return apiHeaders(request, apiUrl, await ownerAccount(control));
}

async function addLekkiBranch(
  request: APIRequestContext,
  apiUrl: string,
  headers: Record<string, string>,
): Promise<StoredBranch> {
  const created = await request.post(`${apiUrl}/branches`, { headers, data: lekki });
  expect(created.status()).toBe(201);
  return (await created.json()) as StoredBranch;
}

/**
 * The owner's changes of these tests made straight through the service, for a test of what
 * follows them: Lekki Branch, with Bola Ade its attendant, then (when asked) Bola's new password.
 */
async function addLekkiAttendant(
  request: APIRequestContext,
  apiUrl: string,
  control: ServiceControl,
  { resetPassword = false } = {},
) {
  const headers = await ownerHeaders(request, apiUrl, control);
  const branch = await addLekkiBranch(request, apiUrl, headers);
  const staff = await request.post(`${apiUrl}/users`, {
    headers,
    data: {
      name: attendant.name,
      email: attendant.email,
      phone: attendant.phone,
      password: attendant.password,
      role: 'SHOP_ATTENDANT',
      branchId: branch._id,
    },
  });
  expect(staff.status()).toBe(201);
  if (resetPassword) {
    const { _id: userId } = (await staff.json()) as { _id: string };
    const reset = await request.patch(`${apiUrl}/users/${userId}/reset-password`, {
      headers,
      data: { newPassword },
    });
    expect(reset.ok()).toBe(true);
  }
}

test('an owner adds a branch once its e-mail address is one', async ({ page, control }) => {
  await page.goto('/');
  await signIn(page, await ownerAccount(control));
  await openFromRail(page, 'Branches');
  await expect(activePage(page).getByRole('heading', { name: 'Branch Management' })).toBeVisible();
  await activePage(page).getByRole('button', { name: '+ Add Branch' }).click();
  const branchDialog = dialog(page, 'Add New Branch');
  await branchDialog.getByPlaceholder('Branch Name').fill(lekki.branchName);
  await branchDialog.getByPlaceholder('Location').fill(lekki.location);
  await branchDialog.getByPlaceholder('Email').fill('not-an-address');
  await branchDialog.getByRole('button', { name: 'Save Branch' }).click();
  // The form's own prompt stops it: nothing reaches the service.
  await expect(branchDialog).toBeVisible();
  await branchDialog.getByPlaceholder('Email').fill(lekki.email);
  await branchDialog.getByRole('button', { name: 'Save Branch' }).click();
  await expect(toastText(page, 'Branch created.')).toBeVisible();
  await expect(branchDialog).toBeHidden();
  await expect(tableRow(page, lekki.branchName)).toContainText(lekki.email);
  const stored = (await control.data<StoredBranch>('branches')).filter(
    (branch) => branch.branchName === lekki.branchName,
  );
  expect(stored).toHaveLength(1);
  expect(stored[0]).toMatchObject({ location: lekki.location, address: '', phone: '' });
});

test('an owner adds an attendant to a branch', async ({ page, control, request, service }) => {
  const branch = await addLekkiBranch(
    request,
    service.apiUrl,
    await ownerHeaders(request, service.apiUrl, control),
  );
  await page.goto('/');
  await signIn(page, await ownerAccount(control));

  await openFromRail(page, 'Staff Management');
  await activePage(page).getByRole('button', { name: '+ Add Staff' }).click();
  const staffDialog = dialog(page, 'Add New Staff Member');
  await staffDialog.getByPlaceholder('Full Name').fill(attendant.name);
  await staffDialog.getByPlaceholder('Email').fill(attendant.email);
  await staffDialog.getByPlaceholder('Phone').fill(attendant.phone);
  await staffDialog
    .getByPlaceholder('Password (leave blank to auto-generate)')
    .fill(attendant.password);
  await expect(staffDialog.getByRole('combobox', { name: 'Role' })).toHaveValue('SHOP_ATTENDANT');
  await staffDialog
    .getByRole('combobox', { name: 'Branch' })
    .selectOption({ label: lekki.branchName });
  await staffDialog.getByRole('button', { name: 'Save Staff Member' }).click();
  await expect(toastText(page, 'Staff member added.')).toBeVisible();
  const bola = tableRow(page, attendant.name);
  await expect(bola).toContainText('Shop Attendant');
  await expect(bola).toContainText(lekki.branchName);
  const stored = (
    await control.data<{ _id: string; email: string; branchId: string; role: string }>('users')
  ).find((user) => user.email === attendant.email);
  expect(stored).toMatchObject({ branchId: branch._id, role: 'SHOP_ATTENDANT', status: 'active' });
});

test.describe('once the owner has added an attendant to Lekki Branch', () => {
  // The owner signs in from the sign-in card, as the attendant will.
  test.beforeEach(async ({ page, request, service, control }) => {
    await addLekkiAttendant(request, service.apiUrl, control);
    await page.goto('/');
    await signIn(page, await ownerAccount(control));
  });

  test('a new attendant sees only what the grants allow, the owner’s open pages closed to them', async ({
    page,
  }) => {
    await openFromRail(page, 'Branches');
    await openFromRail(page, 'Staff Management');
    await signOut(page);

    // The attendant's own workspace: the owner's business tabs stay open but closed to them.
    await signIn(page, attendant);
    await expandRailGroups(page);
    await expect.poll(() => visibleRail(page)).toEqual(newAttendantRail);
    await page.screenshot({ path: `${artifacts}/new-attendant-rail.png` });
    for (const title of ['Branches', 'Staff Management']) {
      await openPages(page).getByRole('tab', { name: title }).click();
      await expect(activePage(page)).toContainText('Access Restricted');
    }
    await openFromRail(page, 'Stock List');
    await expect(activePage(page)).not.toContainText('Access Restricted');
  });

  test('an owner resets an attendant’s password: the old one stops working and the typed one is kept nowhere', async ({
    page,
  }) => {
    await openFromRail(page, 'Staff Management');
    await tableRow(page, attendant.name).getByRole('button', { name: 'Reset Password' }).click();
    const resetDialog = dialog(page, `Reset Password — ${attendant.name}`);
    const newPasswordField = resetDialog.getByLabel('New password');
    await expect(newPasswordField).toHaveValue('');
    await newPasswordField.fill(`  ${newPassword} `);
    await resetDialog.getByRole('button', { name: 'Reset Password' }).click();
    await expect(toastText(page, `Password reset for ${attendant.name}.`)).toBeVisible();
    await expect(resetDialog).toBeHidden();
    // The typed password is gone with the dialog: not in the next opening, not on the device.
    await tableRow(page, attendant.name).getByRole('button', { name: 'Reset Password' }).click();
    await expect(resetDialog.getByLabel('New password')).toHaveValue('');
    await resetDialog.getByRole('button', { name: 'Cancel' }).click();
    const kept = await page.evaluate(() => JSON.stringify({ ...localStorage, ...sessionStorage }));
    expect(kept).not.toContain(newPassword);
    await signOut(page);

    await submitSignIn(page, attendant);
    await expect(page.getByRole('alert')).toBeVisible();
    await expect(workspace(page)).toBeHidden();
    await signIn(page, { email: attendant.email, password: newPassword });
  });
});

test('the audit log holds each change with who made it, and finds them by action', async ({
  page,
  control,
  request,
  service,
}) => {
  await addLekkiAttendant(request, service.apiUrl, control, { resetPassword: true });
  const owner = await ownerAccount(control);
  await signInAsDemo(page, control);
  await openFromRail(page, 'Audit Logs');
  const log = activePage(page);
  for (const action of [
    'Reset the password of staff member Bola Ade',
    'Added staff member Bola Ade',
    'Created branch Lekki Branch',
  ]) {
    await expect(log.getByRole('row').filter({ hasText: action })).toContainText(owner.email);
  }
  // The rows change only when the search's answer arrives, which on a busy machine can take
  // longer than a look-up waits: wait for that answer first.
  const searched = page.waitForResponse((response) => {
    const url = new URL(response.url());
    return url.pathname.endsWith('/audit-logs') && url.searchParams.get('action') === 'password';
  });
  await log.getByRole('searchbox', { name: 'Search by action' }).fill('password');
  await searched;
  await expect(log.getByRole('row')).toHaveCount(2);
  await expect(log.getByRole('row').nth(1)).toContainText(
    'Reset the password of staff member Bola Ade',
  );
  await expect(log.getByRole('row').nth(1)).toContainText('Lekki Branch');
  await expect(log.getByText('Showing 1–1 of 1 log entries')).toBeVisible();
  const searches = await control.requests({ method: 'GET', path: '/audit-logs' });
  expect(searches.at(-1)?.query).toMatchObject({ action: 'password', page: '1' });
});

interface StoredSale {
  _id: string;
  invoiceNo: string;
  branchId: string;
}

/** Rings up a sale the way the counter does, as the signed-in owner. */
async function sellAtCounter(
  apiUrl: string,
  token: string,
  item: { _id: string; branchId: string },
) {
  const response = await fetch(`${apiUrl}/sales`, {
    method: 'POST',
    headers: { authorization: `Bearer ${token}`, 'content-type': 'application/json' },
    body: JSON.stringify(
      counterSale({
        items: [
          { itemId: item._id, quantity: 1, packageType: 'piece', sellingPrice: 1000, discount: 0 },
        ],
        branchId: item.branchId,
      }),
    ),
  });
  expect(response.status).toBe(201);
  return (await response.json()) as { invoiceNo: string };
}

test('a branch detail page shows its details, staff, stock, sales and figures from what the service holds', async ({
  page,
  control,
  service,
  bridge,
}) => {
  const owner = await ownerAccount(control);
  const branches = await control.data<{ _id: string; branchName: string }>('branches');
  const yaba = branches.find((branch) => branch.branchName === 'Yaba Branch');
  if (!yaba) throw new Error('the demo shop has no Yaba branch');
  const items = (
    await control.data<{
      _id: string;
      branchId: string;
      sellingPricePerPiece: number;
      totalQuantity: number;
    }>('items')
  ).filter((item) => item.branchId === yaba._id);
  const salesOfYaba = async () =>
    (await control.data<StoredSale>('sales')).filter((sale) => sale.branchId === yaba._id);
  await page.goto('/');
  await signIn(page, owner);
  await openFromRail(page, 'Branches');
  await tableRow(page, 'Yaba Branch').getByRole('button', { name: 'Yaba Branch' }).click();

  const detail = activePage(page);
  await expect(openPages(page).getByRole('tab', { name: 'Yaba Branch' })).toHaveAttribute(
    'aria-selected',
    'true',
  );
  const header = detail.locator('.page-header');
  await expect(header.getByRole('heading')).toHaveText('Yaba Branch');
  await expect(header.locator('.badge')).toHaveText('active');
  const sections = detail.getByRole('tablist', { name: 'Branch sections' });
  await expect(sections.getByRole('tab')).toHaveText([
    'Branch Details',
    'Branch Staff',
    'Branch Items',
    'Sales History',
    'Branch Analytics',
  ]);

  // Renaming changes the page's header at once; the workspace tab keeps its title.
  const nameField = detail.getByLabel('Branch Name');
  await expect(nameField).toHaveValue('Yaba Branch');
  await nameField.fill('Yaba Central');
  await detail.getByRole('button', { name: 'Save Changes' }).click();
  await expect(toastText(page, 'Branch updated.')).toBeVisible();
  await expect(header.getByRole('heading')).toHaveText('Yaba Central');
  await expect(openPages(page).getByRole('tab', { name: 'Yaba Branch' })).toBeVisible();
  expect(
    (await control.data<{ _id: string; branchName: string }>('branches')).find(
      (b) => b._id === yaba._id,
    )?.branchName,
  ).toBe('Yaba Central');

  // Staff: the attendant of Yaba and the owner, who works in every branch; not Ikeja's manager.
  await sections.getByRole('tab', { name: 'Branch Staff' }).click();
  await expect(detail.getByRole('row')).toHaveCount(3);
  // The role in lower case, shown with each word capitalised.
  await expect(tableRow(page, 'Aisha Bello').getByRole('cell').nth(2)).toHaveText(
    'Shop Attendant',
    { useInnerText: true },
  );
  await expect(tableRow(page, 'Folasade Adebayo')).toBeVisible();

  // Items, paged by the service; another tab and back starts again at page 1.
  await sections.getByRole('tab', { name: 'Branch Items' }).click();
  await expect(detail.getByText(`Showing 1–20 of ${items.length} items`)).toBeVisible();
  await detail.getByRole('button', { name: 'Page 2' }).click();
  await expect(
    detail.getByText(`Showing 21–${items.length} of ${items.length} items`),
  ).toBeVisible();
  await sections.getByRole('tab', { name: 'Sales History' }).click();
  const sales = await salesOfYaba();
  await expect(
    detail.getByText(`Showing 1–${Math.min(20, sales.length)} of ${sales.length} sales`),
  ).toBeVisible();
  await sections.getByRole('tab', { name: 'Branch Items' }).click();
  await expect(detail.getByText(`Showing 1–20 of ${items.length} items`)).toBeVisible();

  // A sale rung up now shows in the branch's figures the next time they load.
  const analytics = async () => {
    await sections.getByRole('tab', { name: 'Branch Analytics' }).click();
    await expect(detail.getByRole('heading', { name: 'Recent Sales' })).toBeVisible();
  };
  await analytics();
  const totalSales = detail.locator('.finance-card').filter({ hasText: 'Total Sales' });
  await expect(totalSales).toContainText(String(sales.length));
  await expect(detail.locator('.finance-card').filter({ hasText: 'Staff Count' })).toContainText(
    '1',
  );
  await expect(
    detail.getByRole('region', { name: 'Weekly Sales (Last 7 Days)' }).getByRole('listitem'),
  ).toHaveCount(7);
  const piece = items.find((item) => item.sellingPricePerPiece > 0 && item.totalQuantity > 0);
  if (!piece) throw new Error('Yaba sells nothing by the piece');
  const sold = await sellAtCounter(service.apiUrl, bridge.store.get('access_token') ?? '', piece);
  await sections.getByRole('tab', { name: 'Branch Staff' }).click();
  await analytics();
  await expect(totalSales).toContainText(String(sales.length + 1));
  await expect(
    detail.getByRole('region', { name: 'Recent Sales' }).getByRole('row').nth(1),
  ).toContainText(sold.invoiceNo);
});

const screenshots = (page: Page, name: string) =>
  screenshotsInBothThemes(page, `${artifacts}/${name}`);

test('the administration screens in both themes at both window sizes', async ({
  page,
  control,
}) => {
  // Every screen in two themes at two sizes: slow by nature, and slower on a loaded machine.
  test.slow();
  await signInAsDemo(page, control);
  await openFromRail(page, 'Branches');
  await expect(tableRow(page, 'Ikeja Branch')).toBeVisible();
  await screenshots(page, 'branches');
  await activePage(page).getByRole('button', { name: '+ Add Branch' }).click();
  await screenshots(page, 'branch-dialog');
  await dialog(page, 'Add New Branch').getByRole('button', { name: 'Cancel' }).click();

  await tableRow(page, 'Ikeja Branch').getByRole('button', { name: 'View Details' }).click();
  const sections = activePage(page).getByRole('tablist', { name: 'Branch sections' });
  await expect(activePage(page).getByLabel('Branch Name')).toHaveValue('Ikeja Branch');
  await screenshots(page, 'branch-details');
  await sections.getByRole('tab', { name: 'Sales History' }).click();
  await expect(activePage(page).getByText(/^Showing 1–/)).toBeVisible();
  await screenshots(page, 'branch-sales');
  await sections.getByRole('tab', { name: 'Branch Analytics' }).click();
  await expect(activePage(page).getByRole('heading', { name: 'Recent Sales' })).toBeVisible();
  await screenshots(page, 'branch-analytics');

  await openFromRail(page, 'Staff Management');
  await expect(tableRow(page, 'Aisha Bello')).toBeVisible();
  await screenshots(page, 'staff');
  await tableRow(page, 'Chinedu Okeke').getByRole('button', { name: 'Edit' }).click();
  await expect(
    dialog(page, 'Edit Staff Member').getByRole('combobox', { name: 'Branch' }),
  ).toHaveValue(/.+/);
  await screenshots(page, 'staff-dialog');
  await dialog(page, 'Edit Staff Member').getByRole('button', { name: 'Cancel' }).click();
  await tableRow(page, 'Aisha Bello').getByRole('button', { name: 'Reset Password' }).click();
  await screenshots(page, 'reset-password');
  await dialog(page, /^Reset Password/)
    .getByRole('button', { name: 'Cancel' })
    .click();

  await openFromRail(page, 'Audit Logs');
  await expect(activePage(page).getByRole('row').nth(1)).toBeVisible();
  await screenshots(page, 'audit-logs');
});
