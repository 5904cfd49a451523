import type { Page } from '@playwright/test';

import { readWorkbook } from '../../web/test/xlsx-rows';
import { BusinessCalendar } from '../service/dates';

import { expect, test } from './fixtures';
import { download, openFromRail, signInAsDemo, windowSizes } from './workspace';

// The dashboard and the reports against the stand-in: a counter sale reaches the dashboard after
// a full sync, a report is exported and read back, and both pages are shot in both themes.

test.use({ viewport: { width: 1280, height: 800 } });

const artifacts = 'e2e/artifacts/dashboard';

interface SaleRecord {
  _id: string;
  totalAmount: number;
  branchId: string;
}

const statValue = (page: Page, label: string) =>
  page.getByRole('group', { name: label }).locator('.stat-card-value');
const cardValue = (page: Page, label: string) =>
  page.getByRole('group', { name: label }).locator('.finance-card-value');
const naira = (amount: number) => `₦${amount.toLocaleString('en-US')}`;

/** Opens the counter and puts one piece of the first item in the cart. */
async function cartOnePiece(page: Page) {
  await page.getByRole('button', { name: '+ Sale' }).click();
  await expect(page.getByRole('heading', { name: 'Point of Sale' })).toBeVisible();
  await page
    .locator('.pos-product-card')
    .getByRole('button', { name: /^Piece: / })
    .first()
    .click();
}

async function sellOnePiece(page: Page) {
  await cartOnePiece(page);
  await page.getByRole('button', { name: 'CHECKOUT & PRINT' }).click();
  await expect(page.getByText('Sale completed.')).toBeVisible();
  await page
    .getByRole('dialog', { name: 'Receipt' })
    .getByRole('button', { name: 'Close' })
    .click();
}

/**
 * Waits for the page to draw three frames: the layout of a new window size or scroll position,
 * the charts' resize observers, and the redraw the charts schedule for the next frame.
 */
function framesDrawn(page: Page) {
  return page.evaluate(async () => {
    for (let frame = 0; frame < 3; frame++) {
      await new Promise((resolve) => requestAnimationFrame(resolve));
    }
  });
}

/** The dashboard's tab panel, which scrolls on its own. */
const shownPanel = '.tab-panel:not([hidden])';

async function shootAtWindowSizes(page: Page, name: string) {
  for (const size of windowSizes) {
    await page.setViewportSize(size);
    await framesDrawn(page);
    // The top, the middle and the end of the page.
    for (const [part, share] of [
      ['top', 0],
      ['middle', 0.5],
      ['end', 1],
    ] as const) {
      await page
        .locator(shownPanel)
        .evaluate(
          (pane, at) => pane.scrollTo(0, (pane.scrollHeight - pane.clientHeight) * at),
          share,
        );
      await framesDrawn(page);
      await page.screenshot({
        path: `${artifacts}/${name}-${size.width}x${size.height}-${part}.png`,
      });
    }
    await page.locator(shownPanel).evaluate((pane) => pane.scrollTo(0, 0));
  }
  await page.setViewportSize({ width: 1280, height: 800 });
}

test('a sale at the counter reaches the dashboard after Sync Data', async ({ page, control }) => {
  await signInAsDemo(page, control);
  await expect(page.getByText("Today's Sales")).toBeVisible();
  const orders = Number((await statValue(page, "Today's Orders").textContent())?.replace(/,/g, ''));
  const salesBefore = await statValue(page, "Today's Sales").textContent();

  const before = await control.data<SaleRecord>('sales');
  await sellOnePiece(page);
  const sale = (await control.data<SaleRecord>('sales')).find(
    (entry) => !before.some((old) => old._id === entry._id),
  );
  expect(sale).toBeDefined();

  // The dashboard tab stayed open behind the counter: it shows what it loaded until a sync.
  await page.getByRole('tab', { name: 'Dashboard' }).click();
  await expect(statValue(page, "Today's Orders")).toHaveText(orders.toLocaleString('en-US'));

  const messages: string[] = [];
  page.on('dialog', (dialog) => {
    messages.push(dialog.message());
    void dialog.accept();
  });
  await page.getByRole('button', { name: 'Sync Data' }).click();
  await expect(statValue(page, "Today's Orders")).toHaveText((orders + 1).toLocaleString('en-US'));
  await expect(statValue(page, "Today's Sales")).not.toHaveText(salesBefore ?? '');
  expect(messages).toContain('Sync complete! All data is up to date.');
});

test('a parked cart shows on the dashboard at what the counter would charge', async ({
  page,
  control,
}) => {
  await signInAsDemo(page, control);
  await cartOnePiece(page);
  await page.getByRole('button', { name: /Subtotal/ }).click();
  const subtotal = await page.getByRole('button', { name: /Subtotal/ }).textContent();
  await page.getByRole('spinbutton', { name: 'Global Discount' }).fill('50');
  await page.getByRole('button', { name: 'Save as Draft' }).click();
  await expect(page.getByText('Saved as draft.')).toBeVisible();

  await page.getByRole('tab', { name: 'Dashboard' }).click();
  const drafts = page.getByRole('region', { name: 'Draft Sales' });
  await expect(drafts.getByText('Walk-in — 1 item')).toBeVisible();
  const lines = Number(subtotal?.replace(/[^\d.]/g, ''));
  await expect(drafts.getByText(`${naira(lines - 50)} · `, { exact: false })).toBeVisible();
});

test('a report is narrowed to a branch, tabled and exported as a workbook of values', async ({
  page,
  control,
  service,
}) => {
  await signInAsDemo(page, control);
  await openFromRail(page, 'Reports');
  await expect(page.getByRole('heading', { name: 'Reports & Analytics' })).toBeVisible();

  const sales = await control.data<SaleRecord>('sales');
  await expect(cardValue(page, 'Transactions')).toHaveText(String(sales.length));
  const branches = await control.data<{ _id: string; branchName: string }>('branches');
  const ikeja = branches.find((branch) => branch.branchName === 'Ikeja Branch');
  await page.getByRole('combobox', { name: 'Branch' }).selectOption(ikeja?._id ?? '');
  const ikejaSales = sales.filter((sale) => sale.branchId === ikeja?._id);
  await expect(cardValue(page, 'Transactions')).toHaveText(String(ikejaSales.length));

  await page.getByRole('button', { name: 'Daily' }).click();
  await page.getByRole('button', { name: 'Table' }).click();
  const shown = await page
    .getByRole('table')
    .locator('tbody tr')
    .evaluateAll((rows) =>
      rows.map((row) => [...row.querySelectorAll('td')].map((cell) => cell.textContent ?? '')),
    );
  expect(shown.length).toBeGreaterThan(0);
  // Oldest first: the last row is the shop's today, in its own time zone (an hour ahead of UTC
  // in Lagos); the export is named by the UTC date, as every export is.
  const shopToday = new BusinessCalendar(service.state.settings.timeZone).dayOf(Date.now());
  expect(shown.at(-1)?.[0]).toBe(shopToday);
  const today = new Date().toISOString().slice(0, 10);

  const report = await download(page, () =>
    page.getByRole('button', { name: 'Export Report' }).click(),
  );
  expect(report.name).toBe(`report-daily-${today}.xlsx`);
  const workbook = readWorkbook(new Uint8Array(report.bytes));
  expect(workbook.sheetNames).toEqual(['Daily']);
  const sheetRows = workbook.rows;
  expect(sheetRows[0]).toEqual([
    'Period',
    'Total Sales (₦)',
    'Total Expenses (₦)',
    'Net Profit (₦)',
  ]);
  expect(sheetRows.slice(1).map((row) => [row[0], naira(Number(row[1]))])).toEqual(
    shown.map((row) => [row[0], row[1]]),
  );
});

test('the dashboard and the reports in the light and dark themes', async ({ page, control }) => {
  // Every screen in two themes at two sizes: slow by nature, and slower on a loaded machine.
  test.slow();
  await signInAsDemo(page, control);
  // A parked cart, so the draft panel has a row to show.
  await cartOnePiece(page);
  await page.getByRole('button', { name: 'Save as Draft' }).click();
  await page.getByRole('tab', { name: 'Dashboard' }).click();
  await expect(page.locator('.dashboard canvas').first()).toBeVisible();

  for (const theme of ['light', 'dark']) {
    await page.evaluate((name) => document.documentElement.setAttribute('data-theme', name), theme);
    await page.getByRole('tab', { name: 'Dashboard' }).click();
    await shootAtWindowSizes(page, `dashboard-${theme}`);
    await openFromRail(page, 'Reports');
    await expect(page.locator('.reports-page canvas').first()).toBeVisible();
    await shootAtWindowSizes(page, `reports-${theme}`);
  }
});
