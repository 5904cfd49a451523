// What survives a forced kill (SIGKILL) of the host.
//
//   scripts/with-keyring --display npx tsx bench/kill-durability.ts build/src/norvane-automation
//       How soon after the page writes to local storage can the host be killed without losing
//       the write? Writes a marker, waits, kills the process tree, restarts and looks.
//
//   scripts/with-keyring --display npx tsx bench/kill-durability.ts build/src/norvane-automation replay [entries] [kills]
//       Kills the host during a replay of `entries` queued sales (1,000 by default), `kills`
//       times (2 by default) at random points, restarting it each time, and counts how often
//       the stand-in recorded each sale. Needs the host built for the stand-in on port 4191:
//       make SERVICE_URL=http://127.0.0.1:4191 host
import { spawn, type ChildProcess } from 'node:child_process';
import { readdirSync, readlinkSync } from 'node:fs';
import { resolve } from 'node:path';

import { startApp, type AppSession } from '../e2e/desktop/webdriver';
import { startService, type RunningService } from '../e2e/service/service';

import { seedBenchItem, storedSales } from './replay-fixtures';

const binary = process.argv[2] ?? 'build/src/norvane-automation';
const mode = process.argv[3] ?? 'write';
const tries = Number(process.env.BENCH_RUNS ?? 3);

// Only the host itself: its web processes die with it, as they would on a crash.
function killHost(): void {
  const executable = resolve(binary);
  for (const pid of readdirSync('/proc').filter((entry) => /^\d+$/.test(entry))) {
    try {
      if (readlinkSync(`/proc/${pid}/exe`) === executable) process.kill(Number(pid), 'SIGKILL');
    } catch {
      // gone, or not ours to read
    }
  }
}

const pause = (ms: number) => new Promise((resolve) => setTimeout(resolve, ms));

// A driver per application run: WebKitWebDriver keeps a killed application's session forever.
async function withDriver<T>(job: (url: string) => Promise<T>): Promise<T> {
  const port = 4600 + Math.floor(Math.random() * 300);
  const driver: ChildProcess = spawn('WebKitWebDriver', [`--port=${port}`], { stdio: 'ignore' });
  const url = `http://127.0.0.1:${port}`;
  try {
    for (let i = 0; i < 50; i++) {
      if (
        await fetch(`${url}/status`).then(
          (r) => r.ok,
          () => false,
        )
      )
        break;
      await pause(100);
    }
    return await job(url);
  } finally {
    driver.kill();
  }
}

async function writeDurability(): Promise<void> {
  const delays = [0, 25, 50, 100, 200, 400, 800, 1600];
  console.log('| delay after the write (ms) | writes kept |');
  console.log('|---|---|');
  for (const delay of delays) {
    let kept = 0;
    for (let i = 0; i < tries; i++) {
      const marker = `m-${delay}-${i}-${Date.now()}`;
      await withDriver(async (driver) => {
        const app = await startApp(binary, driver);
        await app.waitFor('#root');
        await app.execute(`localStorage.setItem('norvane-durability-probe', arguments[0])`, marker);
        await pause(delay);
        killHost();
      });
      await pause(300);
      await withDriver(async (driver) => {
        const again = await startApp(binary, driver);
        await again.waitFor('#root');
        const found = await again.execute(
          `return localStorage.getItem('norvane-durability-probe')`,
        );
        if (found === marker) kept++;
        await again.close();
      });
    }
    console.log(`| ${delay} | ${kept} of ${tries} |`);
  }
}

// The host's front end is built for this address (make SERVICE_URL=http://127.0.0.1:4191 host).
const servicePort = 4191;
const customerPrefix = 'Kill ';

function recordedSerials(service: RunningService): number[] {
  return service.state.db.sales
    .all()
    .map((sale) => sale.customerName)
    .filter((name) => name.startsWith(customerPrefix))
    .map((name) => Number(name.slice(customerPrefix.length)));
}

async function pendingText(app: AppSession): Promise<string> {
  return app.execute<string>(
    `return document.querySelector('.status-bar-right .status-item')?.textContent ?? ''`,
  );
}

async function replayDurability(entries: number, kills: number): Promise<void> {
  const service = await startService({ port: servicePort, controlPort: 0 });
  try {
    console.log(
      '| run | sales recorded at each kill | recorded once | recorded twice, sent after a kill | recorded twice otherwise | never recorded | in order |',
    );
    console.log('|---|---|---|---|---|---|---|');
    for (let run = 1; run <= tries; run += 1) {
      for (const sale of service.state.db.sales.all()) service.state.db.sales.delete(sale._id);
      const queue = storedSales(entries, seedBenchItem(service), customerPrefix);
      const { owner } = service.state.settings.demo;

      // Sign in, and leave the queue in local storage as a restart finds it.
      await withDriver(async (driver) => {
        const app = await startApp(binary, driver);
        // Signed in already when an earlier run left the session in the credential store.
        await app.waitFor('.nav-logout, #email');
        if ((await app.execute('return document.querySelector(".nav-logout")')) === null) {
          await app.type(await app.waitFor('#email'), owner.email);
          await app.type(await app.findElement('#password'), owner.password);
          await app.click(await app.findElement('form.login-form button[type="submit"]'));
          await app.waitFor('.nav-logout');
        }
        await app.execute(
          `localStorage.setItem(arguments[0], arguments[1])`,
          queue.key,
          queue.text,
        );
        await app.close();
      });

      // Each start restores the session and replays the queue; each kill lands mid-replay, at
      // a random moment of the sale then on its way. The page outlives the killed host by a few
      // sales: what it sends in that time is noted per kill, from the last sale recorded while
      // the host lived to the last one recorded before the restart.
      const killedAt: number[] = [];
      const afterKill: [number, number][] = [];
      const points = Array.from({ length: kills }, () => Math.random())
        .sort()
        .map((share) => Math.floor((0.1 + 0.8 * share) * entries));
      for (const point of points) {
        let lastAlive = -1;
        await withDriver(async (driver) => {
          await startApp(binary, driver);
          const deadline = Date.now() + 120_000;
          while (recordedSerials(service).length < point && Date.now() < deadline) await pause(1);
          await pause(Math.random() * 10);
          killHost();
          const recorded = recordedSerials(service);
          killedAt.push(recorded.length);
          lastAlive = Math.max(-1, ...recorded);
        });
        await pause(300);
        afterKill.push([lastAlive, Math.max(-1, ...recordedSerials(service))]);
      }
      await withDriver(async (driver) => {
        const app = await startApp(binary, driver);
        const deadline = Date.now() + 300_000;
        while ((await pendingText(app)) !== '0 Pending Syncs' && Date.now() < deadline) {
          await pause(200);
        }
        await app.close();
      });

      const serials = recordedSerials(service);
      const times = new Map<number, number>();
      for (const serial of serials) times.set(serial, (times.get(serial) ?? 0) + 1);
      const all = [...Array(entries).keys()];
      const once = all.filter((n) => times.get(n) === 1).length;
      const repeated = all.filter((n) => (times.get(n) ?? 0) > 1);
      const never = all.filter((n) => !times.has(n)).length;
      const firsts = serials.filter((serial, index) => serials.indexOf(serial) === index);
      const ordered = firsts.every(
        (serial, index) => index === 0 || serial > (firsts[index - 1] ?? -1),
      );
      // Sent by the page after the host died: their answers, or the marks written for them,
      // may have died with it. Any other sale recorded twice is a fault.
      const sentDying = (n: number) => afterKill.some(([from, to]) => n >= from && n <= to);
      const dying = repeated.filter(sentDying);
      const faults = repeated.filter((n) => !sentDying(n));
      console.log(
        `| ${run} | ${killedAt.join(', ')} | ${once} of ${entries} | ${dying.length} | ` +
          `${faults.length} | ${never} | ${ordered ? 'yes' : 'no'} |`,
      );
      if (process.env.BENCH_DETAIL) {
        console.error(
          `recorded more than once: ${repeated.join(', ')}; sent after each kill: ${afterKill
            .map(([from, to]) => `${from}..${to}`)
            .join(', ')}`,
        );
      }
    }
  } finally {
    await service.close();
  }
}

if (mode === 'replay') {
  await replayDurability(Number(process.argv[4] ?? 1_000), Number(process.argv[5] ?? 2));
} else {
  await writeDurability();
}
