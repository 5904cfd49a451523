// How soon after the page writes to local storage can the host be killed (SIGKILL) without
// losing the write? Writes a marker, waits, kills the process tree, restarts and looks.
//   scripts/with-keyring --display npx tsx bench/kill-durability.ts build/src/norvane-automation
import { spawn, type ChildProcess } from 'node:child_process';
import { readdirSync, readlinkSync } from 'node:fs';
import { resolve } from 'node:path';

import { startApp } from '../e2e/desktop/webdriver';

const binary = process.argv[2] ?? 'build/src/norvane-automation';
const delays = [0, 25, 50, 100, 200, 400, 800, 1600];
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
      await new Promise((resolve) => setTimeout(resolve, 100));
    }
    return await job(url);
  } finally {
    driver.kill();
  }
}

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
      await new Promise((resolve) => setTimeout(resolve, delay));
      killHost();
    });
    await new Promise((resolve) => setTimeout(resolve, 300));
    await withDriver(async (driver) => {
      const again = await startApp(binary, driver);
      await again.waitFor('#root');
      const found = await again.execute(`return localStorage.getItem('norvane-durability-probe')`);
      if (found === marker) kept++;
      await again.close();
    });
  }
  console.log(`| ${delay} | ${kept} of ${tries} |`);
}
