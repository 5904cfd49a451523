// Benchmark of the offline replays: local work per entry while the page replays a queue of
// sales or of changes to the stand-in service.
//
//   npx tsx bench/replay-bench.ts [sales counts] [change counts] [rounds]
//   npx tsx bench/replay-bench.ts 100,1000 100,1000,2000 3      (the default)
//
// Builds the front end into a temporary folder pointed at a stand-in on a free port and, for
// each count, in a fresh chromium context: stores that many queued sales (or stock adjustments)
// in local storage as the queue keeps them, signs in as the demo owner (the first replay at
// sign-in is stopped by a 503 answer, so that the measured replay runs alone), then
// starts the replay with the web view's online event and waits for the status bar to read
// "0 Pending Syncs". Local work is the wall time from the event to that frame less the time in
// which at least one request was waiting for the service; it is all on the page's one thread.
// Each count runs `rounds` times; the run with the median local work is shown.
// A script, not a test: it prints figures and asserts nothing.

import { ServiceControl } from '../e2e/service/control-client';

import { signInToWorkspace, startBenchSite, type BenchSite } from './bench-site';
import { seedBenchItem, storedChanges, storedSales } from './replay-fixtures';

const counts = (arg: string | undefined, fallback: number[]) =>
  arg ? arg.split(',').map(Number) : fallback;
const salesCounts = counts(process.argv[2], [100, 1_000]);
const changeCounts = counts(process.argv[3], [100, 1_000, 2_000]);
const rounds = Number(process.argv[4] ?? 3);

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
}

async function measure(site: BenchSite, kind: Kind, count: number): Promise<Figure> {
  const { service } = site;
  const control = new ServiceControl(service.controlUrl);
  await control.reset();
  const item = seedBenchItem(service);
  const queue = kind === 'sales' ? storedSales(count, item, 'Replay ') : storedChanges(count, item);
  const replayPath = kind === 'sales' ? '/sales' : `/inventory/${item.itemId}/adjust-stock`;
  // The replay that signing in starts stops at its first entry.
  await control.fail({ status: 503, method: 'POST', path: replayPath, count: 1 });

  const context = await site.newContext();
  try {
    await context.addInitScript(({ key, text }) => {
      if (sessionStorage.getItem('bench-seeded')) return;
      sessionStorage.setItem('bench-seeded', '1');
      localStorage.setItem(key, text);
    }, queue);
    const page = await context.newPage();
    await signInToWorkspace(page, service.state.settings.demo.owner);
    await page.getByText(`${count} Pending Syncs`).waitFor();
    // The sign-in traffic (downloads, profile, the cut-off replay) settles first.
    for (let i = 0; i < 50; i += 1) {
      const refused = await control.requests({ method: 'POST', path: `/api/v1${replayPath}` });
      if (refused.length > 0) break;
      await page.waitForTimeout(100);
    }
    await page.waitForTimeout(800);
    const before = (await control.requests({ method: 'POST', path: `/api/v1${replayPath}` }))
      .length;

    const { wall, intervals } = await page.evaluate(
      () =>
        new Promise<{ wall: number; intervals: Interval[] }>((done) => {
          const w = window as unknown as { __benchRequests: Interval[] };
          w.__benchRequests = [];
          const bar = document.querySelector('.status-bar') as HTMLElement;
          const start = performance.now();
          const observer = new MutationObserver(() => {
            const counter = bar.querySelector('.status-bar-right .status-item');
            if (counter?.textContent !== '0 Pending Syncs') return;
            observer.disconnect();
            requestAnimationFrame(() => {
              const end = performance.now();
              done({
                wall: end - start,
                intervals: w.__benchRequests
                  .filter((r) => r.start >= start)
                  .map((r) => ({ start: r.start, end: Math.min(r.end, end) })),
              });
            });
          });
          observer.observe(bar, { childList: true, subtree: true, characterData: true });
          window.dispatchEvent(new Event('online'));
        }),
    );
    const after = (await control.requests({ method: 'POST', path: `/api/v1${replayPath}` })).length;
    return { kind, count, wall, service: covered(intervals), posted: after - before };
  } finally {
    await context.close();
  }
}

async function main() {
  const site = await startBenchSite();
  const { browser } = site;
  try {
    const figures: Figure[] = [];
    const runs: [Kind, number][] = [
      ...salesCounts.map((count): [Kind, number] => ['sales', count]),
      ...changeCounts.map((count): [Kind, number] => ['changes', count]),
    ];
    for (const [kind, count] of runs) {
      const samples: Figure[] = [];
      for (let round = 0; round < rounds; round += 1) {
        samples.push(await measure(site, kind, count));
      }
      samples.sort((a, b) => a.wall - a.service - (b.wall - b.service));
      const median = samples[Math.floor(samples.length / 2)];
      if (median) figures.push(median);
    }

    console.log(
      `Replay to the stand-in, chromium ${browser.version()}, median of ${rounds} runs each`,
    );
    console.log(
      '  queue      entries   posted   wall (ms)   service (ms)   local (ms)   local per entry (ms)',
    );
    const perEntry = (f: Figure) => (f.wall - f.service) / f.count;
    for (const f of figures) {
      console.log(
        `  ${f.kind.padEnd(8)}${String(f.count).padStart(9)}${String(f.posted).padStart(9)}` +
          `${f.wall.toFixed(0).padStart(12)}${f.service.toFixed(0).padStart(15)}` +
          `${(f.wall - f.service).toFixed(0).padStart(13)}${perEntry(f).toFixed(3).padStart(23)}`,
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
  } finally {
    await site.close();
  }
}

await main();
