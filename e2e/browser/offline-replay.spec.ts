import type { Page } from '@playwright/test';

import type { ServiceControl } from '../service/control-client';

import { expect, test } from './fixtures';
import {
  checkOutPending,
  counterItem,
  openCounter as openCounterScreen,
  statusBar,
} from './offline-work';
import { signInAsDemo } from './workspace';

// Sales checked out while the service cannot be reached, replayed against the stand-in's
// faults. The replay's pauses are timers: the page's clock is installed so that the tests can
// move time on instead of waiting for it.

test.use({ viewport: { width: 1280, height: 800 } });

interface SaleRecord {
  invoiceNo: string;
  totalAmount: number;
  items: { name: string; quantity: number }[];
}

const item = counterItem;

/**
 * Opens the counter and checks out a sale of each quantity while the service refuses every
 * connection; answers how many sales it had stored before.
 */
async function checkOutWhileAway(
  page: Page,
  control: ServiceControl,
  quantities: number[],
): Promise<number> {
  await signInAsDemo(page, control);
  await openCounterScreen(page);
  const before = (await control.data('sales')).length;
  await control.offline('refuse');
  for (const quantity of quantities) await checkOutPending(page, quantity);
  return before;
}

async function newSales(control: ServiceControl, before: number): Promise<SaleRecord[]> {
  return (await control.data<SaleRecord>('sales')).slice(before);
}

// The sale whose answer is lost after the service stored it is sent again and stored twice:
// the service takes no key that would let it know the repeat (the README says so).
test('six sales checked out offline are stored in order through a request that got no answer, a 500, a 503 and a lost answer: each once, the lost one twice', async ({
  page,
  control,
}) => {
  // Six checkouts and four failed tries of the replay: long on a loaded machine.
  test.slow();
  await page.clock.install();
  const before = await checkOutWhileAway(page, control, [1, 2, 3, 4, 5, 6]);
  await expect(statusBar(page).getByText('6 Pending Syncs')).toBeVisible();
  await expect(statusBar(page).getByText('Offline')).toBeVisible();

  await control.online();
  const salePosts = { method: 'POST', path: '/sales' };
  await control.giveNoAnswer(salePosts);
  await control.fail({ ...salePosts, status: 500 });
  await control.fail({ ...salePosts, status: 503 });
  await control.loseAnswer(salePosts);
  await control.clearRequests();
  await page.evaluate(() => window.dispatchEvent(new Event('online')));
  // Each failure keeps the sale at the head of the queue; the replay tries again on its own.
  await expect
    .poll(
      async () => {
        await page.clock.fastForward('01:00');
        return (await newSales(control, before)).length;
      },
      { intervals: [200], timeout: 30_000 },
    )
    .toBe(7);

  // The faults meet the first sale, one after the other, and each was seen once.
  const stored = await newSales(control, before);
  expect(stored.map((sale) => sale.items.map((line) => [line.name, line.quantity]))).toEqual(
    [1, 1, 2, 3, 4, 5, 6].map((quantity) => [[item, quantity]]),
  );
  expect(stored.map((sale) => sale.totalAmount)).toEqual([250, 250, 500, 750, 1000, 1250, 1500]);
  const posts = await control.requests({ method: 'POST', path: '/api/v1/sales' });
  expect(posts.map((post) => post.fault ?? 'answered')).toEqual([
    'no answer',
    'status 500',
    'status 503',
    'answer lost',
    ...Array<string>(6).fill('answered'),
  ]);
  await expect(statusBar(page).getByText('0 Pending Syncs')).toBeVisible();
  await expect(statusBar(page).getByText('Connected')).toBeVisible();
  expect(
    await page.evaluate(() =>
      Object.keys(localStorage).filter((key) => key.startsWith('norvane-offline-sales:')),
    ),
  ).toEqual([]);
});

test('a sale queued while only the service was down is posted within a minute of its return, with no network event and no click', async ({
  page,
  control,
}) => {
  await page.clock.install();
  const before = await checkOutWhileAway(page, control, [2]);
  await expect(statusBar(page).getByText('1 Pending Sync', { exact: true })).toBeVisible();
  await expect(statusBar(page).getByText('Offline')).toBeVisible();

  // While it waits, "Sync Data" does not claim that everything is up to date.
  const said = page.waitForEvent('dialog').then(async (dialog) => {
    const message = dialog.message();
    await dialog.accept();
    return message;
  });
  await page.getByRole('button', { name: 'Sync Data' }).click();
  expect(await said).toBe(
    'Sync incomplete — 1 entry is still waiting to be sent. They will be sent automatically once the service can be reached.',
  );

  // A long outage: the pause between tries has grown to its longest.
  for (let minute = 0; minute < 5; minute += 1) await page.clock.fastForward('01:00');
  expect(await newSales(control, before)).toEqual([]);

  await control.online();
  await page.clock.fastForward('01:00');
  await expect.poll(async () => (await newSales(control, before)).length).toBe(1);
  expect((await newSales(control, before))[0]?.totalAmount).toBe(500);
  await expect(statusBar(page).getByText('0 Pending Syncs')).toBeVisible();
  await expect(statusBar(page).getByText('Connected')).toBeVisible();
});

// On the page's own clock: how soon queued work goes out once the service is back, found by the
// page itself (no network event, no click).

/** Waits until `count` new sales are stored; answers how long after `since` the last one was. */
async function storedWithin(control: ServiceControl, before: number, count: number, since: number) {
  await expect
    .poll(async () => (await newSales(control, before)).length, {
      intervals: [100],
      timeout: 30_000,
    })
    .toBe(count);
  return Date.now() - since;
}

test('three sales queued while only the service was away are all stored within 10 s of its return through a 500 and a 503', async ({
  page,
  control,
}) => {
  const before = await checkOutWhileAway(page, control, [1, 2, 3]);
  await expect(statusBar(page).getByText('3 Pending Syncs')).toBeVisible();
  // Away for a while: the queue's own tries have grown apart.
  await page.waitForTimeout(10_000);

  const salePosts = { method: 'POST', path: '/sales' };
  await control.fail({ ...salePosts, status: 500 });
  await control.fail({ ...salePosts, status: 503 });
  await control.clearRequests();
  await control.online();
  const back = Date.now();

  expect(await storedWithin(control, before, 3, back)).toBeLessThan(10_000);
  const posts = await control.requests({ method: 'POST', path: '/api/v1/sales' });
  expect(posts.map((post) => post.fault ?? 'answered')).toEqual([
    'status 500',
    'status 503',
    'answered',
    'answered',
    'answered',
  ]);
  expect((await newSales(control, before)).map((sale) => sale.totalAmount)).toEqual([
    250, 500, 750,
  ]);
  await expect(statusBar(page).getByText('0 Pending Syncs')).toBeVisible();
  await expect(statusBar(page).getByText('Connected')).toBeVisible();
});

test('a sale queued while only the service was away is stored within 5 s of its plain return', async ({
  page,
  control,
}) => {
  const before = await checkOutWhileAway(page, control, [2]);
  await expect(statusBar(page).getByText('Offline')).toBeVisible();
  await page.waitForTimeout(20_000);

  await control.online();
  const back = Date.now();
  expect(await storedWithin(control, before, 1, back)).toBeLessThan(5_000);
  await expect(statusBar(page).getByText('Connected')).toBeVisible();
});
