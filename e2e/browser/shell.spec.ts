import type { Page } from '@playwright/test';

import { expect, test } from './fixtures';
import {
  expandRailGroups,
  openFromRail,
  rail,
  signIn,
  signOut,
  visibleRail,
  windowSizes,
} from './workspace';

// The workspace frame as each demo account meets it: the rail that account's grants leave, the
// access gate on tabs kept from another user, and the dark theme of the style sheet.

// The desktop window's size.
test.use({ viewport: { width: 800, height: 600 } });

const artifacts = 'e2e/artifacts/shell';

// The owner passes every check and gets the business-management section.
const ownerRail = [
  'Dashboard',
  '[Operations]',
  'Sales',
  '  POS',
  '  Sales History',
  '  Catalog',
  'Customers',
  'Referrals',
  'Inventory',
  '  Stock List',
  '  Categories',
  '  Barcode Management',
  '  Expiry Management',
  '  Buying Analytics',
  '  Sales Analytics',
  '  Suppliers',
  '[Finance & Analytics]',
  'Finance',
  '  Wallet',
  '  Expenses',
  '  Debtors',
  '  Creditors',
  'Reports',
  '[System]',
  'Settings',
  '[Business Management]',
  'Branches',
  'Staff Management',
  'Staff & Permissions',
  'Audit Logs',
  'Logout',
];

// The attendant holds create_sales, view_sales_history, view_inventory and view_customers
// (manage_inventory and process_refund are stored as false): no catalogue, expiry, analytics,
// suppliers, expenses, debts or reports, and no business management. Pages without a key stay.
const attendantRail = [
  'Dashboard',
  '[Operations]',
  'Sales',
  '  POS',
  '  Sales History',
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

test('the owner and the shop attendant get the rails their grants allow', async ({
  page,
  control,
}) => {
  const { owner, attendant } = await control.demo();
  await page.goto('/');

  await signIn(page, owner);
  await expandRailGroups(page);
  await expect.poll(() => visibleRail(page)).toEqual(ownerRail);
  await signOut(page);

  await signIn(page, attendant);
  await expandRailGroups(page);
  await expect.poll(() => visibleRail(page)).toEqual(attendantRail);
  await page.screenshot({ path: `${artifacts}/attendant-rail.png` });

  // What is left still opens its page.
  await openFromRail(page, 'Stock List');
  await expect(page.getByRole('tab', { name: 'Inventory' })).toHaveAttribute(
    'aria-selected',
    'true',
  );
  await expect(page.getByRole('tabpanel')).not.toContainText('Access Restricted');
});

test('tabs the owner left open are gated for the shop attendant who signs in next', async ({
  page,
  control,
}) => {
  const { owner, attendant } = await control.demo();
  await page.goto('/');

  await signIn(page, owner);
  // Reports needs a key the attendant lacks; Branches and Staff Management need the owner's role.
  await expandRailGroups(page);
  await rail(page).getByRole('button', { name: 'Reports' }).click();
  await rail(page).getByRole('button', { name: 'Staff Management' }).click();
  await rail(page).getByRole('button', { name: 'Branches' }).click();
  const branchesPanel = page.getByRole('tabpanel');
  await expect(branchesPanel).toBeVisible();
  await expect(branchesPanel).not.toContainText('Access Restricted');
  await signOut(page);

  await signIn(page, attendant);
  const tabs = page.getByRole('tablist', { name: 'Open pages' }).getByRole('tab');
  await expect(tabs).toHaveText(['Dashboard', 'Reports', 'Staff Management', 'Branches']);
  await expect(page.getByRole('tab', { name: 'Branches' })).toHaveAttribute(
    'aria-selected',
    'true',
  );

  const restricted = page.getByRole('tabpanel').getByRole('status');
  await expect(restricted.getByRole('heading', { name: 'Access Restricted' })).toBeVisible();
  await expect(restricted).toContainText("You don't have permission to view this page.");
  await expect(restricted).toContainText(
    'Ask your business owner to grant you this permission from Settings → Staff & Permissions.',
  );
  await page.screenshot({ path: `${artifacts}/access-restricted.png` });

  for (const title of ['Staff Management', 'Reports']) {
    await page.getByRole('tab', { name: title }).click();
    await expect(page.getByRole('tabpanel')).toContainText('Access Restricted');
  }
  await page.getByRole('tab', { name: 'Dashboard' }).click();
  await expect(page.getByRole('tabpanel')).toBeVisible();
  await expect(page.getByRole('tabpanel')).not.toContainText('Access Restricted');
});

/** Surfaces and text of the frame, as the browser paints them. */
async function expectFrameColours(
  page: Page,
  colours: { page: string; bar: string; text: string },
) {
  await expect(page.locator('body')).toHaveCSS('background-color', colours.page);
  await expect(page.locator('.toolbar')).toHaveCSS('background-color', colours.bar);
  await expect(page.locator('.status-bar')).toHaveCSS('background-color', colours.bar);
  await expect(page.locator('.toolbar-profile-name')).toHaveCSS('color', colours.text);
}

const light = { page: 'rgb(248, 250, 252)', bar: 'rgb(255, 255, 255)', text: 'rgb(15, 23, 42)' };
const dark = { page: 'rgb(15, 23, 42)', bar: 'rgb(30, 41, 59)', text: 'rgb(248, 250, 252)' };
// Buttons keep their brand colour in both themes.
const primaryButton = 'rgb(0, 56, 209)';

async function screenshotAtWindowSizes(page: Page, theme: string) {
  const windowSize = page.viewportSize();
  for (const size of windowSizes) {
    await page.setViewportSize(size);
    await page.screenshot({
      path: `${artifacts}/workspace-${theme}-${size.width}x${size.height}.png`,
    });
  }
  if (windowSize) await page.setViewportSize(windowSize);
}

test('the dark theme recolours the surfaces and text of the workspace', async ({
  page,
  control,
}) => {
  const { owner } = await control.demo();
  await page.goto('/');
  await signIn(page, owner);
  // A real screen and an open group, so the shots show more than the frame.
  await page.getByRole('button', { name: '+ Sale' }).click();
  await expect(page.getByRole('heading', { name: 'Point of Sale' })).toBeVisible();
  await expect(page.locator('.pos-product-card').first()).toBeVisible();
  await rail(page).getByRole('button', { name: 'Inventory' }).click();

  await expect(page.locator('html')).toHaveAttribute('data-theme', 'light');
  await expectFrameColours(page, light);
  await screenshotAtWindowSizes(page, 'light');

  // No screen offers the switch yet (the settings page will); the root writes exactly this
  // attribute when the theme flag flips, and the style sheet keys on it.
  await page.evaluate(() => document.documentElement.setAttribute('data-theme', 'dark'));
  await expectFrameColours(page, dark);
  await expect(page.getByRole('button', { name: '+ Sale' })).toHaveCSS(
    'background-color',
    primaryButton,
  );
  await screenshotAtWindowSizes(page, 'dark');
});

test('the Dark Mode switch in Settings turns the workspace dark and back', async ({
  page,
  control,
}) => {
  const { owner } = await control.demo();
  await page.goto('/');
  await signIn(page, owner);
  await rail(page).getByRole('button', { name: 'Settings' }).click();
  // The page opens on Document Branding; the switch is under Appearance.
  await page
    .getByRole('navigation', { name: 'Settings sections' })
    .getByRole('button', { name: 'Appearance' })
    .click();
  const darkMode = page.getByRole('switch', { name: 'Dark Mode' });
  await darkMode.click();
  await expect(page.locator('html')).toHaveAttribute('data-theme', 'dark');
  await expectFrameColours(page, dark);
  await darkMode.click();
  await expect(page.locator('html')).toHaveAttribute('data-theme', 'light');
  await expectFrameColours(page, light);
});

test('eight open tabs can all be reached in the desktop window', async ({ page, control }) => {
  const { owner } = await control.demo();
  await page.goto('/');
  await signIn(page, owner);
  await expandRailGroups(page);
  const pages = [
    'POS',
    'Sales History',
    'Catalog',
    'Customers',
    'Referrals',
    'Stock List',
    'Categories',
  ];
  for (const name of pages) await rail(page).getByRole('button', { name, exact: true }).click();
  const strip = page.getByRole('tablist', { name: 'Open pages' });
  const tabs = strip.getByRole('tab');
  await expect(tabs).toHaveCount(8);
  // The tab just opened is brought into sight.
  await expect(tabs.last()).toBeInViewport({ ratio: 1 });

  await tabs.first().click();
  await expect(tabs.first()).toBeInViewport({ ratio: 1 });
  await expect(tabs.last()).not.toBeInViewport({ ratio: 1 });
  await page.screenshot({ path: `${artifacts}/tabs-scrolled-start.png` });

  // A mouse wheel over the strip scrolls it sideways to the last tab.
  await strip.hover();
  await page.mouse.wheel(0, 1000);
  await expect(tabs.last()).toBeInViewport({ ratio: 1 });
  await tabs.last().click();
  await expect(tabs.last()).toHaveAttribute('aria-selected', 'true');
  await expect(page.getByRole('tabpanel')).toBeVisible();
  await page.screenshot({ path: `${artifacts}/tabs-scrolled-end.png` });

  // A narrower window keeps the tab in front in sight.
  await page.setViewportSize({ width: 1280, height: 800 });
  await page.setViewportSize({ width: 800, height: 600 });
  await expect(tabs.last()).toBeInViewport({ ratio: 1 });
});

test('the palette and the quick-action menu offer every entry; a page the user lacks says so', async ({
  page,
  control,
}) => {
  const { attendant } = await control.demo();
  await page.goto('/');
  await signIn(page, attendant);

  await page.keyboard.press('Control+k');
  const palette = page.getByRole('dialog', { name: 'Command palette' });
  await expect(palette.getByRole('option')).toHaveCount(9);
  await page.keyboard.press('Escape');
  await expect(palette).toHaveCount(0);

  await page.getByRole('button', { name: 'Quick actions' }).click();
  for (const label of ['Add Expense', 'Add Item', 'New Customer', 'New Invoice', 'New Sale']) {
    await expect(page.getByRole('button', { name: label })).toBeVisible();
  }
  await page.screenshot({ path: `${artifacts}/quick-actions-attendant.png` });
  await page.getByRole('button', { name: 'Add Expense' }).click();
  await expect(page.getByRole('tab', { name: 'Expenses' })).toHaveAttribute(
    'aria-selected',
    'true',
  );
  await expect(
    page.getByRole('tabpanel').getByRole('heading', { name: 'Access Restricted' }),
  ).toBeVisible();
});

// The sign-in download fills the offline collections a user may read, and asks for no other:
// a refused request would greet each member of staff with a toast.
for (const [who, asked] of [
  ['owner', ['/sales', '/expenses', '/alerts', '/users']],
  ['manager', ['/sales', '/expenses', '/alerts']],
  ['attendant', ['/sales', '/alerts']],
] as const) {
  test(`the ${who} signs in to no refusal`, async ({ page, control }) => {
    const accounts = await control.demo();
    await page.goto('/');
    await control.clearRequests();
    const downloaded = page.waitForEvent('console', (message) =>
      message.text().includes('Sync down complete'),
    );
    await signIn(page, accounts[who]);
    await downloaded;
    const gets = await control.requests({ method: 'GET' });
    const collections = ['/sales', '/expenses', '/alerts', '/users'];
    // Some are read more than once after a sign-in: each counts once here.
    const paths = new Set(gets.map((get) => get.path));
    expect(collections.filter((path) => paths.has(path))).toEqual(asked);
    await expect(page.locator('.toast')).toHaveCount(0);
  });
}
