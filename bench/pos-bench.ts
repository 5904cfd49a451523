// Benchmark of the counter screen with 5,000 stock items in the stand-in service.
//
//   npx tsx bench/pos-bench.ts [rounds] [--profile=<dir>]
//
// Builds the front end into a temporary folder pointed at a stand-in on a free port, signs in
// as the demo owner in Debian's chromium and measures, inside the page:
//   - search: from the keystroke in "Search products…" to the frame that shows the answer;
//   - checkout: from the click on "CHECKOUT & PRINT" to the frame that shows the receipt.
// Each figure is also given less the service's round trip (each request from its call until its
// answer has arrived, preflight included) and, for the search, less the grid's deliberate 300 ms
// wait, which leaves the front end's own share. A script, not a test: it prints figures and
// asserts nothing.
//
// With --profile the front end is built unminified (readable function names) and each stretch
// is recorded: a CPU profile and a timeline trace per stretch are written to <dir> and summed up
// on the console (see page-profile.ts). The figures of such a run carry the recording's cost.

import { mkdirSync } from 'node:fs';

import type { Page } from '@playwright/test';

import type { RunningService } from '../e2e/service/service';

import { signInToWorkspace, startBenchSite } from './bench-site';
import { startPageProfile } from './page-profile';
import type { RequestTiming } from './request-probe';

const itemCount = 5_000;
const args = process.argv.slice(2);
const rounds = Number(args.find((arg) => /^\d+$/.test(arg)) ?? 20);
const profileDir = args.find((arg) => arg.startsWith('--profile='))?.slice('--profile='.length);
const gridDelayMs = 300;

interface Sample {
  total: number;
  service: number;
}

function seedItems(service: RunningService, branchId: string) {
  const db = service.state.db;
  const template = db.items.all().find((item) => item.branchId === branchId);
  if (!template) throw new Error('the demo shop has no stock in the owner’s branch');
  const now = new Date().toISOString();
  for (let n = 1; n <= itemCount; n += 1) {
    db.items.insert({
      ...template,
      _id: db.ids.next(),
      name: `Bench Item ${String(n).padStart(4, '0')}`,
      barcode: null,
      barcodeSource: null,
      quantityInCarton: 1_000,
      quantityInPiece: 1_000,
      totalQuantity: 1_000 + 1_000 * (template.itemsPerCarton || 1),
      sellingPricePerCarton: 12_000 + n,
      sellingPricePerPiece: 250 + (n % 97),
      createdAt: now,
      updatedAt: now,
    });
  }
}

async function openCounter(page: Page) {
  await page.getByRole('button', { name: '+ Sale' }).click();
  await page.locator('.pos-product-card').first().waitFor();
}

async function takeRequests(page: Page): Promise<RequestTiming[]> {
  return page.evaluate(() => {
    const w = window as unknown as { __benchRequests: RequestTiming[] };
    const taken = w.__benchRequests;
    w.__benchRequests = [];
    return taken;
  });
}

/** Resolves with the time of the first frame whose grid starts with `firstName`. */
function armGridWatch(page: Page, firstName: string, count: number) {
  return page.evaluate(
    ({ firstName, count }) =>
      new Promise<{ keyAt: number; shownAt: number }>((done) => {
        const grid = document.querySelector('.pos-products') as HTMLElement;
        const field = document.querySelector('input[aria-label="Search products"]') as HTMLElement;
        let keyAt = 0;
        field.addEventListener('keydown', () => (keyAt = performance.now()), {
          once: true,
          capture: true,
        });
        const shows = () =>
          keyAt > 0 &&
          grid.getAttribute('aria-busy') === 'false' &&
          grid.querySelectorAll('.pos-product-card').length === count &&
          grid.querySelector('.pos-product-name')?.textContent === firstName;
        const observer = new MutationObserver(() => {
          if (!shows()) return;
          observer.disconnect();
          requestAnimationFrame(() => done({ keyAt, shownAt: performance.now() }));
        });
        observer.observe(grid, { childList: true, subtree: true, attributes: true });
      }),
    { firstName, count },
  );
}

function armReceiptWatch(page: Page) {
  return page.evaluate(
    () =>
      new Promise<{ clickAt: number; shownAt: number }>((done) => {
        const button = document.querySelector('.pos-checkout-btn') as HTMLElement;
        let clickAt = 0;
        button.addEventListener('click', () => (clickAt = performance.now()), {
          once: true,
          capture: true,
        });
        const observer = new MutationObserver(() => {
          if (!document.querySelector('.receipt-modal-content')) return;
          observer.disconnect();
          requestAnimationFrame(() => done({ clickAt, shownAt: performance.now() }));
        });
        observer.observe(document.body, { childList: true, subtree: true });
      }),
  );
}

function serviceTime(
  requests: RequestTiming[],
  from: number,
  match: (r: RequestTiming) => boolean,
) {
  const wanted = requests.filter((r) => r.start >= from && match(r));
  return wanted.reduce((sum, r) => sum + (r.end - r.start), 0);
}

function stats(values: number[]) {
  const sorted = [...values].sort((a, b) => a - b);
  const at = (q: number) => sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))] ?? 0;
  return { median: at(0.5), p95: at(0.95), min: sorted[0] ?? 0, max: sorted.at(-1) ?? 0 };
}

function report(title: string, rows: [string, number[]][]) {
  console.log(`\n${title}`);
  console.log('  figure (ms)                     median      p95      min      max');
  for (const [label, values] of rows) {
    const s = stats(values);
    const cell = (v: number) => v.toFixed(1).padStart(9);
    console.log(`  ${label.padEnd(30)}${cell(s.median)}${cell(s.p95)}${cell(s.min)}${cell(s.max)}`);
  }
}

async function main() {
  if (profileDir) mkdirSync(profileDir, { recursive: true });
  const site = await startBenchSite({ minify: !profileDir });
  const { service, browser } = site;
  const { owner } = service.state.settings.demo;
  const ownerRecord = service.state.db.users.all().find((user) => user.email === owner.email);
  const branch = service.state.db.branches
    .all()
    .find((entry) => entry.businessId === ownerRecord?.businessId);
  if (!branch) throw new Error('the demo owner has no branch');
  seedItems(service, branch._id);

  try {
    const page = await (await site.newContext()).newPage();
    await signInToWorkspace(page, owner);
    await openCounter(page);

    // What the grid must show for each query, asked of the service outside the measurement.
    const login = (await (
      await fetch(`${service.apiUrl}/auth/login`, {
        method: 'POST',
        headers: { 'content-type': 'application/json' },
        body: JSON.stringify(owner),
      })
    ).json()) as { data?: { accessToken: string }; accessToken?: string };
    const token = login.data?.accessToken ?? login.accessToken ?? '';
    const expected = async (search: string) => {
      const query = new URLSearchParams({ branchId: branch._id, search, limit: '60' });
      const body = (await (
        await fetch(`${service.apiUrl}/inventory?${query}`, {
          headers: { authorization: `Bearer ${token}` },
        })
      ).json()) as { data: { name: string }[] };
      return { first: body.data[0]?.name ?? '', count: body.data.length };
    };

    const search = page.getByRole('searchbox', { name: 'Search products' });
    const searchSamples: Sample[] = [];
    const searchProfile = profileDir ? await startPageProfile(browser, page) : null;
    for (let round = 0; round < rounds + 2; round += 1) {
      const prefix = `Bench Item ${round % 5}`;
      const key = String((round * 3) % 10);
      const answer = await expected(prefix + key);
      await search.fill(prefix);
      await page.waitForTimeout(gridDelayMs + 400);
      await takeRequests(page);
      const watch = armGridWatch(page, answer.first, answer.count);
      await search.press(key);
      const { keyAt, shownAt } = await watch;
      const requests = await takeRequests(page);
      const wanted = encodeURIComponent(prefix + key).replace(/%20/g, '+');
      const service = serviceTime(
        requests,
        keyAt,
        (r) => r.method === 'GET' && r.url.includes('/inventory') && r.url.includes(wanted),
      );
      if (round >= 2) searchSamples.push({ total: shownAt - keyAt, service });
    }
    if (profileDir) await searchProfile?.stop(profileDir, 'search');

    await search.fill('Bench Item 00');
    await page.waitForTimeout(gridDelayMs + 400);
    const checkoutSamples: Sample[] = [];
    const checkoutProfile = profileDir ? await startPageProfile(browser, page) : null;
    for (let round = 0; round < rounds + 2; round += 1) {
      const card = page.locator('.pos-product-card').nth(round % 10);
      await card.getByRole('button', { name: /^Piece:/ }).click();
      await card.getByRole('button', { name: /^Carton:/ }).click();
      await takeRequests(page);
      const watch = armReceiptWatch(page);
      await page.getByRole('button', { name: 'CHECKOUT & PRINT' }).click();
      const { clickAt, shownAt } = await watch;
      await page
        .getByRole('dialog', { name: 'Receipt' })
        .getByRole('button', { name: 'Close' })
        .click();
      const requests = await takeRequests(page);
      const service = serviceTime(
        requests,
        clickAt,
        (r) => r.method === 'POST' && r.url.endsWith('/sales') && r.end <= shownAt,
      );
      if (round >= 2) checkoutSamples.push({ total: shownAt - clickAt, service });
    }
    if (profileDir) await checkoutProfile?.stop(profileDir, 'checkout');

    console.log(
      `Counter with ${itemCount.toLocaleString('en')} bench items (+ demo stock), ${rounds} rounds each, chromium ${browser.version()}`,
    );
    report('Keystroke in search → grid shows the answer', [
      ['total', searchSamples.map((s) => s.total)],
      ['service round trip', searchSamples.map((s) => s.service)],
      ['less service', searchSamples.map((s) => s.total - s.service)],
      [
        `less service and ${gridDelayMs} ms wait`,
        searchSamples.map((s) => s.total - s.service - gridDelayMs),
      ],
    ]);
    report('Checkout click → receipt shows', [
      ['total', checkoutSamples.map((s) => s.total)],
      ['service round trip', checkoutSamples.map((s) => s.service)],
      ['less service', checkoutSamples.map((s) => s.total - s.service)],
    ]);
  } finally {
    await site.close();
  }
}

await main();
