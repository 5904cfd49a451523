// `make run` starts the demo: the stand-in service and the application. Ending it, by closing the
// window, with Ctrl+C, SIGTERM or SIGHUP, must leave no process of it behind and its port free for
// the next run; a port already taken stops it with a plain message.
import { spawn, execFileSync, type ChildProcess } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { createServer, type Server } from 'node:net';

import { describe, expect, it } from 'vitest';

import { descendants } from './process-tree';
import { topLevelWindows } from './x-windows';

const product = process.env.NORVANE_PRODUCT_BINARY ?? 'build/src/norvane';
const closeWindow = process.env.NORVANE_CLOSE_WINDOW ?? 'build/tests/helpers/close_window';

function freePort(): Promise<number> {
  return new Promise((resolve, reject) => {
    const server = createServer();
    server.once('error', reject);
    server.listen(0, '127.0.0.1', () => {
      const { port } = server.address() as { port: number };
      server.close(() => resolve(port));
    });
  });
}

function portIsFree(port: number): Promise<boolean> {
  return new Promise((resolve) => {
    const server = createServer();
    server.once('error', () => resolve(false));
    server.listen(port, '127.0.0.1', () => server.close(() => resolve(true)));
  });
}

function alive(pid: number): boolean {
  try {
    const state = readFileSync(`/proc/${pid}/stat`, 'utf8');
    return state.slice(state.lastIndexOf(')') + 2)[0] !== 'Z';
  } catch {
    return false;
  }
}

const windowIsOpen = () => topLevelWindows().some((window) => window.title === 'Norvane');

/** Starts the demo on `port`; resolves once its window is up, with every process it started. */
async function startDemo(port: number): Promise<{ demo: ChildProcess; started: Set<number> }> {
  // A process group of its own, as a terminal would give it: Ctrl+C reaches the whole group.
  const demo = spawn('scripts/run-demo', [product], {
    detached: true,
    stdio: 'ignore',
    env: { ...process.env, NORVANE_SERVICE_PORT: String(port) },
  });
  const started = new Set<number>();
  const deadline = Date.now() + 60_000;
  while (!(windowIsOpen() && !(await portIsFree(port)))) {
    if (Date.now() > deadline) throw new Error('the demo did not come up');
    for (const pid of descendants(demo.pid!)) started.add(pid);
    await new Promise((resolve) => setTimeout(resolve, 200));
  }
  for (const pid of descendants(demo.pid!)) started.add(pid);
  return { demo, started };
}

function exited(demo: ChildProcess): Promise<number | null> {
  return new Promise((resolve) =>
    demo.exitCode !== null ? resolve(demo.exitCode) : demo.once('exit', (code) => resolve(code)),
  );
}

async function expectNothingLeft(started: Set<number>, port: number): Promise<void> {
  const deadline = Date.now() + 10_000;
  while ([...started].some(alive) && Date.now() < deadline) {
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
  expect([...started].filter(alive)).toEqual([]);
  expect(await portIsFree(port)).toBe(true);
  expect(windowIsOpen()).toBe(false);
}

describe('the demo script', () => {
  it.each([
    ['closing the window', () => execFileSync(closeWindow, ['Norvane'])],
    ['Ctrl+C', (demo: ChildProcess) => process.kill(-demo.pid!, 'SIGINT')],
    // As a service manager or a closed terminal ends it: the script alone gets the signal.
    ['SIGTERM', (demo: ChildProcess) => process.kill(demo.pid!, 'SIGTERM')],
    ['SIGHUP', (demo: ChildProcess) => process.kill(demo.pid!, 'SIGHUP')],
  ])('leaves no process and a free port after %s, ready for the next run', async (_, end) => {
    const port = await freePort();
    for (let run = 0; run < 2; run++) {
      const { demo, started } = await startDemo(port);
      expect(started.size).toBeGreaterThan(2); // the service's processes and the window's
      end(demo);
      await exited(demo);
      await expectNothingLeft(started, port);
    }
  });
});

/** Holds `port` as an earlier run's service would, until `release`. */
async function holdPort(port: number): Promise<Server> {
  const server = createServer();
  await new Promise<void>((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, '127.0.0.1', resolve);
  });
  return server;
}

/** Runs a program to its end; its exit code and what it wrote to standard error. */
function runToEnd(
  command: string,
  args: string[],
  env: NodeJS.ProcessEnv,
): Promise<{ code: number | null; stderr: string }> {
  return new Promise((resolve, reject) => {
    const child = spawn(command, args, { env: { ...process.env, ...env }, stdio: 'pipe' });
    let stderr = '';
    child.stderr.on('data', (chunk: Buffer) => (stderr += chunk.toString()));
    child.once('error', reject);
    child.once('exit', (code) => resolve({ code, stderr }));
  });
}

describe('a port already taken', () => {
  it.each([
    ['the demo script', 'scripts/run-demo', [product], 'NORVANE_SERVICE_PORT'],
    ['the stand-in service', 'npx', ['tsx', 'e2e/service/main.ts'], 'NORVANE_SERVICE_PORT'],
  ])(
    'stops %s with a plain message, leaving the holder alone',
    async (_, command, args, variable) => {
      const port = await freePort();
      const holder = await holdPort(port);
      try {
        const { code, stderr } = await runToEnd(command, args, {
          [variable]: String(port),
          NORVANE_SERVICE_CONTROL_PORT: '0',
        });
        expect(code).toBe(1);
        expect(stderr).toContain(`${port} is already in use`);
        expect(stderr).not.toMatch(/^\s+at /m);
        expect(windowIsOpen()).toBe(false);
        expect(holder.listening).toBe(true);
        expect(await portIsFree(port)).toBe(false);
      } finally {
        await new Promise((resolve) => holder.close(resolve));
      }
    },
  );
});
