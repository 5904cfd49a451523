// Benchmark of the counter screen with 5,000 stock items in the stand-in service, in Debian's
// chromium and, in the same run, in the product's own engine: the real window of the host.
//
//   npx tsx bench/pos-bench.ts [rounds] [--profile=<dir>]
//   scripts/with-keyring --display scripts/with-webdriver npx tsx bench/pos-bench.ts [rounds] \
//       --window=<build>/src/norvane-automation --port=<port its front end was built for>
//
// Builds the front end into a temporary folder pointed at the stand-in (on a free port, or on
// --port for the window), signs in as the demo owner and measures, inside the page:
//   - search: from the keystroke in "Search products…" to the frame that shows the answer;
//   - checkout: from the click on "CHECKOUT & PRINT" to the frame that shows the receipt.
// Each figure is also given less the service's round trip (each request from its call until its
// answer has arrived, preflight included) and, for the search, less the grid's deliberate 300 ms
// wait, which leaves the front end's own share. The same scripts run in both engines; the window
// is driven through WebKitWebDriver, whose keystrokes and clicks are real input events. A script,
// not a test: it prints figures and asserts nothing.
//
// With --profile the front end is built unminified (readable function names) and each stretch
// is recorded in chromium: a CPU profile and a timeline trace per stretch are written to <dir>
// and summed up on the console (see page-profile.ts). The figures of such a run carry the
// recording's cost.

import { mkdirSync } from 'node:fs';

import type { Page } from '@playwright/test';

import type { AppSession } from '../e2e/desktop/webdriver';

import { signInToWorkspace, startBenchSite } from './bench-site';
import { openBenchWindow, signInWithProbe, webkitGtkVersion } from './bench-window';
import { counterItemCount, stockTheCounter } from './counter-stock';
import { startPageProfile, type PageProfile } from './page-profile';
import type { RequestTiming } from './request-probe';

const args = process.argv.slice(2);
const rounds = Number(args.find((arg) => /^\d+$/.test(arg)) ?? 20);
const option = (name: string) =>
  args.find((arg) => arg.startsWith(`--${name}=`))?.slice(name.length + 3);
const profileDir = option('profile');
const windowBinary = option('window');
const servicePort = Number(option('port') ?? 0);
const gridDelayMs = 300;
const searchField = 'input[aria-label="Search products"]';

interface Sample {
  total: number;
  service: number;
  /** The last answer arrived → the page's scripts have put the result in the document. */
  script: number;
  /** → the frame that shows it starts (requestAnimationFrame). */
  toFrame: number;
  /** → that frame is drawn: style, layout and paint. */
  draw: number;
}

/** What a watch in the page reports: the input's time, and when its result was committed to
 * the document, reached a frame and was drawn. */
interface Watched {
  inputAt: number;
  committedAt: number;
  shownAt: number;
  drawnAt: number;
}

/** What the rounds need of an engine: scripts in the page, and real input events. */
interface Counter {
  engine: string;
  /** Runs a script body in the page (its arguments as `arguments`) and answers its value. */
  run<T>(body: string, ...args: unknown[]): Promise<T>;
  /** Waits for the promise that the last armed watch left in `window.__benchWatch`. */
  watched<T>(): Promise<T>;
  fillSearch(text: string): Promise<void>;
  pressInSearch(key: string): Promise<void>;
  click(css: string): Promise<void>;
}

function chromiumCounter(page: Page, engine: string): Counter {
  return {
    engine,
    run: (body, ...args) =>
      page.evaluate(({ body, args }) => new Function(body)(...args), { body, args }),
    watched: () =>
      page.evaluate(() => (window as unknown as { __benchWatch: unknown }).__benchWatch),
    fillSearch: (text) => page.locator(searchField).fill(text),
    pressInSearch: (key) => page.locator(searchField).press(key),
    click: (css) => page.locator(css).click(),
  } as Counter;
}

function windowCounter(app: AppSession, engine: string): Counter {
  return {
    engine,
    run: (body, ...args) => app.execute(body, ...args),
    watched: () => app.executeAsync('const done = arguments[0]; window.__benchWatch.then(done);'),
    fillSearch: async (text) => {
      const field = await app.findElement(searchField);
      await app.clear(field);
      await app.type(field, text);
    },
    pressInSearch: async (key) => app.type(await app.findElement(searchField), key),
    click: async (css) => app.click(await app.findElement(css)),
  };
}

const takeRequests = `
  const taken = window.__benchRequests;
  window.__benchRequests = [];
  return taken;`;

/** Reports a watched change: committed now, then the next frame's start and its end (a task
 * queued from the frame's callback runs once the frame has been drawn). */
const frameReporter = `
  window.__benchFrame = (inputAt, done) => {
    const committedAt = performance.now();
    requestAnimationFrame(() => {
      const shownAt = performance.now();
      setTimeout(() => done({ inputAt, committedAt, shownAt, drawnAt: performance.now() }), 0);
    });
  };`;

/** Arms `window.__benchWatch`: the time of the keystroke and of the first frame whose grid starts
 * with `arguments[0]` and holds `arguments[1]` cards. */
const armGridWatch = `
  const [firstName, count, fieldCss] = arguments;
  window.__benchWatch = new Promise((done) => {
    const grid = document.querySelector('.pos-products');
    const field = document.querySelector(fieldCss);
    let inputAt = 0;
    field.addEventListener('keydown', () => (inputAt = performance.now()), {
      once: true,
      capture: true,
    });
    const shows = () =>
      inputAt > 0 &&
      grid.getAttribute('aria-busy') === 'false' &&
      grid.querySelectorAll('.pos-product-card').length === count &&
      grid.querySelector('.pos-product-name')?.textContent === firstName;
    const observer = new MutationObserver(() => {
      if (!shows()) return;
      observer.disconnect();
      window.__benchFrame(inputAt, done);
    });
    observer.observe(grid, { childList: true, subtree: true, attributes: true });
  });`;

/** Arms `window.__benchWatch`: the time of the checkout click and of the receipt's first frame. */
const armReceiptWatch = `
  window.__benchWatch = new Promise((done) => {
    const button = document.querySelector('.pos-checkout-btn');
    let inputAt = 0;
    button.addEventListener('click', () => (inputAt = performance.now()), {
      once: true,
      capture: true,
    });
    const observer = new MutationObserver(() => {
      if (!document.querySelector('.receipt-modal-content')) return;
      observer.disconnect();
      window.__benchFrame(inputAt, done);
    });
    observer.observe(document.body, { childList: true, subtree: true });
  });`;

const openCounter = `
  [...document.querySelectorAll('button')].find((b) => b.textContent.trim() === '+ Sale').click();`;

const pressButton = `document.querySelector(arguments[0]).click();`;

const counterShown = `return document.querySelector('.pos-product-card') !== null;`;

function sampleOf(
  watched: Watched,
  requests: RequestTiming[],
  match: (r: RequestTiming) => boolean,
): Sample {
  const wanted = requests.filter((r) => r.start >= watched.inputAt && match(r));
  const answeredAt = Math.max(watched.inputAt, ...wanted.map((r) => r.end));
  return {
    total: watched.shownAt - watched.inputAt,
    service: wanted.reduce((sum, r) => sum + (r.end - r.start), 0),
    script: watched.committedAt - answeredAt,
    toFrame: watched.shownAt - watched.committedAt,
    draw: watched.drawnAt - watched.shownAt,
  };
}

function stats(values: number[]) {
  const sorted = [...values].sort((a, b) => a - b);
  const at = (q: number) => sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))] ?? 0;
  return { median: at(0.5), p95: at(0.95), min: sorted[0] ?? 0, max: sorted.at(-1) ?? 0 };
}

function report(title: string, rows: [string, number[]][]) {
  console.log(`\n${title}`);
  console.log(`  ${'figure (ms)'.padEnd(36)}   median      p95      min      max`);
  for (const [label, values] of rows) {
    const s = stats(values);
    const cell = (v: number) => v.toFixed(1).padStart(9);
    console.log(`  ${label.padEnd(36)}${cell(s.median)}${cell(s.p95)}${cell(s.min)}${cell(s.max)}`);
  }
}

type Expected = (search: string) => Promise<{ first: string; count: number }>;

const pause = (ms: number) => new Promise((resolve) => setTimeout(resolve, ms));

async function until(counter: Counter, body: string) {
  while (!(await counter.run<boolean>(body))) await pause(100);
}

interface Figures {
  engine: string;
  search: Sample[];
  checkout: Sample[];
}

/** The rounds of both stretches in one engine, on a signed-in workspace. */
async function measureCounter(
  counter: Counter,
  expected: Expected,
  profile?: () => Promise<PageProfile>,
): Promise<Figures> {
  await counter.run(openCounter);
  await until(counter, counterShown);
  await counter.run(frameReporter);

  const searchSamples: Sample[] = [];
  const searchProfile = await profile?.();
  for (let round = 0; round < rounds + 2; round += 1) {
    const prefix = `Bench Item ${round % 5}`;
    const key = String((round * 3) % 10);
    const answer = await expected(prefix + key);
    await counter.fillSearch(prefix);
    await pause(gridDelayMs + 400);
    await counter.run(takeRequests);
    await counter.run(armGridWatch, answer.first, answer.count, searchField);
    await counter.pressInSearch(key);
    const watched = await counter.watched<Watched>();
    const requests = await counter.run<RequestTiming[]>(takeRequests);
    const wanted = encodeURIComponent(prefix + key).replace(/%20/g, '+');
    const sample = sampleOf(
      watched,
      requests,
      (r) => r.method === 'GET' && r.url.includes('/inventory') && r.url.includes(wanted),
    );
    if (round >= 2) searchSamples.push(sample);
  }
  if (profileDir) await searchProfile?.stop(profileDir, 'search');

  await counter.fillSearch('Bench Item 00');
  await pause(gridDelayMs + 400);
  const checkoutSamples: Sample[] = [];
  const checkoutProfile = await profile?.();
  for (let round = 0; round < rounds + 2; round += 1) {
    const card = `.pos-product-card:nth-child(${(round % 10) + 1})`;
    // Filling the cart is not measured: pressed from the page, wherever the card lies.
    await counter.run(pressButton, `${card} .pos-unit-btn:last-child`); // the piece
    await counter.run(pressButton, `${card} .pos-unit-btn:first-of-type`); // the carton
    await counter.run(takeRequests);
    await counter.run(armReceiptWatch);
    await counter.click('.pos-checkout-btn');
    const watched = await counter.watched<Watched>();
    await counter.run(pressButton, '.receipt-modal-content > .no-print > button:first-child'); // "Close"
    const requests = await counter.run<RequestTiming[]>(takeRequests);
    const sample = sampleOf(
      watched,
      requests,
      (r) => r.method === 'POST' && r.url.endsWith('/sales') && r.end <= watched.shownAt,
    );
    if (round >= 2) checkoutSamples.push(sample);
  }
  if (profileDir) await checkoutProfile?.stop(profileDir, 'checkout');
  return { engine: counter.engine, search: searchSamples, checkout: checkoutSamples };
}

function reportFigures({ engine, search, checkout }: Figures) {
  console.log(`\n${engine}`);
  report('Keystroke in search → grid shows the answer', [
    ['total', search.map((s) => s.total)],
    ['service round trip', search.map((s) => s.service)],
    ['less service', search.map((s) => s.total - s.service)],
    [
      `less service and ${gridDelayMs} ms wait`,
      search.map((s) => s.total - s.service - gridDelayMs),
    ],
    ['answer → grid in the document', search.map((s) => s.script)],
    ['→ the next frame starts', search.map((s) => s.toFrame)],
    ['→ that frame drawn (not in the total)', search.map((s) => s.draw)],
  ]);
  report('Checkout click → receipt shows', [
    ['total', checkout.map((s) => s.total)],
    ['service round trip', checkout.map((s) => s.service)],
    ['less service', checkout.map((s) => s.total - s.service)],
    ['answer → receipt in the document', checkout.map((s) => s.script)],
    ['→ the next frame starts', checkout.map((s) => s.toFrame)],
    ['→ that frame drawn (not in the total)', checkout.map((s) => s.draw)],
  ]);
}

async function main() {
  if (profileDir) mkdirSync(profileDir, { recursive: true });
  const site = await startBenchSite({ minify: !profileDir, servicePort });
  const { service, browser } = site;
  const { owner } = service.state.settings.demo;
  const { branchId } = stockTheCounter(service);

  try {
    // What the grid must show for each query, asked of the service outside the measurement.
    const login = (await (
      await fetch(`${service.apiUrl}/auth/login`, {
        method: 'POST',
        headers: { 'content-type': 'application/json' },
        body: JSON.stringify(owner),
      })
    ).json()) as { data?: { accessToken: string }; accessToken?: string };
    const token = login.data?.accessToken ?? login.accessToken ?? '';
    const expected: Expected = async (search) => {
      const query = new URLSearchParams({ branchId, search, limit: '60' });
      const body = (await (
        await fetch(`${service.apiUrl}/inventory?${query}`, {
          headers: { authorization: `Bearer ${token}` },
        })
      ).json()) as { data: { name: string }[] };
      return { first: body.data[0]?.name ?? '', count: body.data.length };
    };

    const figures: Figures[] = [];
    const page = await (await site.newContext()).newPage();
    await signInToWorkspace(page, owner);
    figures.push(
      await measureCounter(
        chromiumCounter(page, `chromium ${browser.version()}`),
        expected,
        profileDir ? () => startPageProfile(browser, page) : undefined,
      ),
    );
    await page.context().close();

    if (windowBinary) {
      const app = await openBenchWindow(windowBinary);
      try {
        await signInWithProbe(app, owner);
        const engine = `the window (WebKitGTK ${webkitGtkVersion()})`;
        figures.push(await measureCounter(windowCounter(app, engine), expected));
      } finally {
        await app.close();
      }
    }

    console.log(
      `Counter with ${counterItemCount.toLocaleString('en')} bench items (+ demo stock), ${rounds} rounds each`,
    );
    for (const figure of figures) reportFigures(figure);
  } finally {
    await site.close();
  }
}

await main();
