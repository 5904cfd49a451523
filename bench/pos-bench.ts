// Benchmark of the counter screen with 5,000 stock items in the stand-in service, in Debian's
// chromium and, in the same run, in the product's own engine: the real window of the host.
//
//   npx tsx bench/pos-bench.ts [rounds] [--profile=<dir>]
//   scripts/with-keyring --display scripts/with-webdriver npx tsx bench/pos-bench.ts [rounds] \
//       --window=<build>/src/norvane-automation --port=<port its front end was built for> \
//       [--window-only] [--ab-style=<css>]
//
// Builds the front end into a temporary folder pointed at the stand-in (on a free port, or on
// --port for the window), signs in as the demo owner and measures, inside the page:
//   - search: from the keystroke in "Search products…" to the frame that shows the answer;
//   - checkout: from the click on "CHECKOUT & PRINT" to the frame that shows the receipt.
// Each stretch is split by the page's own clock (performance.now) into stages:
//   - input handled: the keystroke's listener → the grid's 300 ms wait starts (the engine puts
//     the letter into the field and the page takes the change; the counter stamps the change
//     and counts the wait from it, so React's render of the typed text runs inside the wait);
//   - the wait's lateness: how much later than 300 ms its timer ran (the page's thread was busy,
//     or waited for a core);
//   - → request sent: the timer (or, for the checkout, the click) → the fetch called;
//   - service: each request from its call until its answer has arrived, preflight included;
//   - answer → in the document: the page's scripts (the body read, React's render and commit);
//   - → the next frame starts (requestAnimationFrame): the engine waiting to draw;
//   - that frame's style, layout and paint, after the stretch (a task queued from the frame).
// The front end's share is input handled + → request sent + answer → in the document + → the
// next frame: the page's own code and the wait for its frame. It leaves out the service, the
// deliberate 300 ms, the timer's lateness and the time the input took to reach the page
// (event.timeStamp → the listener, reported on its own: WebDriver's and the engine's delivery).
// In the window the web process's CPU time over each stretch is given too (main thread, and all
// threads): the work itself, which the machine's load moves much less than the wall clock. The
// same scripts run in both engines; the window is driven through WebKitWebDriver, whose
// keystrokes and clicks are real input events. A script, not a test: it prints figures and
// asserts nothing.
//
// With --ab-style every other round runs with that style sheet added to the page, and each
// stretch is reported for the rounds without it (A) and with it (B) apart: a change of the
// counter's CSS compared in one run, on the same machine state.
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
import {
  cpuSince,
  webProcessClock,
  type CpuReading,
  type WebProcessClock,
} from './web-process-clock';

const args = process.argv.slice(2);
const rounds = Number(args.find((arg) => /^\d+$/.test(arg)) ?? 20);
const option = (name: string) =>
  args.find((arg) => arg.startsWith(`--${name}=`))?.slice(name.length + 3);
const profileDir = option('profile');
const windowBinary = option('window');
const servicePort = Number(option('port') ?? 0);
// While mending the window's figures, chromium's can wait.
const windowOnly = windowBinary !== undefined && args.includes('--window-only');
const abStyle = option('ab-style');
const gridDelayMs = 300;
const searchField = 'input[aria-label="Search products"]';

interface Sample {
  total: number;
  /** The input event's own time stamp → its listener ran (not the page's work). */
  delivery: number;
  /** The listener → the grid's wait starts (0 for the checkout: in `toRequest`). */
  handled: number;
  /** How much later than asked the wait's timer ran (0 for the checkout). */
  timerLate: number;
  /** The timer ran (the checkout: the click) → the request was sent. */
  toRequest: number;
  service: number;
  /** The last answer arrived → the page's scripts have put the result in the document. */
  script: number;
  /** → the frame that shows it starts (requestAnimationFrame). */
  toFrame: number;
  /** → that frame is drawn: style, layout and paint. */
  draw: number;
  /** The web process's CPU time over the stretch (the window only). */
  cpu?: CpuReading;
  /** With --ab-style: whether the round ran with the style sheet added. */
  withAbStyle?: boolean;
}

/** What a watch in the page reports: the input's time (and its event's time stamp), and when
 * its result was committed to the document, reached a frame and was drawn. */
interface Watched {
  inputAt: number;
  inputStamp: number;
  committedAt: number;
  shownAt: number;
  drawnAt: number;
}

/** A timer of the page's: when it was set, for how long, and when it ran. */
interface TimerTiming {
  delay: number;
  setAt: number;
  firedAt: number;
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
  /** The web process's CPU clock, where the engine's process can be found. */
  clock?: WebProcessClock | null;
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

function windowCounter(app: AppSession, engine: string, clock: WebProcessClock | null): Counter {
  return {
    engine,
    clock,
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

/** Records, in `window.__benchTimers`, each timer of the grid's wait: set, and run. */
const timerProbe = `
  if (!window.__benchTimers) {
    window.__benchTimers = [];
    const set = window.setTimeout;
    window.setTimeout = function (run, delay, ...rest) {
      // The grid's wait: 300 ms less whatever of it has passed since the change it waits on.
      if (delay > ${gridDelayMs / 2} && delay <= ${gridDelayMs} && typeof run === 'function') {
        const timing = { delay, setAt: performance.now(), firedAt: 0 };
        window.__benchTimers.push(timing);
        return set.call(this, (...args) => {
          timing.firedAt = performance.now();
          run(...args);
        }, delay, ...rest);
      }
      return set.call(this, run, delay, ...rest);
    };
  }`;

const takeTimers = `
  const taken = window.__benchTimers.filter((t) => t.firedAt > 0);
  window.__benchTimers = [];
  return taken;`;

/** Reports a watched change: committed now, then the next frame's start and its end (a task
 * queued from the frame's callback runs once the frame has been drawn). */
const frameReporter = `
  window.__benchFrame = (input, done) => {
    const committedAt = performance.now();
    requestAnimationFrame(() => {
      const shownAt = performance.now();
      setTimeout(() => done({ ...input, committedAt, shownAt, drawnAt: performance.now() }), 0);
    });
  };`;

/** Arms `window.__benchWatch`: the time of the keystroke and of the first frame whose grid starts
 * with `arguments[0]` and holds `arguments[1]` cards. */
const armGridWatch = `
  const [firstName, count, fieldCss] = arguments;
  window.__benchWatch = new Promise((done) => {
    const grid = document.querySelector('.pos-products');
    const field = document.querySelector(fieldCss);
    let input = null;
    field.addEventListener(
      'keydown',
      (event) => (input = { inputAt: performance.now(), inputStamp: event.timeStamp }),
      { once: true, capture: true },
    );
    const shows = () =>
      input !== null &&
      grid.getAttribute('aria-busy') === 'false' &&
      grid.querySelectorAll('.pos-product-card').length === count &&
      grid.querySelector('.pos-product-name')?.textContent === firstName;
    const observer = new MutationObserver(() => {
      if (!shows()) return;
      observer.disconnect();
      window.__benchFrame(input, done);
    });
    observer.observe(grid, { childList: true, subtree: true, attributes: true });
  });`;

/** Arms `window.__benchWatch`: the time of the checkout click and of the receipt's first frame. */
const armReceiptWatch = `
  window.__benchWatch = new Promise((done) => {
    const button = document.querySelector('.pos-checkout-btn');
    let input = null;
    button.addEventListener(
      'click',
      (event) => (input = { inputAt: performance.now(), inputStamp: event.timeStamp }),
      { once: true, capture: true },
    );
    const observer = new MutationObserver(() => {
      if (!input || !document.querySelector('.receipt-modal-content')) return;
      observer.disconnect();
      window.__benchFrame(input, done);
    });
    observer.observe(document.body, { childList: true, subtree: true });
  });`;

const openCounter = `
  [...document.querySelectorAll('button')].find((b) => b.textContent.trim() === '+ Sale').click();`;

const pressButton = `document.querySelector(arguments[0]).click();`;

/** Adds (`arguments[0]` a style sheet's text) or takes out (null) the B rounds' style sheet. */
const setAbStyle = `
  let sheet = document.getElementById('bench-ab-style');
  if (arguments[0] === null) return void sheet?.remove();
  if (!sheet) {
    sheet = document.createElement('style');
    sheet.id = 'bench-ab-style';
    document.head.append(sheet);
  }
  sheet.textContent = arguments[0];`;

const counterShown = `return document.querySelector('.pos-product-card') !== null;`;

function sampleOf(
  watched: Watched,
  requests: RequestTiming[],
  match: (r: RequestTiming) => boolean,
  timers: TimerTiming[] = [],
  cpu?: CpuReading,
): Sample {
  const wanted = requests.filter((r) => r.start >= watched.inputAt && match(r));
  const sentAt = Math.min(...wanted.map((r) => r.start));
  const answeredAt = Math.max(watched.inputAt, ...wanted.map((r) => r.end));
  // The wait that sent the request: the last one the input armed that ran before it.
  const timer = timers
    .filter((t) => t.setAt >= watched.inputAt && t.firedAt <= sentAt)
    .sort((a, b) => a.firedAt - b.firedAt)
    .at(-1);
  return {
    total: watched.shownAt - watched.inputAt,
    delivery: watched.inputAt - watched.inputStamp,
    // Where the 300 ms began: the timer is armed with what is left of them.
    handled: timer ? timer.setAt + timer.delay - gridDelayMs - watched.inputAt : 0,
    timerLate: timer ? timer.firedAt - timer.setAt - timer.delay : 0,
    toRequest: sentAt - (timer ? timer.firedAt : watched.inputAt),
    service: wanted.reduce((sum, r) => sum + (r.end - r.start), 0),
    script: watched.committedAt - answeredAt,
    toFrame: watched.shownAt - watched.committedAt,
    draw: watched.drawnAt - watched.shownAt,
    cpu,
  };
}

/** The page's own code and the wait for its frame (see the header). */
const shareOf = (s: Sample) => s.handled + s.toRequest + s.script + s.toFrame;

function stats(values: number[]) {
  const sorted = [...values].sort((a, b) => a - b);
  const at = (q: number) => sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))] ?? 0;
  return { median: at(0.5), p95: at(0.95), min: sorted[0] ?? 0, max: sorted.at(-1) ?? 0 };
}

function report(title: string, rows: [string, number[]][]) {
  console.log(`\n${title}`);
  console.log(`  ${'figure (ms)'.padEnd(38)}   median      p95      min      max`);
  for (const [label, values] of rows) {
    const s = stats(values);
    const cell = (v: number) => v.toFixed(1).padStart(9);
    console.log(`  ${label.padEnd(38)}${cell(s.median)}${cell(s.p95)}${cell(s.min)}${cell(s.max)}`);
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

/** With --ab-style, adds the style sheet on odd rounds and takes it out on even ones; answers
 * whether this round runs with it. */
async function applyAbStyle(counter: Counter, round: number): Promise<boolean> {
  if (abStyle === undefined) return false;
  const withIt = round % 2 === 1;
  await counter.run(setAbStyle, withIt ? abStyle : null);
  return withIt;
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
  await counter.run(timerProbe);

  const searchSamples: Sample[] = [];
  const searchProfile = await profile?.();
  for (let round = 0; round < rounds + 2; round += 1) {
    const withAbStyle = await applyAbStyle(counter, round);
    const prefix = `Bench Item ${round % 5}`;
    const key = String((round * 3) % 10);
    const answer = await expected(prefix + key);
    await counter.fillSearch(prefix);
    await pause(gridDelayMs + 400);
    await counter.run(takeRequests);
    await counter.run(takeTimers);
    await counter.run(armGridWatch, answer.first, answer.count, searchField);
    const before = counter.clock?.read();
    await counter.pressInSearch(key);
    const watched = await counter.watched<Watched>();
    const cpu = before && counter.clock ? cpuSince(before, counter.clock.read()) : undefined;
    const requests = await counter.run<RequestTiming[]>(takeRequests);
    const timers = await counter.run<TimerTiming[]>(takeTimers);
    const wanted = encodeURIComponent(prefix + key).replace(/%20/g, '+');
    const sample = sampleOf(
      watched,
      requests,
      (r) => r.method === 'GET' && r.url.includes('/inventory') && r.url.includes(wanted),
      timers,
      cpu,
    );
    if (round >= 2) searchSamples.push({ ...sample, withAbStyle });
  }
  if (profileDir) await searchProfile?.stop(profileDir, 'search');

  await counter.fillSearch('Bench Item 00');
  await pause(gridDelayMs + 400);
  const checkoutSamples: Sample[] = [];
  const checkoutProfile = await profile?.();
  for (let round = 0; round < rounds + 2; round += 1) {
    const withAbStyle = await applyAbStyle(counter, round);
    const card = `.pos-product-card:nth-child(${(round % 10) + 1})`;
    // Filling the cart is not measured: pressed from the page, wherever the card lies.
    await counter.run(pressButton, `${card} .pos-unit-btn:last-child`); // the piece
    await counter.run(pressButton, `${card} .pos-unit-btn:first-of-type`); // the carton
    await counter.run(takeRequests);
    await counter.run(armReceiptWatch);
    const before = counter.clock?.read();
    await counter.click('.pos-checkout-btn');
    const watched = await counter.watched<Watched>();
    const cpu = before && counter.clock ? cpuSince(before, counter.clock.read()) : undefined;
    await counter.run(pressButton, '.receipt-modal-content > .no-print > button:first-child'); // "Close"
    const requests = await counter.run<RequestTiming[]>(takeRequests);
    const sample = sampleOf(
      watched,
      requests,
      (r) => r.method === 'POST' && r.url.endsWith('/sales') && r.end <= watched.shownAt,
      [],
      cpu,
    );
    if (round >= 2) checkoutSamples.push({ ...sample, withAbStyle });
  }
  if (profileDir) await checkoutProfile?.stop(profileDir, 'checkout');
  return { engine: counter.engine, search: searchSamples, checkout: checkoutSamples };
}

/** The web process's CPU time rows, where it was measured. */
function cpuRows(samples: Sample[]): [string, number[]][] {
  const cpu = samples.flatMap((s) => (s.cpu ? [s.cpu] : []));
  if (cpu.length === 0) return [];
  return [
    ['web process CPU, main thread', cpu.map((c) => c.mainMs)],
    ['web process CPU, all threads', cpu.map((c) => c.allMs)],
  ];
}

function reportFigures({ engine, search, checkout }: Figures) {
  console.log(`\n${engine}`);
  report('Keystroke in search → grid shows the answer', [
    ['total', search.map((s) => s.total)],
    ['service round trip', search.map((s) => s.service)],
    [
      `less service and ${gridDelayMs} ms wait`,
      search.map((s) => s.total - s.service - gridDelayMs),
    ],
    ["the front end's share", search.map(shareOf)],
    ['  input handled → wait starts', search.map((s) => s.handled)],
    ['  wait ran → request sent', search.map((s) => s.toRequest)],
    ['  answer → grid in the document', search.map((s) => s.script)],
    ['  → the next frame starts', search.map((s) => s.toFrame)],
    ['not counted: the wait ran late by', search.map((s) => s.timerLate)],
    ['not counted: input delivery', search.map((s) => s.delivery)],
    ['after the stretch: frame drawn', search.map((s) => s.draw)],
    ...cpuRows(search),
  ]);
  report('Checkout click → receipt shows', [
    ['total', checkout.map((s) => s.total)],
    ['service round trip', checkout.map((s) => s.service)],
    ["the front end's share (less service)", checkout.map(shareOf)],
    ['  click → request sent', checkout.map((s) => s.toRequest)],
    ['  answer → receipt in the document', checkout.map((s) => s.script)],
    ['  → the next frame starts', checkout.map((s) => s.toFrame)],
    ['not counted: input delivery', checkout.map((s) => s.delivery)],
    ['after the stretch: frame drawn', checkout.map((s) => s.draw)],
    ...cpuRows(checkout),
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
    if (!windowOnly) {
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
    }

    if (windowBinary) {
      const app = await openBenchWindow(windowBinary);
      try {
        await signInWithProbe(app, owner);
        const engine = `the window (WebKitGTK ${webkitGtkVersion()})`;
        const clock = webProcessClock(windowBinary);
        if (!clock) console.warn("the window's web process was not found: no CPU figures");
        figures.push(await measureCounter(windowCounter(app, engine, clock), expected));
      } finally {
        await app.close();
      }
    }

    console.log(
      `Counter with ${counterItemCount.toLocaleString('en')} bench items (+ demo stock), ${rounds} rounds each`,
    );
    for (const figure of figures) {
      if (abStyle === undefined) {
        reportFigures(figure);
        continue;
      }
      const part = (withIt: boolean, label: string): Figures => ({
        engine: `${figure.engine}, ${label}`,
        search: figure.search.filter((s) => s.withAbStyle === withIt),
        checkout: figure.checkout.filter((s) => s.withAbStyle === withIt),
      });
      reportFigures(part(false, 'A: as built'));
      reportFigures(part(true, `B: with ${abStyle}`));
    }
  } finally {
    await site.close();
  }
}

await main();
