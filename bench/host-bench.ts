// Measures exec → load event and the peak memory of a process tree (resident set, and the
// proportional set that counts a shared page once across the tree), for the host and for
// MiniBrowser, alternating runs so both see the same machine state. Also prints the executable's
// size, the embedded table per file, and the script bytes of the first load and of the whole
// front end.
import { spawn, execFileSync } from 'node:child_process';
import { copyFileSync, mkdtempSync, readdirSync, readFileSync, rmSync, statSync } from 'node:fs';
import { createServer } from 'node:http';
import { tmpdir } from 'node:os';
import { join, extname } from 'node:path';
import { brotliCompressSync, constants } from 'node:zlib';

import { descendants } from '../e2e/desktop/process-tree';

const [hostBinary, distDir] = process.argv.slice(2) as [string, string];
// The other developers' work shares the machine: the load says how quiet it was.
const loadAtStart = readFileSync('/proc/loadavg', 'utf8').trim();
const miniBrowser = '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';
const runs = Number(process.env.BENCH_RUNS ?? 5);
const beaconPort = 47123;
const types: Record<string, string> = {
  '.html': 'text/html',
  '.js': 'text/javascript',
  '.css': 'text/css',
  '.svg': 'image/svg+xml',
  '.png': 'image/png',
};

let onLoaded: (() => void) | null = null;
// The files the http page asked for, and which of them came before the sign-in card showed.
let requested: string[] = [];
let beforeCard: string[] | null = null;
const beacon = createServer((req, res) => {
  res.setHeader('access-control-allow-origin', '*');
  res.end();
  if (req.url === '/loaded') onLoaded?.();
  // The host's own runs fetch nothing over http: only MiniBrowser's first run counts.
  if (req.url === '/card' && beforeCard === null && requested.length > 0) {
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

async function measure(command: string, args: string[], env: NodeJS.ProcessEnv) {
  const started = performance.now();
  const loaded = new Promise<number>((resolve) => {
    onLoaded = () => resolve(performance.now() - started);
  });
  const child = spawn(command, args, { env, stdio: 'ignore' });
  const peak = { rssKiB: 0, pssKiB: 0 };
  const sampler = setInterval(() => {
    const now = treeMemory(child.pid!);
    peak.rssKiB = Math.max(peak.rssKiB, now.rssKiB);
    peak.pssKiB = Math.max(peak.pssKiB, now.pssKiB);
  }, 20);
  const ms = await Promise.race([
    loaded,
    new Promise<number>((r) => setTimeout(() => r(NaN), 30000)),
  ]);
  await new Promise((r) => setTimeout(r, 1500)); // memory settles after the load event
  clearInterval(sampler);
  child.kill('SIGTERM');
  await new Promise((r) => child.once('exit', r));
  return { ms, rssMiB: peak.rssKiB / 1024, pssMiB: peak.pssKiB / 1024 };
}

const median = (values: number[]) =>
  [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)]!;

await new Promise<void>((r) => beacon.listen(beaconPort, '127.0.0.1', r));
await new Promise<void>((r) => site.listen(0, '127.0.0.1', r));
const siteUrl = `http://127.0.0.1:${(site.address() as { port: number }).port}/`;

const runsOf = () => ({ ms: [] as number[], rss: [] as number[], pss: [] as number[] });
const host = runsOf();
const mini = runsOf();
for (let i = 0; i < runs; i++) {
  // A fresh data directory each run: both start cold.
  const data = mkdtempSync(join(tmpdir(), 'bench-'));
  const env = { ...process.env, XDG_DATA_HOME: data, XDG_CACHE_HOME: join(data, 'cache') };
  const a = await measure(hostBinary, [], env);
  requested = [];
  const b = await measure(miniBrowser, [siteUrl], env);
  rmSync(data, { recursive: true, force: true });
  for (const [runs, run] of [
    [host, a],
    [mini, b],
  ] as const) {
    runs.ms.push(run.ms);
    runs.rss.push(run.rssMiB);
    runs.pss.push(run.pssMiB);
  }
}
beacon.close();
site.close();

const stripped = join(mkdtempSync(join(tmpdir(), 'strip-')), 'norvane');
copyFileSync(hostBinary, stripped);
execFileSync('strip', [stripped]);

const row = (name: string, r: ReturnType<typeof runsOf>) =>
  `| ${name} | ${median(r.ms).toFixed(0)} | ${median(r.rss).toFixed(1)} | ${median(r.pss).toFixed(1)} |`;
console.log(
  `Machine: ${execFileSync('nproc', { encoding: 'utf8' }).trim()} cores (nproc); load at the start: ${loadAtStart}\n`,
);
console.log(`Median of ${runs} cold starts each, alternating, under Xvfb:\n`);
console.log(
  '| program | exec → load event (ms) | peak RSS of the process tree (MiB) | peak PSS of the process tree (MiB) |',
);
console.log('|---|---|---|---|');
console.log(row('norvane (embedded assets)', host));
console.log(row('MiniBrowser (same page over http)', mini));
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
