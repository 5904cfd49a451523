// What the page benchmarks share on the product's own engine: the automation build of the host
// in its real window, driven through WebKitWebDriver (run under scripts/with-keyring --display
// and scripts/with-webdriver), its front end built for the stand-in the bench starts.

import { execFileSync } from 'node:child_process';

import { signIn, startApp, type AppSession } from '../e2e/desktop/webdriver';
import type { DemoAccount } from '../e2e/service/config';

import { requestProbe } from './request-probe';

/**
 * The window at its sign-in card: a session an earlier run left in the keyring is signed out
 * (or ends by itself, when the stand-in no longer knows its tokens).
 */
export async function openBenchWindow(binary: string): Promise<AppSession> {
  const app = await startApp(binary);
  const deadline = Date.now() + 30_000;
  while (Date.now() < deadline) {
    const state = await app.execute<string>(
      `if (document.getElementById('email')) return 'card';
       const logout = document.querySelector('.nav-logout');
       logout?.click();
       return logout ? 'signing out' : 'starting';`,
    );
    if (state === 'card') return app;
    await new Promise((resolve) => setTimeout(resolve, 200));
  }
  throw new Error('the window never showed its sign-in card');
}

/** Signs in as `account` and records the page's requests from then on (see request-probe.ts). */
export async function signInWithProbe(app: AppSession, account: DemoAccount): Promise<void> {
  await signIn(app, account);
  await app.execute(`if (!window.__benchRequests) ${requestProbe}`);
}

/** The WebKitGTK the host links against. */
export function webkitGtkVersion(): string {
  return execFileSync('pkg-config', ['--modversion', 'webkit2gtk-4.1'], {
    encoding: 'utf8',
  }).trim();
}
