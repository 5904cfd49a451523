import type { Page } from '@playwright/test';

import type { DemoAccount } from '../service/config';

import { expect } from './fixtures';

/** Signs in from the sign-in card as a person would, and waits for the workspace. */
export async function signIn(page: Page, account: DemoAccount): Promise<void> {
  await expect(page.getByText('Sign in to your POS business')).toBeVisible();
  await page.getByLabel('Email').fill(account.email);
  await page.getByLabel('Password', { exact: true }).fill(account.password);
  await page.getByLabel('Password', { exact: true }).press('Enter');
  await expect(page.locator('.app-layout')).toBeVisible();
}
