// Where a page's main thread spends its time during a stretch of a benchmark: a sampling CPU
// profile of the scripts (self time per function) and a timeline trace (self time per kind of
// work: script, style, layout, paint, garbage collection). Both files open in Chromium's
// DevTools (Performance panel) for a closer look.

import { writeFileSync } from 'node:fs';
import { join } from 'node:path';

import type { Browser, CDPSession, Page } from '@playwright/test';

interface ProfileNode {
  id: number;
  callFrame: { functionName: string; url: string; lineNumber: number; columnNumber: number };
}

interface CpuProfile {
  nodes: ProfileNode[];
  samples: number[];
  timeDeltas: number[];
}

interface TraceEvent {
  name: string;
  ph: string;
  ts: number;
  dur?: number;
  pid: number;
  tid: number;
  args?: { name?: string };
}

const traceCategories = [
  'devtools.timeline',
  'disabled-by-default-devtools.timeline',
  'v8.execute',
  'blink.user_timing',
];

function fileOf(url: string): string {
  return url.slice(url.lastIndexOf('/') + 1) || '(native)';
}

/** Milliseconds of samples per function, the function's own code only. */
export function selfTimeByFunction(profile: CpuProfile): Map<string, number> {
  const nodes = new Map(profile.nodes.map((node) => [node.id, node]));
  const totals = new Map<string, number>();
  profile.samples.forEach((id, index) => {
    const frame = nodes.get(id)?.callFrame;
    if (!frame) return;
    const name = frame.url
      ? `${frame.functionName || '(anonymous)'} ${fileOf(frame.url)}:${frame.lineNumber + 1}`
      : frame.functionName;
    const ms = (profile.timeDeltas[index] ?? 0) / 1000;
    totals.set(name, (totals.get(name) ?? 0) + ms);
  });
  return totals;
}

/** Milliseconds per trace event name on the renderer's main thread, nested events subtracted. */
export function selfTimeByTraceEvent(events: TraceEvent[]): Map<string, number> {
  const main = events.find((e) => e.name === 'thread_name' && e.args?.name === 'CrRendererMain');
  const spans = events
    .filter((e) => main && e.pid === main.pid && e.tid === main.tid && e.ph === 'X' && e.dur)
    .sort((a, b) => a.ts - b.ts || (b.dur ?? 0) - (a.dur ?? 0));
  const totals = new Map<string, number>();
  const open: { end: number; name: string; self: number }[] = [];
  const close = () => {
    const done = open.pop();
    if (done) totals.set(done.name, (totals.get(done.name) ?? 0) + done.self / 1000);
  };
  for (const span of spans) {
    const end = span.ts + (span.dur ?? 0);
    while (open.length > 0 && (open.at(-1)?.end ?? 0) <= span.ts) close();
    const parent = open.at(-1);
    if (parent) parent.self -= span.dur ?? 0;
    open.push({ end, name: span.name, self: span.dur ?? 0 });
  }
  while (open.length > 0) close();
  return totals;
}

function printTop(title: string, totals: Map<string, number>, skip: string[], count: number) {
  const rows = [...totals].filter(([name]) => !skip.includes(name)).sort((a, b) => b[1] - a[1]);
  const all = rows.reduce((sum, [, ms]) => sum + ms, 0);
  console.log(`\n${title} (${all.toFixed(0)} ms in all)`);
  for (const [name, ms] of rows.slice(0, count)) {
    console.log(
      `  ${ms.toFixed(1).padStart(8)} ms ${((ms / all) * 100).toFixed(1).padStart(5)} %  ${name}`,
    );
  }
}

export interface PageProfile {
  /** Stops both recordings, writes them to `dir` under `name` and prints where the time went. */
  stop(dir: string, name: string): Promise<void>;
}

export async function startPageProfile(browser: Browser, page: Page): Promise<PageProfile> {
  const cdp: CDPSession = await page.context().newCDPSession(page);
  await cdp.send('Profiler.enable');
  await cdp.send('Profiler.setSamplingInterval', { interval: 100 });
  await cdp.send('Profiler.start');
  await browser.startTracing(page, { categories: traceCategories });
  return {
    async stop(dir, name) {
      const { profile } = (await cdp.send('Profiler.stop')) as { profile: CpuProfile };
      const trace = await browser.stopTracing();
      await cdp.detach();
      writeFileSync(join(dir, `${name}.cpuprofile`), JSON.stringify(profile));
      writeFileSync(join(dir, `${name}-trace.json`), trace);
      const { traceEvents } = JSON.parse(trace.toString('utf8')) as { traceEvents: TraceEvent[] };
      printTop(`${name}: main thread by kind of work`, selfTimeByTraceEvent(traceEvents), [], 12);
      printTop(
        `${name}: scripts by function (self time)`,
        selfTimeByFunction(profile),
        ['(idle)', '(program)', '(root)'],
        20,
      );
    },
  };
}
