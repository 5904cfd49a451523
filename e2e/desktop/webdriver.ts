// A small W3C WebDriver client for WebKitWebDriver, enough to drive the real desktop window.

import { existsSync, readFileSync } from 'node:fs';

import { afterAll, afterEach } from 'vitest';

const defaultDriverUrl = process.env.WEBDRIVER_URL ?? 'http://127.0.0.1:4444';
/** The test variant of the executable, which lets the driver take its window. */
const appBinary = process.env.NORVANE_APP_BINARY ?? 'build/src/norvane-automation';

export interface AppSession {
  id: string;
  /** Runs an async script in the page; resolves with what the script passes to its callback. */
  executeAsync<T>(script: string, ...args: unknown[]): Promise<T>;
  execute<T>(script: string, ...args: unknown[]): Promise<T>;
  navigate(url: string): Promise<void>;
  url(): Promise<string>;
  title(): Promise<string>;
  screenshot(): Promise<Buffer>;
  /** Resizes the window; the page's viewport follows once the window manager agrees. */
  setWindowRect(rect: { width: number; height: number }): Promise<void>;
  findElement(css: string): Promise<string>;
  click(element: string): Promise<void>;
  type(element: string, text: string): Promise<void>;
  /** Empties a text field, as a user selecting all and deleting would. */
  clear(element: string): Promise<void>;
  waitFor(css: string, timeoutMs?: number): Promise<string>;
  /** Runs the next scripts inside the frame that `element` (an iframe) holds. */
  switchToFrame(element: string): Promise<void>;
  switchToParentFrame(): Promise<void>;
  /** Sets the size of the window's outer frame. */
  close(): Promise<void>;
}

// The dot changes until the shot is in (ten seconds at most), not for a fixed count: each frame
// is a redraw of the whole window, and frames drawn on after the shot only take the machine's
// time from the tests.
const redrawForScreenshot = `
  const dot = document.createElement('div');
  dot.style.cssText =
    'position:fixed;left:0;top:0;width:1px;height:1px;opacity:0.01;pointer-events:none';
  document.body.append(dot);
  let frame = 0;
  window.__norvaneShotTaken = false;
  const tick = () => {
    dot.style.background = frame++ % 2 ? '#000' : '#fff';
    if (frame < 600 && !window.__norvaneShotTaken) requestAnimationFrame(tick);
    else dot.remove();
  };
  tick();`;
const shotTaken = 'window.__norvaneShotTaken = true;';

// The W3C name under which an element reference travels.
const elementKey = 'element-6066-11e4-a52e-4f735466cecf';

async function call<T>(
  driverUrl: string,
  method: string,
  path: string,
  body?: unknown,
): Promise<T> {
  const response = await fetch(`${driverUrl}${path}`, {
    method,
    headers: { 'content-type': 'application/json' },
    body: body === undefined ? undefined : JSON.stringify(body),
  });
  const json = (await response.json()) as { value: T & { error?: string; message?: string } };
  if (!response.ok) {
    throw new Error(`WebDriver ${method} ${path}: ${json.value?.error} ${json.value?.message}`);
  }
  return json.value;
}

/** Signs in from the sign-in card of the window, and waits for the workspace. */
export async function signIn(app: AppSession, account: { email: string; password: string }) {
  await app.type(await app.waitFor('#email'), account.email);
  await app.type(await app.findElement('#password'), account.password);
  await app.click(await app.findElement('form.login-form button[type="submit"]'));
  await app.waitFor('.nav-logout');
}

/**
 * Starts the application under automation and opens a session on its window; `args` go to the
 * application after --automation.
 */
export async function startApp(
  binary = appBinary,
  driverUrl = defaultDriverUrl,
  args: string[] = [],
): Promise<AppSession> {
  const send = <T>(method: string, path: string, body?: unknown) =>
    call<T>(driverUrl, method, path, body);
  const request = {
    capabilities: {
      alwaysMatch: { 'webkitgtk:browserOptions': { binary, args: ['--automation', ...args] } },
    },
  };
  // The driver takes a moment to notice that the previous application has gone.
  const deadline = Date.now() + 10_000;
  let created: { sessionId: string };
  for (;;) {
    try {
      created = await send<{ sessionId: string }>('POST', '/session', request);
      break;
    } catch (error) {
      if (!String(error).includes('Maximum number of active sessions') || Date.now() > deadline) {
        throw error;
      }
      await new Promise((resolve) => setTimeout(resolve, 200));
    }
  }
  const id = created.sessionId;
  const s = `/session/${id}`;
  // The recording wrapper notes this run's exit as the line after those already there.
  const exitsBefore =
    binary === appBinary && process.env.NORVANE_EXIT_LOG ? appExitStatuses().length : undefined;
  const session: AppSession = {
    id,
    executeAsync: (script, ...args) => send('POST', `${s}/execute/async`, { script, args }),
    execute: (script, ...args) => send('POST', `${s}/execute/sync`, { script, args }),
    navigate: async (url) => {
      await send('POST', `${s}/url`, { url });
    },
    url: () => send('GET', `${s}/url`),
    title: () => send('GET', `${s}/title`),
    screenshot: async () => {
      // The driver's screenshot waits for the window's next drawn frame, and the window draws
      // without the GPU, only what changed: a page at rest would never draw one. A dot that
      // nobody can see changes for a few frames.
      await send('POST', `${s}/execute/sync`, { script: redrawForScreenshot, args: [] });
      try {
        return Buffer.from(await send<string>('GET', `${s}/screenshot`), 'base64');
      } finally {
        await send('POST', `${s}/execute/sync`, { script: shotTaken, args: [] }).catch(() => {});
      }
    },
    setWindowRect: async (rect) => {
      await send('POST', `${s}/window/rect`, rect);
    },
    findElement: async (css) => {
      const found = await send<Record<string, string>>('POST', `${s}/element`, {
        using: 'css selector',
        value: css,
      });
      return (found[elementKey] ?? Object.values(found)[0]) as string;
    },
    click: async (element) => {
      await send('POST', `${s}/element/${element}/click`, {});
    },
    type: async (element, text) => {
      await send('POST', `${s}/element/${element}/value`, { text });
    },
    clear: async (element) => {
      await send('POST', `${s}/element/${element}/clear`, {});
    },
    waitFor: async (css, timeoutMs = 15000) => {
      const deadline = Date.now() + timeoutMs;
      for (;;) {
        try {
          return await session.findElement(css);
        } catch (error) {
          if (Date.now() > deadline) throw error;
          await new Promise((resolve) => setTimeout(resolve, 200));
        }
      }
    },
    switchToFrame: async (element) => {
      await send('POST', `${s}/frame`, { id: { [elementKey]: element } });
    },
    switchToParentFrame: async () => {
      await send('POST', `${s}/frame/parent`, {});
    },
    close: async () => {
      await send('DELETE', s).catch(() => undefined);
      // The application may still be ending when the driver answers; a test that starts the
      // next one or counts exits must not see this run's exit arrive late.
      if (exitsBefore === undefined) return;
      const deadline = Date.now() + 15_000;
      while (appExitStatuses().length <= exitsBefore && Date.now() < deadline) {
        await new Promise((resolve) => setTimeout(resolve, 50));
      }
    },
  };
  return session;
}

/**
 * One application for the tests of a file that each need a window at the sign-in card and leave
 * it there: started by the first test that asks, closed after the last. A test that fails may
 * leave the window anywhere: the next one gets an application started afresh.
 */
export function sharedApp(): () => Promise<AppSession> {
  let app: AppSession | undefined;
  afterEach(async ({ task }) => {
    if (task.result?.state !== 'fail') return;
    await app?.close();
    app = undefined;
  });
  afterAll(async () => {
    await app?.close();
  });
  return async () => (app ??= await startApp());
}

/** Resizes the window and waits until the page has taken the new size. */
export async function resizeWindow(app: AppSession, width: number, height: number) {
  await app.setWindowRect({ width, height });
  const deadline = Date.now() + 15_000;
  while (
    (await app.execute<number[]>('return [innerWidth, innerHeight]')).join() !==
    `${width},${height}`
  ) {
    if (Date.now() > deadline) throw new Error(`the window did not take ${width}x${height}`);
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
}

/** How each run of the application ended, oldest first (run.sh has every run noted). */
export function appExitStatuses(): number[] {
  const log = process.env.NORVANE_EXIT_LOG;
  if (!log || !existsSync(log)) return [];
  return readFileSync(log, 'utf8')
    .split('\n')
    .filter((line) => line !== '')
    .map(Number);
}

/** Calls a native command through the page's bridge; answers {ok, value} or {ok:false, error}. */
export function invokeInPage(
  session: AppSession,
  command: string,
  args: Record<string, unknown>,
): Promise<{ ok: boolean; value?: unknown; error?: string }> {
  return session.executeAsync(
    `const [command, args, done] = arguments;
     window.__NORVANE_BRIDGE__.invoke(command, args)
       .then((value) => done({ ok: true, value }), (e) => done({ ok: false, error: e.message }));`,
    command,
    args,
  );
}

/** Adds a frame showing `src` (an address of another origin) to the page, and runs the next
 * scripts inside it. */
export async function enterFrame(session: AppSession, src: string): Promise<void> {
  await session.executeAsync(
    `const [src, done] = arguments;
     const frame = document.createElement('iframe');
     frame.id = 'foreign-frame';
     frame.onload = () => done(true);
     frame.src = src;
     document.body.appendChild(frame);`,
    src,
  );
  await session.switchToFrame(await session.findElement('#foreign-frame'));
}
