// Measures exec → load event and the peak resident memory of a process tree, for the host and
// for MiniBrowser, alternating runs so both see the same machine state.
import { spawn, execFileSync } from 'node:child_process';
import { copyFileSync, mkdtempSync, readdirSync, readFileSync, rmSync, statSync } from 'node:fs';
import { createServer } from 'node:http';
import { tmpdir } from 'node:os';
import { join, extname } from 'node:path';
import { brotliCompressSync, constants } from 'node:zlib';

const [hostBinary, distDir] = process.argv.slice(2) as [string, string];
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
const beacon = createServer((req, res) => {
  res.setHeader('access-control-allow-origin', '*');
  res.end();
  if (req.url === '/loaded') onLoaded?.();
});
const site = createServer((req, res) => {
  const path = req.url === '/' ? '/index.html' : (req.url ?? '/');
  try {
    const body = readFileSync(join(distDir, path));
    res.writeHead(200, { 'content-type': types[extname(path)] ?? 'application/octet-stream' });
    res.end(body);
  } catch {
    res.writeHead(404).end();
  }
});

function treeRss(root: number): number {
  // Sum the resident set of the process and every descendant (web and network processes).
  const children = new Map<number, number[]>();
  for (const entry of readdirSync('/proc')) {
    if (!/^\d+$/.test(entry)) continue;
    try {
      const stat = readFileSync(`/proc/${entry}/stat`, 'utf8');
      const ppid = Number(stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1]);
      children.set(ppid, [...(children.get(ppid) ?? []), Number(entry)]);
    } catch {
      /* gone */
    }
  }
  let total = 0;
  const stack = [root];
  while (stack.length) {
    const pid = stack.pop()!;
    try {
      const status = readFileSync(`/proc/${pid}/status`, 'utf8');
      total += Number(/VmRSS:\s+(\d+)/.exec(status)?.[1] ?? 0);
    } catch {
      /* gone */
    }
    stack.push(...(children.get(pid) ?? []));
  }
  return total;
}

async function measure(command: string, args: string[], env: NodeJS.ProcessEnv) {
  const started = performance.now();
  const loaded = new Promise<number>((resolve) => {
    onLoaded = () => resolve(performance.now() - started);
  });
  const child = spawn(command, args, { env, stdio: 'ignore' });
  let peak = 0;
  const sampler = setInterval(() => (peak = Math.max(peak, treeRss(child.pid!))), 10);
  const ms = await Promise.race([
    loaded,
    new Promise<number>((r) => setTimeout(() => r(NaN), 30000)),
  ]);
  await new Promise((r) => setTimeout(r, 1500)); // memory settles after the load event
  clearInterval(sampler);
  child.kill('SIGTERM');
  await new Promise((r) => child.once('exit', r));
  return { ms, peakMiB: peak / 1024 };
}

const median = (values: number[]) =>
  [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)]!;

await new Promise<void>((r) => beacon.listen(beaconPort, '127.0.0.1', r));
await new Promise<void>((r) => site.listen(0, '127.0.0.1', r));
const siteUrl = `http://127.0.0.1:${(site.address() as { port: number }).port}/`;

const host = { ms: [] as number[], mem: [] as number[] };
const mini = { ms: [] as number[], mem: [] as number[] };
for (let i = 0; i < runs; i++) {
  // A fresh data directory each run: both start cold.
  const data = mkdtempSync(join(tmpdir(), 'bench-'));
  const env = { ...process.env, XDG_DATA_HOME: data, XDG_CACHE_HOME: join(data, 'cache') };
  const a = await measure(hostBinary, [], env);
  const b = await measure(miniBrowser, [siteUrl], env);
  rmSync(data, { recursive: true, force: true });
  host.ms.push(a.ms);
  host.mem.push(a.peakMiB);
  mini.ms.push(b.ms);
  mini.mem.push(b.peakMiB);
}
beacon.close();
site.close();

const stripped = join(mkdtempSync(join(tmpdir(), 'strip-')), 'norvane');
copyFileSync(hostBinary, stripped);
execFileSync('strip', [stripped]);

const row = (name: string, r: { ms: number[]; mem: number[] }) =>
  `| ${name} | ${median(r.ms).toFixed(0)} | ${median(r.mem).toFixed(1)} |`;
console.log(`Median of ${runs} cold starts each, alternating, under Xvfb:\n`);
console.log('| program | exec → load event (ms) | peak RSS of the process tree (MiB) |');
console.log('|---|---|---|');
console.log(row('norvane (embedded assets)', host));
console.log(row('MiniBrowser (same page over http)', mini));
console.log(`\nStripped executable: ${(statSync(stripped).size / 1024).toFixed(0)} KiB\n`);
console.log('| file | stored bytes | decompressed bytes |');
console.log('|---|---|---|');
let stored = 0,
  plain = 0;
const walk = (dir: string, prefix = ''): string[] =>
  readdirSync(dir, { withFileTypes: true }).flatMap((d) =>
    d.isDirectory() ? walk(join(dir, d.name), `${prefix}/${d.name}`) : [`${prefix}/${d.name}`],
  );
for (const key of walk(distDir)) {
  const body = readFileSync(join(distDir, key));
  const compressed = brotliCompressSync(body, { params: { [constants.BROTLI_PARAM_QUALITY]: 11 } });
  stored += compressed.length;
  plain += body.length;
  console.log(`| ${key} | ${compressed.length} | ${body.length} |`);
}
console.log(`| all | ${stored} | ${plain} |`);
