// What the page benchmarks share: a stand-in on free ports, the front end built against it into
// a temporary folder and served, Debian's chromium to load it in, and the sign-in.

import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';

import { chromium, type Browser, type BrowserContext, type Page } from '@playwright/test';

import { FakeBridge } from '../e2e/browser/fake-bridge';
import { serveStatic } from '../e2e/browser/static-server';
import { submitSignIn, workspace } from '../e2e/browser/workspace';
import type { DemoAccount } from '../e2e/service/config';
import { startService, type RunningService } from '../e2e/service/service';

import { requestProbe } from './request-probe';

const repoRoot = resolve(import.meta.dirname, '..');

function buildFrontEnd(serviceUrl: string, minify: boolean): string {
  const outDir = mkdtempSync(join(tmpdir(), 'norvane-bench-'));
  execFileSync(
    'npx',
    [
      'vite',
      'build',
      '--outDir',
      outDir,
      '--emptyOutDir',
      '--logLevel',
      'error',
      ...(minify ? [] : ['--minify', 'false']),
    ],
    {
      cwd: repoRoot,
      env: { ...process.env, VITE_SERVICE_URL: serviceUrl },
      stdio: 'inherit',
    },
  );
  return outDir;
}

export interface BenchSite {
  service: RunningService;
  browser: Browser;
  /** A fresh context on the site, with the fake bridge and the request probe in its pages. */
  newContext(): Promise<BrowserContext>;
  close(): Promise<void>;
}

/**
 * Starts the stand-in (on `servicePort`, a free port by default), builds and serves the front end
 * (unminified if asked), opens chromium.
 */
export async function startBenchSite({ minify = true, servicePort = 0 } = {}): Promise<BenchSite> {
  const service = await startService({ port: servicePort, controlPort: 0 });
  const dist = buildFrontEnd(service.url, minify);
  const site = await serveStatic(dist);
  const browser = await chromium.launch({
    executablePath: '/usr/bin/chromium',
    args: ['--no-sandbox', '--disable-gpu', '--no-first-run', '--disable-background-networking'],
  });
  return {
    service,
    browser,
    async newContext() {
      const context = await browser.newContext({
        baseURL: site.url,
        viewport: { width: 1280, height: 800 },
      });
      await new FakeBridge().install(context);
      await context.addInitScript(requestProbe);
      return context;
    },
    async close() {
      await browser.close();
      await site.close();
      await service.close();
      rmSync(dist, { recursive: true, force: true });
    },
  };
}

/** Opens the front end and signs in as `account`; resolves once the workspace shows. */
export async function signInToWorkspace(page: Page, account: DemoAccount) {
  await page.goto('/');
  await submitSignIn(page, account);
  await workspace(page).waitFor();
}
