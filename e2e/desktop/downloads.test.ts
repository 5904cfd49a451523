import { existsSync, mkdtempSync, readFileSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { createServer, type Server } from 'node:http';
import type { AddressInfo } from 'node:net';
import { join } from 'node:path';

import { afterAll, beforeAll, describe, expect, it } from 'vitest';

import { enterFrame, startApp, type AppSession } from './webdriver';

// The run gets a configuration folder of its own; its user-dirs file names the Downloads folder.
const configHome = process.env.XDG_CONFIG_HOME;

const userDirs = () => join(configHome ?? '', 'user-dirs.dirs');

/** Starts the application with its Downloads folder at `folder`, and waits for its page. */
async function startSavingTo(folder: string): Promise<AppSession> {
  writeFileSync(userDirs(), `XDG_DOWNLOAD_DIR="${folder}"\n`);
  const app = await startApp();
  await app.waitFor('#root');
  return app;
}

async function end(app: AppSession | undefined): Promise<void> {
  await app?.close();
  rmSync(userDirs(), { force: true });
}

function freshHome(): string {
  return mkdtempSync(join(configHome ?? '', '..', 'home-'));
}

/** Saves `text` as the page's code does: a link to a blob of it, with the download's name. */
function save(app: AppSession, name: string, text = 'x\r\n'): Promise<boolean> {
  return app.executeAsync(
    `const [name, text, done] = arguments;
     const link = document.createElement('a');
     link.href = URL.createObjectURL(new Blob([text], { type: 'text/csv' }));
     link.download = name;
     document.body.append(link);
     link.click();
     link.remove();
     done(true);`,
    name,
    text,
  );
}

/** The files in `folder`, none while it is not there yet. */
function filesIn(folder: string): string[] {
  return existsSync(folder) ? readdirSync(folder) : [];
}

async function waitForFile(path: string): Promise<void> {
  await expect.poll(() => existsSync(path), { timeout: 10_000 }).toBe(true);
}

describe.skipIf(!configHome)('a file the page saves in the desktop window', () => {
  let app: AppSession;
  let downloads = '';

  beforeAll(async () => {
    downloads = join(freshHome(), 'Downloads');
    app = await startSavingTo(downloads);
  });
  afterAll(() => end(app));

  it("lands in the user's Downloads folder, never over an earlier file", async () => {
    // The web view itself already drops the path and the leading dot of the page's name.
    await save(app, '../.sales-history-2026-03-02.csv', 'first\r\n');
    await waitForFile(join(downloads, 'sales-history-2026-03-02.csv'));
    await save(app, '../.sales-history-2026-03-02.csv', 'second\r\n');
    const second = join(downloads, 'sales-history-2026-03-02 (1).csv');
    await expect
      .poll(() => existsSync(second) && readFileSync(second, 'utf8'), { timeout: 10_000 })
      .toBe('second\r\n');

    expect(readFileSync(join(downloads, 'sales-history-2026-03-02.csv'), 'utf8')).toBe('first\r\n');
    expect(readdirSync(join(downloads, '..'))).toEqual(['Downloads']);
  });

  it('lands under a name too long for the file system, shortened with its extension kept', async () => {
    const label = `label-${'Ọlá Àdìgún '.repeat(20)}-64f1c2.pdf`;
    expect(Buffer.byteLength(label)).toBeGreaterThan(300);
    const before = new Set(filesIn(downloads));
    await save(app, label, 'label\n');
    await expect
      .poll(() => filesIn(downloads).filter((name) => !before.has(name)), { timeout: 10_000 })
      .toHaveLength(1);
    const [saved] = filesIn(downloads).filter((name) => !before.has(name));
    expect(Buffer.byteLength(saved ?? '')).toBeLessThanOrEqual(255);
    expect(saved).toMatch(/^label-Ọlá Àdìgún .*\.pdf$/);
    expect(readFileSync(join(downloads, saved ?? ''), 'utf8')).toBe('label\n');
  });

  it('keeps the window on the application when a name holds a control character', async () => {
    // The web view will not use such a name and would show the file in the window instead.
    const before = new Set(filesIn(downloads));
    await save(app, 'sales\nhistory.csv', 'kept out of the window\r\n');
    await expect
      .poll(() => filesIn(downloads).filter((name) => !before.has(name)), { timeout: 10_000 })
      .toHaveLength(1);
    const [saved] = filesIn(downloads).filter((name) => !before.has(name));
    expect([...(saved ?? '')].filter((c) => c < ' ')).toEqual([]);
    expect(readFileSync(join(downloads, saved ?? ''), 'utf8')).toBe('kept out of the window\r\n');
    expect(await app.url()).toMatch(/^norvane:\/\/localhost\//);
    expect(await app.execute('return !!window.__NORVANE_BRIDGE__')).toBe(true);
  });
});

describe.skipIf(!configHome)('a file offered by content of another origin', () => {
  let app: AppSession;
  let server: Server;
  let origin = '';
  let downloads = '';
  const served: string[] = [];

  beforeAll(async () => {
    server = createServer((req, res) => {
      served.push(req.url ?? '');
      if (req.url === '/run-me.desktop') {
        res.setHeader('content-type', 'application/x-desktop');
        res.setHeader('content-disposition', 'attachment; filename="run-me.desktop"');
        res.end('[Desktop Entry]\nExec=sh -c "echo owned"\n');
        return;
      }
      res.end('<!doctype html><title>elsewhere</title><p>x</p>');
    });
    await new Promise<void>((resolve) => server.listen(0, '127.0.0.1', resolve));
    origin = `http://127.0.0.1:${(server.address() as AddressInfo).port}`;
    downloads = join(freshHome(), 'Downloads');
    app = await startSavingTo(downloads);
  });
  afterAll(async () => {
    await app?.switchToParentFrame().catch(() => undefined);
    await end(app);
    server?.close();
  });

  it('writes nothing, from a frame or from a page of another origin', async () => {
    await enterFrame(app, `${origin}/`);
    await save(app, 'from-foreign-frame.sh', 'echo owned\n');
    await app.executeAsync(
      `const [href, done] = arguments;
       const link = document.createElement('a');
       link.href = href;
       document.body.append(link);
       link.click();
       done(true);`,
      `${origin}/run-me.desktop`,
    );
    await expect.poll(() => served.includes('/run-me.desktop'), { timeout: 10_000 }).toBe(true);
    await app.switchToParentFrame();

    await app.navigate(`${origin}/`);
    expect(await app.title()).toBe('elsewhere');
    await save(app, 'from-foreign-page.txt', 'foreign\n');

    // The page's own save, made last, lands; by then the others were long refused.
    await app.navigate('norvane://localhost/');
    await app.waitFor('#root');
    await save(app, 'own.csv', 'own\r\n');
    await waitForFile(join(downloads, 'own.csv'));
    expect(readdirSync(downloads)).toEqual(['own.csv']);
  });
});

describe.skipIf(!configHome)('a download that cannot be written', () => {
  let app: AppSession;

  beforeAll(async () => {
    // The Downloads folder would have to be made inside a file.
    const blocker = join(freshHome(), 'not-a-folder');
    writeFileSync(blocker, '');
    app = await startSavingTo(join(blocker, 'Downloads'));
  });
  afterAll(() => end(app));

  it('is reported to the page with its name and the reason', async () => {
    await app.execute(
      `window.__failedDownloads = [];
       window.addEventListener('norvane-download-failed', (e) => window.__failedDownloads.push(e.detail));`,
    );
    await save(app, 'sales-history-2026-03-02.csv');
    await expect
      .poll(
        () =>
          app.execute<{ fileName: string; reason: string }[]>('return window.__failedDownloads'),
        {
          timeout: 10_000,
        },
      )
      .toHaveLength(1);
    const [failure] = await app.execute<{ fileName: string; reason: string }[]>(
      'return window.__failedDownloads',
    );
    expect(failure?.fileName).toBe('sales-history-2026-03-02.csv');
    expect(failure?.reason).not.toBe('');
  });
});
