// Benchmark of the offline replays: local work per entry while the page replays a queue of
// sales or of changes to the stand-in service, in Debian's chromium and, in the same run, in the
// product's own engine: the real window of the host.
//
//   npx tsx bench/replay-bench.ts [sales counts] [change counts] [rounds]
//   npx tsx bench/replay-bench.ts 100,1000 100,1000,2000 3      (the default)
//   scripts/with-keyring --display scripts/with-webdriver npx tsx bench/replay-bench.ts … \
//       --window=<build>/src/norvane-automation --port=<port its front end was built for> \
//       [--window=<another build's norvane-automation> …] [--window-only]
//
// Several --window options compare builds (a change against the code before it) in one run: the
// rounds of each count go to every engine in turn, so that all see the same machine state.
// --window-only leaves chromium out.
// Builds the front end into a temporary folder pointed at the stand-in (on a free port, or on
// --port for the window) and, for each count, in a fresh chromium context (in the window: a
// fresh start of the host): stores that many queued sales (or stock adjustments)
// in local storage as the queue keeps them, signs in as the demo owner (the first replay at
// sign-in is stopped by a 503 answer, so that the measured replay runs alone), then
// starts the replay with the web view's online event and waits for the status bar to read
// "0 Pending Syncs". Local work is the wall time from the event to that frame less the time in
// which at least one request was waiting for the service; it is all on the page's one thread.
// In the window, the web process's CPU time over the same stretch is given per entry too: the
// work itself, which the machine's load moves much less than the wall clock.
// Each count runs `rounds` times; the run with the median local work is shown.
// A script, not a test: it prints figures and asserts nothing.

import { ServiceControl } from '../e2e/service/control-client';

import { signInToWorkspace, startBenchSite, type BenchSite } from './bench-site';
import { openBenchWindow, signInWithProbe, webkitGtkVersion } from './bench-window';
import { seedBenchItem, storedChanges, storedSales, type StoredQueue } from './replay-fixtures';
import { cpuSince, webProcessClock, type WebProcessClock } from './web-process-clock';

const args = process.argv.slice(2);
const positional = args.filter((arg) => !arg.startsWith('--'));
const option = (name: string) =>
  args.find((arg) => arg.startsWith(`--${name}=`))?.slice(name.length + 3);
const counts = (arg: string | undefined, fallback: number[]) =>
  arg ? arg.split(',').map(Number) : fallback;
const salesCounts = counts(positional[0], [100, 1_000]);
const changeCounts = counts(positional[1], [100, 1_000, 2_000]);
const rounds = Number(positional[2] ?? 3);
const windowBinaries = args
  .filter((arg) => arg.startsWith('--window='))
  .map((arg) => arg.slice('--window='.length));
const windowOnly = windowBinaries.length > 0 && args.includes('--window-only');
const servicePort = Number(option('port') ?? 0);

type Kind = 'sales' | 'changes';

interface Interval {
  start: number;
  end: number;
}

/** The length of time covered by at least one of the intervals. */
function covered(intervals: Interval[]): number {
  const sorted = [...intervals].sort((a, b) => a.start - b.start);
  let total = 0;
  let to = -Infinity;
  for (const { start, end } of sorted) {
    total += Math.max(0, end - Math.max(start, to));
    to = Math.max(to, end);
  }
  return total;
}

interface Figure {
  kind: Kind;
  count: number;
  wall: number;
  service: number;
  posted: number;
  /** The web process's main-thread CPU time over the stretch (the window only). */
  cpuMs?: number;
}

/** A signed-in page of one engine whose offline queue held `queue` when it started. */
interface ReplayPage {
  /** Runs a script body in the page (its arguments as `arguments`) and answers its value. */
  run<T>(body: string, ...args: unknown[]): Promise<T>;
  close(): Promise<void>;
  /** The web process's CPU clock, where the engine's process can be found. */
  clock?: WebProcessClock | null;
}

interface Engine {
  name: string;
  open(queue: StoredQueue): Promise<ReplayPage>;
}

function chromiumEngine(site: BenchSite): Engine {
  return {
    name: `chromium ${site.browser.version()}`,
    async open(queue) {
      const context = await site.newContext();
      await context.addInitScript(({ key, text }) => {
        if (sessionStorage.getItem('bench-seeded')) return;
        sessionStorage.setItem('bench-seeded', '1');
        localStorage.setItem(key, text);
      }, queue);
      const page = await context.newPage();
      await signInToWorkspace(page, site.service.state.settings.demo.owner);
      return {
        run: (body, ...args) =>
          page.evaluate(({ body, args }) => new Function(body)(...args), { body, args }),
        close: () => context.close(),
      } as ReplayPage;
    },
  };
}

function windowEngine(site: BenchSite, binary: string): Engine {
  return {
    name:
      windowBinaries.length > 1
        ? `the window (WebKitGTK ${webkitGtkVersion()}, ${binary})`
        : `the window (WebKitGTK ${webkitGtkVersion()})`,
    async open(queue) {
      const app = await openBenchWindow(binary);
      // Left in storage as a restart finds it, at the sign-in card.
      await app.execute('localStorage.setItem(arguments[0], arguments[1])', queue.key, queue.text);
      await app.navigate(await app.url());
      await signInWithProbe(app, site.service.state.settings.demo.owner);
      return {
        run: (body, ...args) => app.execute(body, ...args),
        close: () => app.close(),
        clock: webProcessClock(binary),
      };
    },
  };
}

const pause = (ms: number) => new Promise((resolve) => setTimeout(resolve, ms));

async function until<T>(page: ReplayPage, body: string, ...args: unknown[]): Promise<T> {
  for (;;) {
    const value = await page.run<T | null>(body, ...args);
    if (value !== null) return value;
    await pause(100);
  }
}

/** Sends the online event and leaves in `window.__benchReplay`, once the status bar reads
 * "0 Pending Syncs", the wall time and the requests' intervals from the event on. */
const replayOnline = `
  window.__benchReplay = null;
  window.__benchRequests = [];
  const bar = document.querySelector('.status-bar');
  const start = performance.now();
  const observer = new MutationObserver(() => {
    const counter = bar.querySelector('.status-bar-right .status-item');
    if (counter?.textContent !== '0 Pending Syncs') return;
    observer.disconnect();
    requestAnimationFrame(() => {
      const end = performance.now();
      window.__benchReplay = {
        wall: end - start,
        intervals: window.__benchRequests
          .filter((r) => r.start >= start)
          .map((r) => ({ start: r.start, end: Math.min(r.end, end) })),
      };
    });
  });
  observer.observe(bar, { childList: true, subtree: true, characterData: true });
  window.dispatchEvent(new Event('online'));`;

async function measure(
  site: BenchSite,
  engine: Engine,
  kind: Kind,
  count: number,
): Promise<Figure> {
  const { service } = site;
  const control = new ServiceControl(service.controlUrl);
  await control.reset();
  const item = seedBenchItem(service);
  const queue = kind === 'sales' ? storedSales(count, item, 'Replay ') : storedChanges(count, item);
  const replayPath = kind === 'sales' ? '/sales' : `/inventory/${item.itemId}/adjust-stock`;
  // The replay that signing in starts stops at its first entry.
  await control.fail({ status: 503, method: 'POST', path: replayPath, count: 1 });

  const page = await engine.open(queue);
  try {
    await until(
      page,
      'return document.body.innerText.includes(arguments[0]) || null',
      `${count} Pending Syncs`,
    );
    // The sign-in traffic (downloads, profile, the cut-off replay) settles first.
    for (let i = 0; i < 50; i += 1) {
      const refused = await control.requests({ method: 'POST', path: `/api/v1${replayPath}` });
      if (refused.length > 0) break;
      await pause(100);
    }
    await pause(800);
    const before = (await control.requests({ method: 'POST', path: `/api/v1${replayPath}` }))
      .length;
    const cpuBefore = page.clock?.read();
    await page.run(replayOnline);
    const { wall, intervals } = await until<{ wall: number; intervals: Interval[] }>(
      page,
      'return window.__benchReplay',
    );
    const cpu = cpuBefore && page.clock ? cpuSince(cpuBefore, page.clock.read()) : undefined;
    const after = (await control.requests({ method: 'POST', path: `/api/v1${replayPath}` })).length;
    return {
      kind,
      count,
      wall,
      service: covered(intervals),
      posted: after - before,
      cpuMs: cpu?.mainMs,
    };
  } finally {
    await page.close();
  }
}

function reportFigures(engine: string, figures: Figure[]) {
  console.log(`\nReplay to the stand-in, ${engine}, median of ${rounds} runs each`);
  console.log(
    '  queue      entries   posted   wall (ms)   service (ms)   local (ms)   local per entry (ms)' +
      '   CPU per entry (ms)',
  );
  const perEntry = (f: Figure) => (f.wall - f.service) / f.count;
  for (const f of figures) {
    const cpu = f.cpuMs === undefined ? '—' : (f.cpuMs / f.count).toFixed(3);
    console.log(
      `  ${f.kind.padEnd(8)}${String(f.count).padStart(9)}${String(f.posted).padStart(9)}` +
        `${f.wall.toFixed(0).padStart(12)}${f.service.toFixed(0).padStart(15)}` +
        `${(f.wall - f.service).toFixed(0).padStart(13)}${perEntry(f).toFixed(3).padStart(23)}` +
        cpu.padStart(21),
    );
  }
  for (const kind of ['sales', 'changes'] as const) {
    const runs = figures.filter((f) => f.kind === kind);
    const base = runs[0];
    for (const f of runs.slice(1)) {
      if (!base) continue;
      console.log(
        `  ${kind}: per entry at ${f.count} / at ${base.count} = ${(perEntry(f) / perEntry(base)).toFixed(2)}`,
      );
    }
  }
}

async function main() {
  const site = await startBenchSite({ servicePort });
  try {
    const engines = [
      ...(windowOnly ? [] : [chromiumEngine(site)]),
      ...windowBinaries.map((binary) => windowEngine(site, binary)),
    ];
    const runs: [Kind, number][] = [
      ...salesCounts.map((count): [Kind, number] => ['sales', count]),
      ...changeCounts.map((count): [Kind, number] => ['changes', count]),
    ];
    const figures = engines.map((): Figure[] => []);
    for (const [kind, count] of runs) {
      const samples = engines.map((): Figure[] => []);
      for (let round = 0; round < rounds; round += 1) {
        for (const [at, engine] of engines.entries()) {
          samples[at]?.push(await measure(site, engine, kind, count));
        }
      }
      for (const [at, taken] of samples.entries()) {
        taken.sort((a, b) => a.wall - a.service - (b.wall - b.service));
        const median = taken[Math.floor(taken.length / 2)];
        if (median) figures[at]?.push(median);
      }
    }
    for (const [at, engine] of engines.entries()) reportFigures(engine.name, figures[at] ?? []);
  } finally {
    await site.close();
  }
}

await main();
