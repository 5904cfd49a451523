import type { Page } from '@playwright/test';

import { expect, test } from './fixtures';
import { openFromRail, screenshotsInBothThemes, signInAsDemo } from './workspace';

// The earnings wallet and the referral network against the stand-in: bank details confirmed by
// the bank, a withdrawal, and an invitation link copied to the clipboard.

test.use({ viewport: { width: 1280, height: 800 } });

const artifacts = 'e2e/artifacts/wallet';

const card = (page: Page, label: string) =>
  page.locator('.finance-card', { has: page.getByText(label, { exact: true }) });

async function openWallet(page: Page) {
  await openFromRail(page, 'Wallet');
  await expect(page.getByRole('heading', { name: 'Earnings Wallet' })).toBeVisible();
}

const screenshots = (page: Page, name: string) =>
  screenshotsInBothThemes(page, `${artifacts}/${name}`, { fullPage: true });

interface WithdrawalRecord {
  amount: number;
  status: string;
  bankDetails: { bankName: string; accountNumber: string };
}

test('saves bank details the bank confirms, withdraws to them and lists the withdrawal', async ({
  page,
  control,
}) => {
  await signInAsDemo(page, control);
  await openWallet(page);
  await expect(card(page, 'Available Balance')).toContainText('₦19,500');
  await expect(card(page, 'Bank Details')).toContainText('Guaranty Trust Bank · ••••6789');
  await screenshots(page, 'wallet');

  await card(page, 'Bank Details').getByRole('button', { name: 'Edit bank details' }).click();
  const bankDialog = page.getByRole('dialog', { name: 'Bank Details' });
  await bankDialog.getByRole('combobox', { name: 'Bank' }).selectOption({ label: 'Zenith Bank' });
  const number = bankDialog.getByRole('textbox', { name: 'Account Number' });
  await number.fill('');
  await number.pressSequentially('2203344556');
  await expect(bankDialog.getByText('Account Name: FOLASADE T. ADEBAYO')).toBeVisible();
  await bankDialog.getByRole('button', { name: 'Save' }).click();
  await expect(page.getByText('Bank details saved.')).toBeVisible();
  await expect(card(page, 'Bank Details')).toContainText('Zenith Bank · ••••4556');

  await page.getByRole('button', { name: 'Withdraw Funds' }).click();
  const withdrawDialog = page.getByRole('dialog', { name: 'Request Withdrawal' });
  await expect(withdrawDialog.getByText('Available: ₦19,500')).toBeVisible();
  await withdrawDialog.getByRole('spinbutton', { name: 'Amount' }).fill('5000');
  await withdrawDialog.getByRole('button', { name: 'Withdraw' }).click();
  await expect(page.getByText('Withdrawal requested.')).toBeVisible();
  await expect(withdrawDialog).toBeHidden();
  await expect(card(page, 'Available Balance')).toContainText('₦14,500');
  await expect(card(page, 'Pending Requests')).toContainText('1');

  await page.getByRole('tab', { name: 'Withdrawals' }).click();
  const newest = page.getByRole('tabpanel').getByRole('row').nth(1);
  await expect(newest).toContainText('Zenith Bank · ••••4556');
  await expect(newest).toContainText('-₦5,000');
  await expect(newest).toContainText('PENDING');
  const stored = await control.data<WithdrawalRecord>('withdrawals');
  expect(stored.at(-1)).toMatchObject({
    amount: 5000,
    status: 'PENDING',
    bankDetails: { bankName: 'Zenith Bank', accountNumber: '2203344556' },
  });
  await screenshots(page, 'withdrawals');
});

test('copies an invitation link to the clipboard, which then holds exactly that link', async ({
  page,
  context,
  control,
}) => {
  await context.grantPermissions(['clipboard-read', 'clipboard-write']);
  await signInAsDemo(page, control);
  await openFromRail(page, 'Referrals');
  await expect(page.getByRole('heading', { name: 'My Referral Network' })).toBeVisible();
  await expect(page.getByText('Earn up to 30% commission')).toBeVisible();
  await expect(page.getByText('Earn ₦2,500 bonus')).toBeVisible();

  const invite = page.getByRole('region', { name: 'Invite Businesses' });
  const link = (await invite.locator('.referral-link').textContent()) ?? '';
  expect(link).toMatch(/\/register\?ref=ADEBAYO25$/);
  await invite.getByRole('button', { name: 'Copy Business invite link' }).click();
  await expect(page.getByText('Business invite link copied.')).toBeVisible();
  expect(await page.evaluate(() => navigator.clipboard.readText())).toBe(link);
  await screenshots(page, 'referrals');
});
