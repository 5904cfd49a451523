import {
  chmodSync,
  existsSync,
  mkdirSync,
  mkdtempSync,
  readFileSync,
  rmSync,
  writeFileSync,
} from 'node:fs';
import { createServer, type Server } from 'node:http';
import type { AddressInfo } from 'node:net';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

import { afterAll, beforeAll, describe, expect, it } from 'vitest';

import { processesOnThisDisplay } from './process-tree';
import { appExitStatuses, enterFrame, invokeInPage, startApp, type AppSession } from './webdriver';
import { topLevelWindows } from './x-windows';

/** The executable the driver starts (through the recording wrapper). */
const underTest = process.env.NORVANE_APP_UNDER_TEST ?? 'build/src/norvane-automation';

async function waitForPage(app: AppSession): Promise<void> {
  await app.waitFor('#root');
  await app.executeAsync(
    `const done = arguments[0];
     const ready = () =>
       document.readyState === 'complete' && window.__NORVANE_BRIDGE__ &&
       document.getElementById('root')?.childElementCount > 0;
     const poll = () => (ready() ? done(true) : setTimeout(poll, 50));
     poll();`,
  );
  // Let the first frame paint before anything looks at the window.
  await app.executeAsync(
    `const done = arguments[0]; requestAnimationFrame(() => requestAnimationFrame(() => done(true)));`,
  );
}

describe('the desktop window', () => {
  let app: AppSession;

  beforeAll(async () => {
    app = await startApp();
    await waitForPage(app);
  });
  afterAll(async () => {
    await app?.close();
  });

  it('opens one window titled Norvane of 800 by 600 showing the page from the asset table', async () => {
    const windows = topLevelWindows().filter((w) => w.title === 'Norvane');
    expect(windows).toEqual([{ title: 'Norvane', width: 800, height: 600 }]);
    expect(await app.url()).toMatch(/^norvane:\/\/localhost\/(index\.html)?$/);
    expect(await app.title()).toBe('Norvane');
    writeFileSync('e2e/artifacts/desktop-window.png', await app.screenshot());
  });

  it('draws the page with no GL driver loaded into its own process', async () => {
    // The window draws without the GPU: a GL driver here (the software one brings LLVM) would only
    // have held up the page's start. The other suite's window runs beside this one, on a display
    // of its own.
    const own = processesOnThisDisplay(underTest);
    expect(own).toHaveLength(1);
    const libraries = readFileSync(`/proc/${own[0]}/maps`, 'utf8')
      .split('\n')
      .map((line) => line.split(/\s+/)[5] ?? '')
      .filter((path) => /libEGL_mesa|_dri\.so|libLLVM/.test(path));
    expect([...new Set(libraries)]).toEqual([]);
  });

  it('sets its text in Inter, served from its own files', async () => {
    // The machine has no Inter installed: only the window's own file can supply it, and the
    // engine otherwise falls back to the system faces without a word.
    const faces = await app.executeAsync<{ family: string; status: string }[]>(
      `const done = arguments[0];
       document.fonts.ready.then(() => done([...document.fonts].map((face) =>
         ({ family: face.family.replace(/["']/g, ''), status: face.status }))));`,
    );
    expect(faces.filter((face) => face.family === 'Inter' && face.status === 'loaded')).not.toEqual(
      [],
    );
    expect(faces.filter((face) => face.status === 'error')).toEqual([]);
  });

  it('writes amounts with digit grouping, also on a machine with no locale set', async () => {
    // With no locale set (as on most test machines) WebKit alone would write "19500".
    const written = await app.execute<string[]>(
      `return [navigator.language, new Intl.NumberFormat(undefined, { maximumFractionDigits: 2 })
        .format(1950000.5)];`,
    );
    expect(written[0]).not.toMatch(/^(C|POSIX)\b/);
    expect(written[1]).toBe('1,950,000.5');
  });

  it('answers page calls through the bridge and the command authority', async () => {
    expect(await invokeInPage(app, 'secure_set', { key: 'bridge_probe', value: 'ok ✓' })).toEqual({
      ok: true,
      value: null,
    });
    expect(await invokeInPage(app, 'secure_get', { key: 'bridge_probe' })).toEqual({
      ok: true,
      value: 'ok ✓',
    });
    expect(await invokeInPage(app, 'no_such_command', {})).toEqual({
      ok: false,
      error: 'Command no_such_command not found',
    });
    expect(await invokeInPage(app, 'plugin:app|name', {})).toEqual({ ok: true, value: 'Norvane' });
    expect(await invokeInPage(app, 'plugin:window|title', {})).toEqual({
      ok: true,
      value: 'Norvane',
    });
    expect(await invokeInPage(app, 'plugin:tray|new', {})).toEqual({
      ok: false,
      error: 'Command plugin:tray|new not found',
    });
    expect(await invokeInPage(app, 'plugin:window|set_size', {})).toEqual({
      ok: false,
      error: 'Command plugin:window|set_size not allowed by ACL',
    });
  });

  const keyError = (command: string, reason: string) =>
    `invalid args \`key\` for command \`${command}\`: ${reason}`;
  const valueError = (reason: string) =>
    `invalid args \`value\` for command \`secure_set\`: ${reason}`;
  const unsendable = (found: string) =>
    `invalid type: ${found}, expected a value that can be sent to the host`;
  const lone = 'invalid type: string with a lone surrogate, expected a string of Unicode text';
  const bytes = (command: string) =>
    keyError(
      command,
      `command ${command} expected a value for key key but the IPC call used a bytes payload`,
    );
  const malformed = 'cannot open a malformed address: ';
  // Each call is written as page code: functions, symbols and bytes cannot come from the test.
  it.each([
    [
      'a function as the key',
      `'secure_get'`,
      `({ key: () => 'k' })`,
      keyError('secure_get', unsendable('function')),
    ],
    [
      'a symbol as the value',
      `'secure_set'`,
      `({ key: 'k', value: Symbol('v') })`,
      valueError(unsendable('symbol')),
    ],
    [
      'a big integer as the key',
      `'secure_delete'`,
      `({ key: 10n })`,
      keyError('secure_delete', unsendable('bigint')),
    ],
    [
      'a record that holds itself',
      `'secure_get'`,
      `(() => { const key = {}; key.self = key; return { key }; })()`,
      keyError('secure_get', unsendable('object that holds itself')),
    ],
    [
      'a record whose objects share structure 20 levels deep',
      `'secure_get'`,
      `(() => { let key = { leaf: 'k' }; for (let i = 0; i < 20; i++) key = { l: key, r: key }; return { key }; })()`,
      keyError('secure_get', unsendable('object that appears twice')),
    ],
    [
      'arguments nested 10,000 levels deep',
      `'secure_get'`,
      `(() => { let key = 'k'; for (let i = 0; i < 10000; i++) key = [key]; return { key }; })()`,
      'invalid args for command `secure_get`: the arguments are nested deeper than 32 levels',
    ],
    [
      'arguments larger than the host reads',
      `'secure_set'`,
      `({ key: 'k', value: 'x'.repeat(1024 * 1024) })`,
      'invalid args for command `secure_set`: the arguments are larger than 1048576 bytes as JSON text',
    ],
    [
      'a lone surrogate in the key',
      `'secure_set'`,
      `({ key: 'access\\uD800token', value: 'v' })`,
      keyError('secure_set', lone),
    ],
    [
      'a lone surrogate in the value',
      `'secure_set'`,
      `({ key: 'k', value: '\\uDC00' })`,
      valueError(lone),
    ],
    [
      'bytes as the argument record',
      `'secure_get'`,
      `new TextEncoder().encode('{"key":"k"}')`,
      bytes('secure_get'),
    ],
    ['a buffer as the argument record', `'secure_set'`, `new ArrayBuffer(4)`, bytes('secure_set')],
    // Values the channel cannot copy: it would drop the call without a word.
    [
      'a function inside a Map',
      `'secure_get'`,
      `({ key: new Map([['k', () => 'v']]) })`,
      keyError('secure_get', unsendable('function')),
    ],
    [
      'a symbol inside a Set',
      `'secure_set'`,
      `({ key: 'k', value: new Set(['v', Symbol('v')]) })`,
      valueError(unsendable('symbol')),
    ],
    [
      'a DOM node',
      `'secure_get'`,
      `({ key: document.body })`,
      keyError('secure_get', unsendable('HTMLBodyElement')),
    ],
    [
      'a DOM node as the key of a Map',
      `'secure_get'`,
      `({ key: new Map([[document.createElement('p'), 'k']]) })`,
      keyError('secure_get', unsendable('HTMLParagraphElement')),
    ],
    [
      'a Promise',
      `'secure_set'`,
      `({ key: 'k', value: Promise.resolve('v') })`,
      valueError(unsendable('Promise')),
    ],
    [
      'a WeakMap',
      `'secure_get'`,
      `({ key: new WeakMap() })`,
      keyError('secure_get', unsendable('WeakMap')),
    ],
    [
      'a WeakSet inside a list',
      `'secure_get'`,
      `({ key: ['k', new WeakSet()] })`,
      keyError('secure_get', unsendable('WeakSet')),
    ],
    [
      'a revoked Proxy',
      `'secure_get'`,
      `(() => { const { proxy, revoke } = Proxy.revocable({}, {}); revoke(); return { key: proxy }; })()`,
      expect.stringMatching(
        /^invalid args `key` for command `secure_get`: invalid type: value that cannot be read \(TypeError: .+\), expected a value that can be sent to the host$/,
      ),
    ],
    [
      'a getter that throws',
      `'secure_get'`,
      `({ get key() { throw new Error('no key today'); } })`,
      keyError('secure_get', unsendable('value that cannot be read (Error: no key today)')),
    ],
    [
      'a Set that holds itself',
      `'secure_get'`,
      `(() => { const key = new Set(); key.add(key); return { key }; })()`,
      keyError('secure_get', unsendable('object that holds itself')),
    ],
    [
      'a list 100,000 levels deep inside a Set',
      `'secure_get'`,
      `(() => { let k = 'k'; for (let i = 0; i < 100000; i++) k = [k]; return { key: new Set([k]) }; })()`,
      'invalid args for command `secure_get`: the arguments are nested deeper than 32 levels',
    ],
    [
      'Maps nested 100,000 levels deep',
      `'secure_get'`,
      `(() => { let k = 'k'; for (let i = 0; i < 100000; i++) k = new Map([['k', k]]); return { key: k }; })()`,
      'invalid args for command `secure_get`: the arguments are nested deeper than 32 levels',
    ],
    [
      'a Map that holds 100 MB',
      `'secure_set'`,
      `({ key: 'k', value: new Map([['v', 'x'.repeat(100 * 1024 * 1024)]]) })`,
      'invalid args for command `secure_set`: the arguments are larger than 1048576 bytes as JSON text',
    ],
    [
      'a Set of many small strings past the size',
      `'secure_set'`,
      `({ key: 'k', value: new Set(Array.from({ length: 200000 }, (_, i) => 'v' + i)) })`,
      'invalid args for command `secure_set`: the arguments are larger than 1048576 bytes as JSON text',
    ],
    [
      'a number as the key',
      `'secure_get'`,
      `({ key: 5 })`,
      keyError('secure_get', 'invalid type: number `5`, expected a string'),
    ],
    [
      'a NUL in the command name',
      `'secure_get\\u0000x'`,
      `({ key: 'k' })`,
      'Command secure_get\u0000x not found',
    ],
    [
      'an address with a blank',
      `'plugin:shell|open'`,
      `({ path: 'https://exa mple.com/' })`,
      `${malformed}it holds a blank or a control character`,
    ],
    [
      'an address with a NUL',
      `'plugin:shell|open'`,
      `({ path: 'https://example.com/\\u0000.evil' })`,
      `${malformed}it holds a blank or a control character`,
    ],
    [
      'an unclosed IPv6 host',
      `'plugin:shell|open'`,
      `({ path: 'https://[::1/' })`,
      `${malformed}its IPv6 host is not closed`,
    ],
    [
      'a bad percent escape',
      `'plugin:shell|open'`,
      `({ path: 'https://example.com/%zz' })`,
      `${malformed}a percent escape is not two hex digits`,
    ],
    [
      'an http address without a host',
      `'plugin:shell|open'`,
      `({ path: 'http:///receipts' })`,
      `${malformed}it has no host`,
    ],
    [
      'an address whose port is past 65535',
      `'plugin:shell|open'`,
      `({ path: 'https://example.com:99999/' })`,
      `${malformed}its port is not between 1 and 65535`,
    ],
    [
      'an address of another scheme',
      `'plugin:shell|open'`,
      `({ path: 'file:///etc/passwd' })`,
      'only http, https, mailto and tel addresses can be opened',
    ],
  ])('refuses %s with its own text', async (_, command, args, text) => {
    const answer = await app.executeAsync<{ ok: boolean; error?: string }>(
      `const done = arguments[0];
       setTimeout(() => done({ ok: false, error: 'no answer within 10 s' }), 10000);
       Promise.resolve()
         .then(() => window.__NORVANE_BRIDGE__.invoke(${command}, ${args}))
         .then((value) => done({ ok: true, value }), (e) => done({ ok: false, error: e.message }));`,
    );
    expect(answer).toEqual({ ok: false, error: text });
  });

  it('reads a Proxy over the arguments once, through its traps, as JSON would', async () => {
    const answer = await app.executeAsync<unknown>(
      `const done = arguments[0];
       let reads = 0;
       const args = new Proxy({ key: 'bridge_proxy_probe' }, {
         get: (target, name) => { if (name === 'key') reads++; return target[name]; },
       });
       window.__NORVANE_BRIDGE__.invoke('secure_get', args)
         .then((value) => done({ value, reads }), (e) => done({ error: e.message, reads }));`,
    );
    expect(answer).toEqual({ value: null, reads: 1 });
  });

  it('sends what it checked: a getter that turns large after the check reaches the host small', async () => {
    // Read a second time (as the channel copies the call), this getter gives an object of 500,000
    // members: the host would read it for seconds, its memory growing by hundreds of MiB.
    const host = processesOnThisDisplay(underTest);
    expect(host).toHaveLength(1);
    const peakKiB = () =>
      Number(/VmHWM:\s+(\d+)/.exec(readFileSync(`/proc/${host[0]}/status`, 'utf8'))![1]);
    const before = peakKiB();
    const answer = await app.executeAsync<{
      stored: unknown;
      reads: number;
      longestFrameMs: number;
      answeredInMs: number;
    }>(
      `const done = arguments[0];
       const large = {};
       for (let i = 0; i < 500000; i++) large['m' + i] = i;
       let reads = 0;
       const args = { key: 'bridge_getter_probe', get value() { return reads++ ? large : 'small'; } };
       // Frames are counted from before the call until well after its answer.
       const frames = [];
       let counting = true;
       const frame = (time) => { frames.push(time); if (counting) requestAnimationFrame(frame); };
       requestAnimationFrame(frame);
       setTimeout(() => {
         const start = performance.now();
         window.__NORVANE_BRIDGE__.invoke('secure_set', args)
           .then(() => {
             const answeredInMs = performance.now() - start;
             return window.__NORVANE_BRIDGE__.invoke('secure_get', { key: 'bridge_getter_probe' })
               .then((stored) => ({ stored, answeredInMs }));
           })
           .then(({ stored, answeredInMs }) => setTimeout(() => {
             counting = false;
             const gaps = frames.slice(1).map((time, i) => time - frames[i]);
             done({ stored, reads, answeredInMs, longestFrameMs: Math.max(...gaps) });
           }, 500), (e) => done({ stored: e.message, reads, answeredInMs: -1, longestFrameMs: -1 }));
       }, 300);`,
    );
    expect(answer.stored).toBe('small');
    expect(answer.reads).toBe(1);
    // Generous bounds for a busy machine: the fault froze the window for seconds.
    expect(answer.answeredInMs).toBeLessThan(1000);
    expect(answer.longestFrameMs).toBeLessThan(1000);
    expect(peakKiB() - before).toBeLessThan(64 * 1024);
    await invokeInPage(app, 'secure_delete', { key: 'bridge_getter_probe' });
  });

  it('opens a web address with the system handler, which inherits none of the window engine settings', async () => {
    // A stand-in browser, the system's handler of https addresses for this run, notes what it got.
    const scratch = mkdtempSync(join(tmpdir(), 'norvane-handler-'));
    const applications = join(process.env.XDG_DATA_HOME!, 'applications');
    const desktopFile = join(applications, 'norvane-test-browser.desktop');
    const defaults = join(process.env.XDG_CONFIG_HOME!, 'mimeapps.list');
    const handler = join(scratch, 'browser');
    writeFileSync(
      handler,
      `#!/bin/sh\nenv > '${scratch}/env.part'\nprintf '%s' "$1" > '${scratch}/address'\n` +
        `mv '${scratch}/env.part' '${scratch}/env'\n`,
    );
    chmodSync(handler, 0o755);
    mkdirSync(applications, { recursive: true });
    writeFileSync(
      desktopFile,
      `[Desktop Entry]\nType=Application\nName=Test browser\nNoDisplay=true\n` +
        `Exec=${handler} %u\nMimeType=x-scheme-handler/https;\n`,
    );
    writeFileSync(
      defaults,
      '[Default Applications]\nx-scheme-handler/https=norvane-test-browser.desktop\n',
    );
    try {
      const address = 'https://example.com/receipts?sale=1';
      expect(await invokeInPage(app, 'plugin:shell|open', { path: address })).toEqual({
        ok: true,
        value: null,
      });
      const deadline = Date.now() + 15_000;
      while (!existsSync(join(scratch, 'env')) && Date.now() < deadline) {
        await new Promise((resolve) => setTimeout(resolve, 50));
      }
      expect(readFileSync(join(scratch, 'address'), 'utf8')).toBe(address);
      const inherited = readFileSync(join(scratch, 'env'), 'utf8')
        .split('\n')
        .map((line) => line.split('=')[0]);
      // What the window sets for its own engine stays with it (a value set before it started
      // would be the user's, and passes on).
      for (const name of [
        'WEBKIT_DISABLE_DMABUF_RENDERER',
        'GDK_GL',
        'WEBKIT_WEB_RENDER_DEVICE_FILE',
      ]) {
        if (process.env[name] === undefined) expect(inherited).not.toContain(name);
      }
      expect(inherited).toContain('XDG_DATA_HOME');
    } finally {
      rmSync(desktopFile, { force: true });
      rmSync(defaults, { force: true });
      rmSync(scratch, { recursive: true, force: true });
    }
  });

  it('serves each asset with its type in the headers that fetch and XHR read', async () => {
    const types = await app.executeAsync<Record<string, string | null>>(
      `const done = arguments[0];
       const script = document.querySelector('script[type="module"]').getAttribute('src');
       const logo = document.querySelector('link[rel="icon"]').getAttribute('href');
       const viaXhr = (path) => new Promise((resolve) => {
         const request = new XMLHttpRequest();
         request.onloadend = () => resolve(request.getResponseHeader('content-type'));
         request.open('GET', path);
         request.send();
       });
       Promise.all([
         fetch(script).then((r) => r.headers.get('content-type')),
         fetch(logo).then((r) => r.headers.get('content-type')),
         viaXhr('/index.html'),
       ]).then(([js, png, html]) => done({ js, png, html }));`,
    );
    expect(types).toEqual({ js: 'text/javascript', png: 'image/png', html: 'text/html' });
  });
});

describe('a page from another origin in the same window', () => {
  let app: AppSession;
  let server: Server;

  beforeAll(async () => {
    server = createServer((_, res) => res.end('<!doctype html><title>elsewhere</title><p>x</p>'));
    await new Promise<void>((resolve) => server.listen(0, '127.0.0.1', resolve));
    app = await startApp();
    await waitForPage(app);
  });
  afterAll(async () => {
    await app?.close();
    server?.close();
  });

  it('is refused the application commands', async () => {
    const { port } = server.address() as AddressInfo;
    await app.navigate(`http://127.0.0.1:${port}/`);
    expect(await app.title()).toBe('elsewhere');
    expect(await invokeInPage(app, 'secure_get', { key: 'access_token' })).toEqual({
      ok: false,
      error: 'Command secure_get not allowed by ACL',
    });
    expect(await postToHandler(app, 'secure_get', { key: 'access_token' })).toEqual({
      ok: false,
      error: 'Command secure_get not allowed by ACL',
    });
  });
});

/** Posts a call to the host's message handler itself, past any bridge; answers its reply. */
function postToHandler(
  app: AppSession,
  command: string,
  args: Record<string, unknown>,
  extra: Record<string, unknown> = {},
): Promise<unknown> {
  return app.executeAsync(
    `const [command, args, extra, done] = arguments;
     window.webkit.messageHandlers.norvane.postMessage({ command, args, ...extra })
       .then((reply) => done(reply), (e) => done({ thrown: String(e) }));`,
    command,
    args,
    extra,
  );
}

describe("a frame of another origin inside the application's page", () => {
  let app: AppSession;
  let server: Server;

  beforeAll(async () => {
    server = createServer((_, res) => res.end('<!doctype html><title>framed</title><p>ad</p>'));
    await new Promise<void>((resolve) => server.listen(0, '127.0.0.1', resolve));
    app = await startApp();
    await waitForPage(app);
    await invokeInPage(app, 'secure_set', { key: 'access_token', value: "the page's own" });
    const { port } = server.address() as AddressInfo;
    await enterFrame(app, `http://127.0.0.1:${port}/`);
  });
  afterAll(async () => {
    await app?.switchToParentFrame().catch(() => undefined);
    await app?.close();
    server?.close();
  });

  const refused = (command: string) => ({
    ok: false,
    error: `Command ${command} not allowed by ACL`,
  });

  it.each([
    ['secure_get', { key: 'access_token' }],
    ['secure_set', { key: 'access_token', value: 'from the frame' }],
    ['secure_delete', { key: 'access_token' }],
    ['plugin:shell|open', { path: 'https://example.com/' }],
    ['plugin:app|name', {}],
    ['plugin:__NORVANE_CHANNEL__|fetch', { id: 1 }],
  ])('is refused %s through the bridge and by posting to the handler', async (command, args) => {
    expect(await app.execute('return document.title')).toBe('framed');
    expect(await invokeInPage(app, command, args)).toEqual(refused(command));
    expect(await postToHandler(app, command, args)).toEqual(refused(command));
    expect(await postToHandler(app, command, args, { token: '0'.repeat(32) })).toEqual(
      refused(command),
    );
  });

  it('is refused before the host reads a message that shares structure 20 levels deep', async () => {
    const answer = await app.executeAsync(
      `const done = arguments[0];
       let key = { leaf: 'k' };
       for (let i = 0; i < 20; i++) key = { l: key, r: key };
       window.webkit.messageHandlers.norvane.postMessage({ command: 'secure_get', args: { key } })
         .then((reply) => done(reply), (e) => done({ thrown: String(e) }));`,
    );
    expect(answer).toEqual(refused('secure_get'));
  });

  it('leaves the page reading and writing as before, nothing written by the frame', async () => {
    await app.switchToParentFrame();
    try {
      expect(await invokeInPage(app, 'secure_get', { key: 'access_token' })).toEqual({
        ok: true,
        value: "the page's own",
      });
      expect(await invokeInPage(app, 'secure_set', { key: 'access_token', value: 'next' })).toEqual(
        { ok: true, value: null },
      );
      expect(await invokeInPage(app, 'secure_delete', { key: 'access_token' })).toEqual({
        ok: true,
        value: null,
      });
    } finally {
      await app.switchToFrame(await app.findElement('#foreign-frame'));
    }
  });
});

describe('closing the window', () => {
  it('ends the application with status 0', async () => {
    const before = appExitStatuses().length;
    const app = await startApp();
    await waitForPage(app);
    await app.close();
    const deadline = Date.now() + 15_000;
    while (appExitStatuses().length === before && Date.now() < deadline) {
      await new Promise((resolve) => setTimeout(resolve, 100));
    }
    expect(appExitStatuses().slice(before)).toEqual([0]);
  });
});

describe('a restart of the application', () => {
  it('keeps what the page stored in the credential store and in local storage', async () => {
    const first = await startApp();
    await waitForPage(first);
    await invokeInPage(first, 'secure_set', { key: 'access_token', value: 'token-ÄÖ-1' });
    await first.execute(`localStorage.setItem('norvane-restart-probe', 'kept')`);
    await first.close();

    const second = await startApp();
    try {
      await waitForPage(second);
      expect(await invokeInPage(second, 'secure_get', { key: 'access_token' })).toEqual({
        ok: true,
        value: 'token-ÄÖ-1',
      });
      expect(await second.execute(`return localStorage.getItem('norvane-restart-probe')`)).toBe(
        'kept',
      );
      await invokeInPage(second, 'secure_delete', { key: 'access_token' });
    } finally {
      await second.close();
    }
  });
});
