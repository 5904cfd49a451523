// What the browser tests do in the workspace frame: sign in and out, read the rail as the user
// sees it, take screenshots in both themes at both window sizes, read what a click downloads, and
// call the service straight as a signed-in account.

import { readFile } from 'node:fs/promises';

import { expect, type APIRequestContext, type Page } from '@playwright/test';

import type { DemoAccount, DemoAccounts } from '../service/config';
import type { ServiceControl } from '../service/control-client';

import { storeSignedInSession } from './fixtures';

export const workspace = (page: Page) => page.locator('.app-layout');
export const rail = (page: Page) => page.getByRole('navigation', { name: 'Main navigation' });
export const signInCard = (page: Page) => page.getByText('Sign in to your POS business');

/** Types the e-mail and password into the sign-in card and presses Enter; it waits for nothing. */
export async function submitSignIn(page: Page, account: Pick<DemoAccount, 'email' | 'password'>) {
  await page.getByLabel('Email').fill(account.email);
  await page.getByLabel('Password', { exact: true }).fill(account.password);
  await page.getByLabel('Password', { exact: true }).press('Enter');
}

/** Signs in from the sign-in card as a person would, and waits for the workspace. */
export async function signIn(page: Page, account: Pick<DemoAccount, 'email' | 'password'>) {
  await expect(signInCard(page)).toBeVisible();
  await submitSignIn(page, account);
  await expect(workspace(page)).toBeVisible();
}

/**
 * Opens the application signed in as one of the demo accounts, the shop's owner by default, from
 * a session its host keeps, as after a restart, instead of filling the sign-in form in every
 * test. Tests about signing in, sessions and who may do what sign in with `signIn`.
 */
export async function signInAsDemo(
  page: Page,
  control: ServiceControl,
  who: keyof DemoAccounts = 'owner',
) {
  const accounts = await control.demo();
  await storeSignedInSession(page, accounts[who]);
  await page.goto('/');
  await expect(workspace(page)).toBeVisible();
}

/** Headers that carry a token of `account`, signed in straight through the service. */
export async function apiHeaders(request: APIRequestContext, apiUrl: string, account: DemoAccount) {
  const login = await request.post(`${apiUrl}/auth/login`, { data: account });
  const { accessToken } = (await login.json()).data as { accessToken: string };
  return { authorization: `Bearer ${accessToken}` };
}

/**
 * Waits until every request the page has started has ended, after one turn of the page's event
 * loop so that a request its handlers were about to send has been sent. A check that nothing
 * more reached the service reads the request log after this.
 */
export async function requestsEnded(page: Page) {
  await page.evaluate(() => new Promise((resolve) => setTimeout(resolve)));
  await requestsSettled(page);
}

/** Waits until every request the page has started has ended (also under a paused clock). */
export async function requestsSettled(page: Page) {
  const started = await page.requests();
  await Promise.all(started.map(async (request) => (await request.response())?.finished()));
}

/**
 * Sends the page's `method` requests to `path` on to the stand-in at `serviceUrl` at once, and
 * holds back their answers from the page until the returned release is called: a service that
 * is slow to answer, for exactly as long as the test needs.
 */
export async function holdAnswers(page: Page, serviceUrl: string, method: string, path: string) {
  let release = () => {};
  const released = new Promise<void>((resolve) => (release = resolve));
  await page.route(
    (url) => url.pathname === path,
    async (route) => {
      if (route.request().method() !== method) {
        await route.fallback();
        return;
      }
      const sent = new URL(route.request().url());
      const answer = await route.fetch({
        url: new URL(sent.pathname + sent.search, serviceUrl).href,
      });
      await released;
      await route.fulfill({ response: answer });
    },
  );
  return release;
}

/** Waits for the download that `click` starts, and reads the saved file. */
export async function download(page: Page, click: () => Promise<void>) {
  const [file] = await Promise.all([page.waitForEvent('download'), click()]);
  return { name: file.suggestedFilename(), bytes: await readFile(await file.path()) };
}

export async function signOut(page: Page) {
  await rail(page).getByRole('button', { name: 'Logout' }).click();
  await expect(signInCard(page)).toBeVisible();
}

/**
 * Waits until no group of the rail is still folding open or shut. Mid-fold, a click can press on
 * one entry and let go over another, which clicks neither.
 */
async function railAtRest(page: Page) {
  await expect
    .poll(() =>
      rail(page)
        .locator('.nav-children')
        .evaluateAll((folds) => folds.every((fold) => fold.getAnimations().length === 0)),
    )
    .toBe(true);
}

/** Opens every closed group of the rail, as a user looking for a page would. */
export async function expandRailGroups(page: Page) {
  const closed = rail(page).locator('button[aria-expanded="false"]');
  while ((await closed.count()) > 0) await closed.first().click();
  await railAtRest(page);
}

/** Clicks an entry of the rail, unfolding its group first when it is folded. */
export async function openFromRail(page: Page, entry: string) {
  const group = rail(page)
    .locator('.nav-group')
    // A folded entry is hidden, so it is out of the accessibility tree until its group opens.
    .filter({ has: page.getByRole('button', { name: entry, exact: true, includeHidden: true }) });
  const folded = group.locator(':scope > button[aria-expanded="false"]');
  if ((await folded.count()) > 0) await folded.click();
  await railAtRest(page);
  await rail(page).getByRole('button', { name: entry, exact: true }).click();
}

/**
 * What the user can see in the rail, top to bottom: sections as [Label], group children
 * indented under their group, items and group headers as their label.
 */
export function visibleRail(page: Page) {
  return rail(page)
    .locator('.nav-section-label, .nav-item-label, .nav-child-item')
    .filter({ visible: true })
    .evaluateAll((nodes) =>
      nodes.map((node) => {
        const text = node.textContent?.trim() ?? '';
        if (node.classList.contains('nav-section-label')) return `[${text}]`;
        if (node.classList.contains('nav-child-item')) return `  ${text}`;
        return text;
      }),
    );
}

/** The window sizes screens are looked at in: the desktop window's own and a larger one. */
export const windowSizes = [
  { width: 800, height: 600 },
  { width: 1280, height: 800 },
] as const;

export interface ScreenshotOptions {
  /** The whole page rather than the window. */
  fullPage?: boolean;
  /** A workspace taller than the window is shot again scrolled to its end, as `…-end.png`. */
  alsoAtEnd?: boolean;
}

/**
 * Shots of the page as it stands, in both themes at both window sizes, saved as
 * `<stem>-<theme>-<width>x<height>.png`; transitions run to their end first. The page is left
 * light, at the size it had.
 */
export async function screenshotsInBothThemes(
  page: Page,
  stem: string,
  { fullPage = false, alsoAtEnd = false }: ScreenshotOptions = {},
) {
  const before = page.viewportSize();
  // The shown tab's panel scrolls on its own.
  const pane = page.locator('.tab-panel:not([hidden])');
  for (const theme of ['light', 'dark']) {
    await page.evaluate(
      (value) => document.documentElement.setAttribute('data-theme', value),
      theme,
    );
    for (const size of windowSizes) {
      await page.setViewportSize(size);
      const shot = `${stem}-${theme}-${size.width}x${size.height}`;
      await page.screenshot({ path: `${shot}.png`, animations: 'disabled', fullPage });
      if (alsoAtEnd && (await pane.evaluate((el) => el.scrollHeight > el.clientHeight))) {
        await pane.evaluate((el) => el.scrollTo(0, el.scrollHeight));
        await page.screenshot({ path: `${shot}-end.png`, animations: 'disabled', fullPage });
        await pane.evaluate((el) => el.scrollTo(0, 0));
      }
    }
  }
  await page.evaluate(() => document.documentElement.setAttribute('data-theme', 'light'));
  if (before) await page.setViewportSize(before);
}

/**
 * What the signed-in business keeps in local storage under a store's name: the page keeps those
 * stores per business, "<name>:branch:<the business's first branch>".
 */
export function businessStored(page: Page, name: string): Promise<string | null> {
  return page.evaluate((base) => {
    const own = Object.keys(localStorage).find((key) =>
      new RegExp(`^${base}:branch:[^:]+$`).test(key),
    );
    return own === undefined ? null : localStorage.getItem(own);
  }, name);
}
