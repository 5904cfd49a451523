import type { Page } from '@playwright/test';

import type { ServiceControl } from '../service/control-client';

import { expect, test } from './fixtures';
import { signInCard, submitSignIn, workspace } from './workspace';

// The desktop window's size.
test.use({ viewport: { width: 800, height: 600 } });

const artifacts = 'e2e/artifacts/auth';
const sessionKeys = ['access_token', 'refresh_token', 'user_json'];

const signIn = (page: Page, email: string, password: string) =>
  submitSignIn(page, { email, password });

async function secretSentTo(control: ServiceControl, email: string, kind: string) {
  const messages = await control.outbox(email);
  const message = messages.filter((m) => m.kind === kind).at(-1);
  if (!message) throw new Error(`no ${kind} message sent to ${email}`);
  return message.secret;
}

test('registers a business and signs in with the mailed temporary password', async ({
  page,
  control,
}) => {
  await page.goto('/');
  await page.getByRole('button', { name: "Don't have an account? Register" }).click();
  await page.screenshot({ path: `${artifacts}/register-type.png` });
  await page.getByRole('button', { name: 'Fashion & Tailoring' }).click();
  await page.getByRole('button', { name: 'Next' }).click();

  await page.getByLabel('Business Name').fill('Chioma Couture');
  await page.getByLabel('Business Email').fill('hello@chioma-couture.ng');
  await page.getByLabel('Business Phone').fill('08031234567');
  await page.getByLabel('Owner Name').fill('Chioma Eze');
  // Left empty first: nothing may be sent.
  await page.getByRole('button', { name: 'Create Account' }).click();
  await expect(page.getByRole('alert')).toHaveText('Please fill in all required fields.');
  // The card is taller than the window: the error is brought into view.
  await expect(page.getByRole('alert')).toBeInViewport({ ratio: 1 });
  await page.getByLabel('Owner Email').fill('chioma@chioma-couture.ng');
  await page.screenshot({ path: `${artifacts}/register-details.png` });
  await page.getByRole('button', { name: 'Create Account' }).click();

  await expect(page.getByText('Registration submitted')).toBeVisible();
  await page.screenshot({ path: `${artifacts}/register-done.png` });
  const registrations = await control.requests({ path: '/api/v1/business/register' });
  expect(registrations).toHaveLength(1);
  expect(registrations[0]?.body).toEqual({
    businessName: 'Chioma Couture',
    businessEmail: 'hello@chioma-couture.ng',
    businessPhone: '08031234567',
    businessType: 'FASHION',
    ownerName: 'Chioma Eze',
    ownerEmail: 'chioma@chioma-couture.ng',
  });

  await page.getByRole('button', { name: 'Go to Sign In' }).click();
  const password = await secretSentTo(control, 'chioma@chioma-couture.ng', 'temporary-password');
  await signIn(page, 'chioma@chioma-couture.ng', password);
  await expect(workspace(page)).toBeVisible();
});

test('resets a forgotten password through the three screens', async ({ page, control }) => {
  const { owner } = await control.demo();
  await page.goto('/');
  await signIn(page, owner.email, 'not-the-password');
  await expect(page.getByRole('alert')).toHaveText('Invalid email or password');
  await page.screenshot({ path: `${artifacts}/sign-in-failed.png` });

  // The failure stays in view on the next card until a code is asked for.
  await page.getByRole('button', { name: 'Forgot password?' }).click();
  await expect(page.getByRole('alert')).toHaveText('Invalid email or password');
  await page.getByLabel('Email').fill(owner.email);
  await page.getByRole('button', { name: 'Send Reset Code' }).click();

  await expect(page.getByText(`Enter the code sent to ${owner.email}`)).toBeVisible();
  await page.screenshot({ path: `${artifacts}/verify-otp.png` });
  await expect(page.getByRole('alert')).toHaveCount(0);
  await page.getByLabel('Verification Code').fill('000000');
  await page.getByLabel('Verification Code').press('Enter');
  await expect(page.getByRole('alert')).toHaveText('Invalid or expired code');
  await page.getByLabel('Verification Code').fill(await secretSentTo(control, owner.email, 'otp'));
  await page.getByRole('button', { name: 'Verify Code' }).click();

  await expect(page.getByText('Set a new password')).toBeVisible();
  await page.getByLabel('New Password').fill('Fresh-Pass-1');
  await page.getByLabel('Confirm Password').fill('Fresh-Pass-2');
  await page.getByRole('button', { name: 'Reset Password' }).click();
  await expect(page.getByRole('alert')).toHaveText('Passwords do not match.');
  await page.screenshot({ path: `${artifacts}/reset.png` });
  await page.getByLabel('Confirm Password').fill('Fresh-Pass-1');
  await page.getByRole('button', { name: 'Reset Password' }).click();

  await expect(signInCard(page)).toBeVisible();
  await signIn(page, owner.email, owner.password);
  await expect(page.getByRole('alert')).toHaveText('Invalid email or password');
  await signIn(page, owner.email, 'Fresh-Pass-1');
  await expect(workspace(page)).toBeVisible();
});

test('keeps the session in the host across a restart and forgets it at sign-out', async ({
  page,
  control,
  bridge,
}) => {
  const { owner } = await control.demo();
  await page.goto('/');
  await page.screenshot({ path: `${artifacts}/sign-in.png` });
  await expect(page.getByRole('button', { name: 'Sign In' })).toBeDisabled();
  await signIn(page, owner.email, owner.password);
  await expect(workspace(page)).toBeVisible();
  expect([...bridge.store.keys()].sort()).toEqual([...sessionKeys].sort());
  await page.screenshot({ path: `${artifacts}/workspace.png` });

  await page.getByRole('button', { name: 'Sales History', exact: true }).first().click();
  await expect(page.getByRole('tab', { name: 'Sales History' })).toBeVisible();

  await control.clearRequests();
  await page.reload();
  await expect(workspace(page)).toBeVisible();
  await expect(page.getByRole('tab', { name: 'Sales History' })).toHaveAttribute(
    'aria-selected',
    'true',
  );
  const logins = await control.requests({ path: '/api/v1/auth/login' });
  expect(logins).toHaveLength(0);
  // The restored session loads the business profile once.
  await expect
    .poll(async () => (await control.requests({ path: '/api/v1/business/profile' })).length)
    .toBe(1);

  await page.getByRole('button', { name: 'Logout' }).click();
  await expect(signInCard(page)).toBeVisible();
  await expect(page.getByRole('alert')).toHaveCount(0);
  await expect.poll(() => bridge.store.size).toBe(0);

  await page.reload();
  await expect(signInCard(page)).toBeVisible();
});

test('a restart without a stored session shows the sign-in card', async ({ page }) => {
  await page.goto('/');
  await expect(signInCard(page)).toBeVisible();
  // Its two links sit at the two ends of the form.
  const form = await page.locator('.login-form').boundingBox();
  const forgot = await page.getByRole('button', { name: 'Forgot password?' }).boundingBox();
  const register = await page
    .getByRole('button', { name: "Don't have an account? Register" })
    .boundingBox();
  expect(forgot && form && Math.abs(forgot.x - form.x)).toBeLessThanOrEqual(2);
  expect(
    register && form && Math.abs(register.x + register.width - (form.x + form.width)),
  ).toBeLessThanOrEqual(2);
  expect(forgot && register && Math.abs(forgot.y - register.y)).toBeLessThanOrEqual(4);
  await expect(page.locator('html')).toHaveAttribute('data-theme', 'light');
  await expect(page.getByLabel('Email')).toHaveAttribute('type', 'email');
});
