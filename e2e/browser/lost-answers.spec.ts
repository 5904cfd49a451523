import type { APIRequestContext, Page } from '@playwright/test';

import type { ServiceControl } from '../service/control-client';
import { counterSale } from '../service/counter-sale';

import { expect, test } from './fixtures';
import { dialog, rowOf, shownPanel, storedItem, type StoredItem } from './stock-records';
import { apiHeaders, openFromRail, requestsEnded, signInAsDemo } from './workspace';

// What the user confirms is what is stored: an item edit made over stock that changed since its
// form was filled is held back until the user has seen the new counts, and a write whose answer
// never came is checked by reading the records again, never reported as failed and repeated.

test.use({ viewport: { width: 1280, height: 800 } });

/** Another till sells `quantity` loose pieces of the item, straight through the service. */
async function sellElsewhere(
  request: APIRequestContext,
  control: ServiceControl,
  apiUrl: string,
  item: StoredItem,
  quantity: number,
) {
  const { owner } = await control.demo();
  const sold = await request.post(`${apiUrl}/sales`, {
    headers: await apiHeaders(request, apiUrl, owner),
    data: counterSale({
      items: [
        {
          itemId: item._id,
          quantity,
          packageType: 'piece',
          sellingPrice: item.sellingPricePerPiece,
          discount: 0,
        },
      ],
      branchId: item.branchId,
    }),
  });
  expect(sold.status()).toBe(201);
}

async function openStockRow(page: Page, name: string) {
  await openFromRail(page, 'Stock List');
  await shownPanel(page).getByRole('searchbox', { name: 'Search inventory' }).fill(name);
  await expect(rowOf(page, name)).toHaveCount(1);
  return rowOf(page, name);
}

test('a carton received from a form opened before a sale is stored over the stock left, never over the old', async ({
  page,
  control,
  request,
  service,
}) => {
  const milk = 'Evaporated Milk Tin 160g';
  await signInAsDemo(page, control);
  const row = await openStockRow(page, milk);
  await expect(row.getByRole('cell').nth(5)).toHaveText('308');
  await sellElsewhere(request, control, service.apiUrl, await storedItem(control, milk), 21);
  expect(await storedItem(control, milk)).toMatchObject({
    quantityInCarton: 5,
    quantityInPiece: 47,
  });

  // The row still shows 6 cartons and 20 pieces; one carton is received.
  await row.getByRole('button', { name: 'Edit' }).click();
  const form = dialog(page, 'Edit Item');
  await form.getByLabel('Qty in Cartons').fill('7');
  await expect(form.getByText('356 Pieces')).toBeVisible();
  await form.getByRole('button', { name: 'Save Item' }).click();
  await expect(
    form.getByText(
      'Since this form was opened the stock changed: 6 cartons and 20 pieces → 5 cartons and 47 pieces.',
    ),
  ).toBeVisible();
  await expect(
    form.getByText(/The form holds 7 cartons and 20 pieces \(356 pieces\)/),
  ).toBeVisible();
  await requestsEnded(page);
  expect(await control.requests({ method: 'PATCH', path: '/inventory/*' })).toHaveLength(0);
  expect(await storedItem(control, milk)).toMatchObject({
    quantityInCarton: 5,
    totalQuantity: 287,
  });

  // The carton added to the stock as it is now.
  await form.getByRole('button', { name: 'Use the current counts' }).click();
  await form.getByLabel('Qty in Cartons').fill('6');
  await expect(form.getByText('335 Pieces', { exact: true })).toBeVisible();
  await form.getByRole('button', { name: 'Save Item' }).click();
  await expect(page.getByText('Item updated.')).toBeVisible();
  await expect(form).toBeHidden();
  expect(await storedItem(control, milk)).toMatchObject({
    quantityInCarton: 6,
    quantityInPiece: 47,
    totalQuantity: 335,
  });
  await expect(row.getByRole('cell').nth(5)).toHaveText('335');
});

test('loose pieces typed over a row whose adjustment was queued are held back once a sale moved them', async ({
  page,
  context,
  control,
  request,
  service,
}) => {
  const beans = 'Honey Beans 1kg';
  await signInAsDemo(page, control);
  const row = await openStockRow(page, beans);
  await expect(row.getByRole('cell').nth(4)).toHaveText('30');

  // Ten bags received while the line is down: queued, and the row shows 40.
  await context.setOffline(true);
  await row.getByRole('button', { name: 'Adjust Stock' }).click();
  const adjust = dialog(page, `Adjust Stock — ${beans}`);
  await adjust.getByLabel('Quantity').fill('10');
  await adjust.getByRole('button', { name: 'New stock received' }).click();
  await adjust.getByRole('button', { name: 'Apply Adjustment' }).click();
  await expect(adjust).toBeHidden();
  await expect(row.getByText('Pending Sync')).toBeVisible();
  await expect(row.getByRole('cell').nth(4)).toHaveText('40');

  // The form is filled from the waiting row; meanwhile another till sells 5.
  await row.getByRole('button', { name: 'Edit' }).click();
  const form = dialog(page, 'Edit Item');
  await expect(form.getByLabel('Loose Pieces')).toHaveValue('40');
  await sellElsewhere(request, control, service.apiUrl, await storedItem(control, beans), 5);
  await context.setOffline(false);
  await expect(page.getByText('Pending changes synced.')).toBeVisible();
  expect(await storedItem(control, beans)).toMatchObject({
    quantityInPiece: 35,
    totalQuantity: 35,
  });

  await form.getByLabel('Loose Pieces').fill('46');
  await form.getByRole('button', { name: 'Save Item' }).click();
  await expect(
    form.getByText('Since this form was opened the stock changed: 40 pieces → 35 pieces.'),
  ).toBeVisible();
  await requestsEnded(page);
  expect(await storedItem(control, beans)).toMatchObject({
    quantityInPiece: 35,
    totalQuantity: 35,
  });

  // The six counted over the 35 the shop holds.
  await form.getByLabel('Loose Pieces').fill('41');
  await form.getByRole('button', { name: 'Save Item' }).click();
  await expect(page.getByText('Item updated.')).toBeVisible();
  expect(await storedItem(control, beans)).toMatchObject({
    quantityInPiece: 41,
    totalQuantity: 41,
  });
});

test('an item holding half a piece takes a new price and keeps its half', async ({
  page,
  control,
  request,
  service,
}) => {
  const beans = 'Honey Beans 1kg';
  await sellElsewhere(request, control, service.apiUrl, await storedItem(control, beans), 0.5);
  await signInAsDemo(page, control);
  const row = await openStockRow(page, beans);
  await expect(row.getByRole('cell').nth(4)).toHaveText('29.5');
  await row.getByRole('button', { name: 'Edit' }).click();
  const form = dialog(page, 'Edit Item');
  await expect(form.getByLabel('Loose Pieces')).toHaveValue('29.5');
  await expect(form.getByText('29.5 Pieces')).toBeVisible();
  await form.getByLabel('Sell Price / Piece (₦)').fill('2500');
  await form.getByRole('button', { name: 'Save Item' }).click();
  await expect(page.getByText('Item updated.')).toBeVisible();
  expect(await storedItem(control, beans)).toMatchObject({
    quantityInPiece: 29.5,
    totalQuantity: 29.5,
    sellingPricePerPiece: 2500,
  });

  // A count no unit could hold is refused where it is typed.
  await row.getByRole('button', { name: 'Edit' }).click();
  await form.getByLabel('Loose Pieces').fill('29.3');
  await expect(form.getByText('A count must be whole or end in .25, .5 or .75.')).toBeVisible();
});

interface Withdrawn {
  amount: number;
}

test('a withdrawal whose answer was lost is found recorded, and one never received can be made again', async ({
  page,
  control,
}) => {
  await signInAsDemo(page, control);
  await openFromRail(page, 'Wallet');
  const before = (await control.data<Withdrawn>('withdrawals')).length;
  const withdraw = async () => {
    await page.getByRole('button', { name: 'Withdraw Funds' }).click();
    const form = dialog(page, 'Request Withdrawal');
    await form.getByRole('spinbutton', { name: 'Amount' }).fill('1200');
    await form.getByRole('button', { name: 'Withdraw' }).click();
    return form;
  };

  await control.loseAnswer({ method: 'POST', path: '/wallet/withdraw' });
  const lost = await withdraw();
  await expect(page.getByText('The withdrawal of ₦1,200 was recorded.')).toBeVisible();
  await expect(lost).toBeHidden();
  const [sent] = await control.requests({ method: 'POST', path: '/wallet/withdraw' });
  expect(sent?.fault).toBe('answer lost');
  expect(await control.data<Withdrawn>('withdrawals')).toHaveLength(before + 1);
  await expect(page.getByText('Available: ₦')).toHaveCount(0);
  await expect(page.locator('.finance-card', { hasText: 'Available Balance' })).toContainText(
    '₦18,300',
  );

  await control.clearRequests();
  await control.giveNoAnswer({ method: 'POST', path: '/wallet/withdraw' });
  const dropped = await withdraw();
  await expect(
    dropped.getByText(
      'The withdrawal of ₦1,200 was not recorded: the connection dropped before the service took it. You can try again.',
    ),
  ).toBeVisible();
  expect(await control.data<Withdrawn>('withdrawals')).toHaveLength(before + 1);
  await dropped.getByRole('button', { name: 'Withdraw' }).click();
  await expect(page.getByText('Withdrawal requested.')).toBeVisible();
  const posts = await control.requests({ method: 'POST', path: '/wallet/withdraw' });
  expect(posts.map((logged) => logged.fault)).toEqual(['no answer', undefined]);
  expect(await control.data<Withdrawn>('withdrawals')).toHaveLength(before + 2);
});

test('a withdrawal whose fate cannot be read keeps its button off until a check finds it', async ({
  page,
  control,
}) => {
  await signInAsDemo(page, control);
  await openFromRail(page, 'Wallet');
  const before = (await control.data<Withdrawn>('withdrawals')).length;
  await page.getByRole('button', { name: 'Withdraw Funds' }).click();
  const form = dialog(page, 'Request Withdrawal');
  await form.getByRole('spinbutton', { name: 'Amount' }).fill('1200');
  await control.loseAnswer({ method: 'POST', path: '/wallet/withdraw' });
  // The reads before and after the write go unanswered too: nothing tells what became of it.
  await control.giveNoAnswer({ method: 'GET', path: '/wallet/withdrawals', count: 2 });
  await form.getByRole('button', { name: 'Withdraw' }).click();
  await expect(
    form.getByText(/^Whether the withdrawal of ₦1,200 was recorded is not known/),
  ).toBeVisible();
  await expect(form.getByRole('button', { name: 'Withdraw' })).toBeDisabled();
  await form.getByRole('button', { name: 'Check again' }).click();
  await expect(page.getByText('The withdrawal of ₦1,200 was recorded.')).toBeVisible();
  expect(await control.data<Withdrawn>('withdrawals')).toHaveLength(before + 1);
  expect(await control.requests({ method: 'POST', path: '/wallet/withdraw' })).toHaveLength(1);
});

interface StoredDebt {
  partyName: string;
  paidAmount: number;
  entries: unknown[];
}

test('a repayment whose answer was lost is found recorded, and one never received is logged once on a retry', async ({
  page,
  control,
}) => {
  await signInAsDemo(page, control);
  await openFromRail(page, 'Debtors');
  const party = "St. Mary's Parish Hall";
  const debtRow = shownPanel(page).locator('tbody tr').filter({ hasText: party });
  await expect(debtRow).toBeVisible();
  const debt = async () => {
    const found = (await control.data<StoredDebt>('debts')).filter((d) => d.partyName === party);
    expect(found).toHaveLength(1);
    return found[0]!;
  };
  const before = await debt();
  const repay = async () => {
    await debtRow.getByRole('button', { name: 'Log Repayment' }).click();
    const form = dialog(page, /^Log Repayment/);
    await form.getByLabel('Amount Paid (₦)').fill('500');
    await form.getByRole('button', { name: 'Log Repayment' }).click();
    return form;
  };

  await control.loseAnswer({ method: 'PATCH', path: '/debts/*/repay' });
  const lost = await repay();
  await expect(page.getByText('The repayment of ₦500 was recorded.')).toBeVisible();
  await expect(lost).toBeHidden();
  expect((await control.requests({ method: 'PATCH', path: '/debts/*/repay' }))[0]?.fault).toBe(
    'answer lost',
  );
  expect(await debt()).toMatchObject({ paidAmount: before.paidAmount + 500 });
  expect((await debt()).entries).toHaveLength(before.entries.length + 1);

  await control.clearRequests();
  await control.giveNoAnswer({ method: 'PATCH', path: '/debts/*/repay' });
  const dropped = await repay();
  await expect(page.getByText(/^The repayment of ₦500 was not recorded/)).toBeVisible();
  await expect(dropped).toBeVisible();
  await dropped.getByRole('button', { name: 'Log Repayment' }).click();
  await expect(page.getByText('Repayment logged.')).toBeVisible();
  expect(await debt()).toMatchObject({ paidAmount: before.paidAmount + 1000 });
  expect((await debt()).entries).toHaveLength(before.entries.length + 2);
  await expect(page.getByText(/^0 Pending Syncs?$/)).toBeVisible();
});

test('a stock adjustment whose answer was lost is found recorded, and one never received is made once on a retry', async ({
  page,
  control,
}) => {
  const oil = 'Vegetable Oil 1L';
  await signInAsDemo(page, control);
  const row = await openStockRow(page, oil);
  const before = await storedItem(control, oil);
  const adjustments = async () =>
    (await control.data<{ itemId: string }>('adjustments')).filter((a) => a.itemId === before._id);
  const logged = (await adjustments()).length;
  const adjust = async () => {
    await row.getByRole('button', { name: 'Adjust Stock' }).click();
    const form = dialog(page, `Adjust Stock — ${oil}`);
    await form.getByLabel('Quantity').fill('4');
    await form.getByRole('button', { name: 'New stock received' }).click();
    await form.getByRole('button', { name: 'Apply Adjustment' }).click();
    return form;
  };

  await control.loseAnswer({ method: 'POST', path: '/inventory/*/adjust-stock' });
  const lost = await adjust();
  await expect(page.getByText(`The increase of 4 pcs in ${oil} was recorded.`)).toBeVisible();
  await expect(lost).toBeHidden();
  expect(await adjustments()).toHaveLength(logged + 1);
  expect((await storedItem(control, oil)).totalQuantity).toBe(before.totalQuantity + 4);
  await expect(row.getByRole('cell').nth(5)).toHaveText(String(before.totalQuantity + 4));

  await control.clearRequests();
  await control.giveNoAnswer({ method: 'POST', path: '/inventory/*/adjust-stock' });
  const dropped = await adjust();
  await expect(
    page.getByText(new RegExp(`^The increase of 4 pcs in ${oil} was not recorded`)),
  ).toBeVisible();
  await dropped.getByRole('button', { name: 'Apply Adjustment' }).click();
  await expect(page.getByText('Stock adjusted.')).toBeVisible();
  const posts = await control.requests({ method: 'POST', path: '/inventory/*/adjust-stock' });
  expect(posts.map((entry) => entry.fault)).toEqual(['no answer', undefined]);
  expect(await adjustments()).toHaveLength(logged + 2);
  expect((await storedItem(control, oil)).totalQuantity).toBe(before.totalQuantity + 8);
});
