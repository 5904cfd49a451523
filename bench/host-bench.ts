// Measures, for the host and for MiniBrowser in turn (alternating runs, so that both see the same
// machine state): exec → load event, exec → the first frame of the sign-in card, and the peak
// memory of the process tree (resident set, and the proportional set that counts a shared page
// once across the tree) at the sign-in card and, in runs of their own, after signing in and
// opening the counter on 5,000 items in the stand-in. Also prints the executable's size, the
// embedded table per file, and the script bytes of the first load and of the whole front end.
import { spawn, execFileSync } from 'node:child_process';
import {
  copyFileSync,
  existsSync,
  mkdtempSync,
  readdirSync,
  readFileSync,
  rmSync,
  statSync,
} from 'node:fs';
import { createServer, type ServerResponse } from 'node:http';
import { tmpdir } from 'node:os';
import { join, extname } from 'node:path';
import { brotliCompressSync, constants } from 'node:zlib';

import { descendants } from '../e2e/desktop/process-tree';
import { startService } from '../e2e/service/service';

import { counterItemCount, stockTheCounter } from './counter-stock';

const [hostBinary, distDir, servicePort] = process.argv.slice(2) as [string, string, string];
// The other developers' work shares the machine: the load says how quiet it was.
const loadAtStart = readFileSync('/proc/loadavg', 'utf8').trim();
const miniBrowser = '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';
const runs = Number(process.env.BENCH_RUNS ?? 5);
// BENCH_WALKS=card leaves out the counter's runs: more starts to the sign-in card in the same time.
const walks = (process.env.BENCH_WALKS ?? 'card,counter').split(',');
const beaconPort = 47123;
const settleMs = 1500; // memory settles after the load event, or after the counter shows
const types: Record<string, string> = {
  '.html': 'text/html',
  '.js': 'text/javascript',
  '.css': 'text/css',
  '.svg': 'image/svg+xml',
  '.png': 'image/png',
};

const service = await startService({ port: Number(servicePort), controlPort: 0 });
stockTheCounter(service);

type Walk = 'card' | 'counter';
type Mark = 'loaded' | 'card' | 'counter' | 'signed-out';
let currentPhase: Walk = 'card';
// Time of each mark the page reported in the current run.
let marks = new Map<Mark, number>();
let onMark: ((mark: Mark) => void) | null = null;
/** The page's own account of its start-up, as times since the epoch. */
interface StartUpSteps {
  navigationStart: number;
  documentReceived: number;
  domContentLoaded: number;
  cardDrawn: number;
}
let startUpSteps: StartUpSteps | null = null;
// The page waits on this answer while the harness samples the counter.
let heldUntilSampled: ServerResponse | null = null;
let sampling = true;
// The files the http page asked for, and which of them came before the sign-in card showed.
let requested: string[] = [];
let beforeCard: string[] | null = null;
const beacon = createServer((req, res) => {
  res.setHeader('access-control-allow-origin', '*');
  const what = (req.url ?? '/').slice(1);
  if (what === 'walk') {
    const { owner } = service.state.settings.demo;
    res.setHeader('content-type', 'application/json');
    res.end(JSON.stringify(currentPhase === 'counter' ? owner : {}));
    return;
  }
  if (what === 'sampled' && sampling) {
    heldUntilSampled = res;
    return;
  }
  if (what === 'card') {
    let body = '';
    req.on('data', (chunk) => (body += chunk));
    req.on('end', () => {
      if (body.startsWith('{')) startUpSteps = JSON.parse(body) as StartUpSteps;
    });
  }
  res.end();
  if (['loaded', 'card', 'counter', 'signed-out'].includes(what)) {
    marks.set(what as Mark, performance.now());
    onMark?.(what as Mark);
  }
  // The host's own runs fetch nothing over http: only MiniBrowser's first run counts.
  if (what === 'card' && beforeCard === null && requested.length > 0) {
    beforeCard = [...requested];
  }
});
const site = createServer((req, res) => {
  const path = req.url === '/' ? '/index.html' : (req.url ?? '/');
  requested.push(path);
  try {
    const body = readFileSync(join(distDir, path));
    res.writeHead(200, { 'content-type': types[extname(path)] ?? 'application/octet-stream' });
    res.end(body);
  } catch {
    res.writeHead(404).end();
  }
});

interface Memory {
  rssKiB: number;
  pssKiB: number;
}

/** Resident and proportional set of a process and every descendant (web and network processes). */
function treeMemory(root: number): Memory {
  const total = { rssKiB: 0, pssKiB: 0 };
  for (const pid of [root, ...descendants(root)]) {
    try {
      const rollup = readFileSync(`/proc/${pid}/smaps_rollup`, 'utf8');
      total.rssKiB += Number(/^Rss:\s+(\d+)/m.exec(rollup)?.[1] ?? 0);
      total.pssKiB += Number(/^Pss:\s+(\d+)/m.exec(rollup)?.[1] ?? 0);
    } catch {
      /* gone */
    }
  }
  return total;
}

const pause = (ms: number) => new Promise((resolve) => setTimeout(resolve, ms));

function markReported(mark: Mark, timeoutMs: number): Promise<boolean> {
  if (marks.has(mark)) return Promise.resolve(true);
  return new Promise((resolve) => {
    const timer = setTimeout(() => resolve(false), timeoutMs);
    onMark = (reported) => {
      if (reported !== mark) return;
      clearTimeout(timer);
      resolve(true);
    };
  });
}

interface Run {
  /** exec → the page's navigation starts (the processes start and the window opens). */
  navigationMs: number;
  /** → the document has arrived. */
  documentMs: number;
  /** → the scripts have run (DOMContentLoaded). */
  scriptsMs: number;
  /** → the sign-in card is drawn (the session is looked for, the card rendered). */
  restoreMs: number;
  loadMs: number;
  cardMs: number;
  peakRssMiB: number;
  peakPssMiB: number;
  /** The last sample: what the tree holds once it has settled. */
  endPssMiB: number;
  /** Whether the page reported the walk's screen: else the samples are of whatever it showed. */
  shown: boolean;
}

async function measure(command: string, args: string[], env: NodeJS.ProcessEnv): Promise<Run> {
  marks = new Map();
  startUpSteps = null;
  sampling = true;
  const started = performance.now();
  const startedAt = Date.now();
  const child = spawn(command, args, { env, stdio: 'ignore' });
  const peak = { rssKiB: 0, pssKiB: 0 };
  let last = { rssKiB: 0, pssKiB: 0 };
  const sampler = setInterval(() => {
    last = treeMemory(child.pid!);
    peak.rssKiB = Math.max(peak.rssKiB, last.rssKiB);
    peak.pssKiB = Math.max(peak.pssKiB, last.pssKiB);
  }, 20);
  const shown = await markReported(currentPhase === 'card' ? 'card' : 'counter', 60_000);
  await markReported('loaded', 5_000);
  await pause(settleMs);
  clearInterval(sampler);
  const since = (mark: Mark) => (marks.get(mark) ?? NaN) - started;
  if (currentPhase === 'counter' && shown) {
    sampling = false;
    heldUntilSampled?.end();
    heldUntilSampled = null;
    await markReported('signed-out', 10_000);
  }
  // The web and network processes may outlive the UI process for a moment, still writing to the
  // data directory: the next run starts when the whole tree has gone.
  const tree = [child.pid!, ...descendants(child.pid!)];
  child.kill('SIGTERM');
  await new Promise((r) => child.once('exit', r));
  for (let i = 0; i < 100 && tree.some((pid) => existsSync(`/proc/${pid}`)); i++) await pause(50);
  const steps = startUpSteps as StartUpSteps | null;
  return {
    navigationMs: steps ? steps.navigationStart - startedAt : NaN,
    documentMs: steps ? steps.documentReceived - steps.navigationStart : NaN,
    scriptsMs: steps ? steps.domContentLoaded - steps.documentReceived : NaN,
    restoreMs: steps ? steps.cardDrawn - steps.domContentLoaded : NaN,
    loadMs: since('loaded'),
    cardMs: since('card'),
    peakRssMiB: peak.rssKiB / 1024,
    peakPssMiB: peak.pssKiB / 1024,
    endPssMiB: shown ? last.pssKiB / 1024 : NaN,
    shown,
  };
}

const median = (values: number[]) =>
  [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)]!;

await new Promise<void>((r) => beacon.listen(beaconPort, '127.0.0.1', r));
await new Promise<void>((r) => site.listen(0, '127.0.0.1', r));
const siteUrl = `http://127.0.0.1:${(site.address() as { port: number }).port}/`;

const host: Record<Walk, Run[]> = { card: [], counter: [] };
const mini: Record<Walk, Run[]> = { card: [], counter: [] };
for (const phase of (['card', 'counter'] as const).filter((walk) => walks.includes(walk))) {
  currentPhase = phase;
  for (let i = 0; i < runs; i++) {
    // A fresh data directory each run: both start cold.
    const data = mkdtempSync(join(tmpdir(), 'bench-'));
    const env = { ...process.env, XDG_DATA_HOME: data, XDG_CACHE_HOME: join(data, 'cache') };
    host[phase].push(await measure(hostBinary, [], env));
    requested = [];
    mini[phase].push(await measure(miniBrowser, [siteUrl], env));
    rmSync(data, { recursive: true, force: true, maxRetries: 5 });
  }
}
beacon.close();
site.close();
await service.close();

const stripped = join(mkdtempSync(join(tmpdir(), 'strip-')), 'norvane');
copyFileSync(hostBinary, stripped);
execFileSync('strip', [stripped]);

const ms = (value: number) => (Number.isNaN(value) ? '—' : value.toFixed(0));
const mib = (value: number) => (Number.isNaN(value) ? '—' : value.toFixed(1));
type Figure = Exclude<keyof Run, 'shown'>;
/** Each program's name as the tables give it, with its runs of `walk`. */
const programRows = (walk: Walk) =>
  [
    ['norvane (embedded assets)', host[walk]],
    ['MiniBrowser (same page over http)', mini[walk]],
  ] as const;
const of = (list: Run[], figure: Figure) => median(list.map((run) => run[figure]));
console.log(
  `Machine: ${execFileSync('nproc', { encoding: 'utf8' }).trim()} cores (nproc); load at the start: ${loadAtStart}\n`,
);
console.log(`Median of ${runs} cold starts each, alternating, under Xvfb.\n`);
console.log('Start-up, to the sign-in card:\n');
console.log(
  '| program | exec → load event (ms) | exec → sign-in card drawn (ms) | peak RSS of the process tree (MiB) | peak PSS of the process tree (MiB) |',
);
console.log('|---|---|---|---|---|');
for (const [name, list] of programRows('card')) {
  console.log(
    `| ${name} | ${ms(of(list, 'loadMs'))} | ${ms(of(list, 'cardMs'))} | ${mib(of(list, 'peakRssMiB'))} | ${mib(of(list, 'peakPssMiB'))} |`,
  );
}
console.log("\nWhere the time to the sign-in card went, by the page's clock:\n");
console.log(
  '| program | exec → navigation starts | → document arrived | → scripts run (DOMContentLoaded) | → card drawn |',
);
console.log('|---|---|---|---|---|');
for (const [name, list] of [
  ['norvane', host.card],
  ['MiniBrowser', mini.card],
] as const) {
  const steps = (['navigationMs', 'documentMs', 'scriptsMs', 'restoreMs'] as const).map((step) =>
    ms(of(list, step)),
  );
  console.log(`| ${name} | ${steps.join(' | ')} |`);
}
console.log(
  `\nnorvane's card drawn / MiniBrowser's load event: ${(of(host.card, 'cardMs') / of(mini.card, 'loadMs')).toFixed(2)}`,
);
const unshown = [...host.counter, ...mini.counter].filter((run) => !run.shown).length;
if (unshown > 0) {
  // The page never got past the sign-in card (a service it cannot reach, say): no counter figures.
  console.log(`\nThe counter never showed in ${unshown} of the counter's runs: no figures for it.`);
  process.exitCode = 1;
} else if (host.counter.length > 0) {
  console.log(
    `\nSigned in, the counter open on ${counterItemCount.toLocaleString('en')} items, ${settleMs} ms after its first frame:\n`,
  );
  console.log(
    '| program | peak RSS of the process tree (MiB) | peak PSS of the process tree (MiB) | PSS at the end (MiB) |',
  );
  console.log('|---|---|---|---|');
  for (const [name, list] of programRows('counter')) {
    console.log(
      `| ${name} | ${mib(of(list, 'peakRssMiB'))} | ${mib(of(list, 'peakPssMiB'))} | ${mib(of(list, 'endPssMiB'))} |`,
    );
  }
  console.log(
    `\nnorvane's peak PSS / MiniBrowser's, counter open: ${(of(host.counter, 'peakPssMiB') / of(mini.counter, 'peakPssMiB')).toFixed(2)}`,
  );
}
console.log(`\nStripped executable: ${(statSync(stripped).size / 1024).toFixed(0)} KiB\n`);
console.log('| file | stored bytes | decompressed bytes |');
console.log('|---|---|---|');
const walk = (dir: string, prefix = ''): string[] =>
  readdirSync(dir, { withFileTypes: true }).flatMap((d) =>
    d.isDirectory() ? walk(join(dir, d.name), `${prefix}/${d.name}`) : [`${prefix}/${d.name}`],
  );
// Every file compressed once, at the quality the build embeds it with.
const sizes = new Map(
  walk(distDir).map((key) => {
    const body = readFileSync(join(distDir, key));
    const compressed = brotliCompressSync(body, {
      params: { [constants.BROTLI_PARAM_QUALITY]: 11 },
    });
    return [key, { stored: compressed.length, plain: body.length }] as const;
  }),
);
let stored = 0,
  plain = 0;
for (const [key, size] of sizes) {
  stored += size.stored;
  plain += size.plain;
  console.log(`| ${key} | ${size.stored} | ${size.plain} |`);
}
console.log(`| all | ${stored} | ${plain} |`);

// Script bytes: what the page fetched before the sign-in card showed, and every script there is.
const scriptBytes = (keys: Iterable<string>) => {
  const scripts = [...new Set(keys)].filter((key) => key.endsWith('.js'));
  const scriptSizes = scripts.map((key) => {
    const size = sizes.get(key);
    if (!size) throw new Error(`${key} is not in ${distDir}`);
    return size;
  });
  return {
    files: scripts.length,
    raw: scriptSizes.reduce((sum, size) => sum + size.plain, 0),
    brotli: scriptSizes.reduce((sum, size) => sum + size.stored, 0),
  };
};
const firstLoad = scriptBytes(beforeCard ?? []);
const everything = scriptBytes(sizes.keys());
console.log('\n| script | files | raw bytes | brotli bytes |');
console.log('|---|---|---|---|');
console.log(
  `| sign-in card (fetched before it showed) | ${firstLoad.files} | ${firstLoad.raw} | ${firstLoad.brotli} |`,
);
console.log(`| whole front end | ${everything.files} | ${everything.raw} | ${everything.brotli} |`);
if (beforeCard === null) console.log('\n(the sign-in card never showed: no first-load figure)');
