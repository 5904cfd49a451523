import { existsSync, mkdtempSync, readFileSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';

import { afterAll, beforeAll, describe, expect, it } from 'vitest';

import { startApp, type AppSession } from './webdriver';

// The run gets a configuration folder of its own; its user-dirs file names the Downloads folder.
const configHome = process.env.XDG_CONFIG_HOME;

describe.skipIf(!configHome)('a file the page saves in the desktop window', () => {
  let app: AppSession;
  let downloads = '';

  beforeAll(async () => {
    downloads = join(mkdtempSync(join(configHome ?? '', '..', 'home-')), 'Downloads');
    writeFileSync(join(configHome ?? '', 'user-dirs.dirs'), `XDG_DOWNLOAD_DIR="${downloads}"\n`);
    app = await startApp();
    await app.waitFor('#root');
  });
  afterAll(async () => {
    await app?.close();
    rmSync(join(configHome ?? '', 'user-dirs.dirs'), { force: true });
  });

  it("lands in the user's Downloads folder, never over an earlier file", async () => {
    const save = (text: string) =>
      app.executeAsync(
        `const [text, done] = arguments;
         const link = document.createElement('a');
         link.href = URL.createObjectURL(new Blob([text], { type: 'text/csv' }));
         link.download = '../.sales-history-2026-03-02.csv';
         document.body.append(link);
         link.click();
         link.remove();
         done(true);`,
        text,
      );
    // The web view itself already drops the path and the leading dot of the page's name.
    await save('first\r\n');
    await expect
      .poll(() => existsSync(join(downloads, 'sales-history-2026-03-02.csv')), { timeout: 10_000 })
      .toBe(true);
    await save('second\r\n');
    const second = join(downloads, 'sales-history-2026-03-02 (1).csv');
    await expect
      .poll(() => existsSync(second) && readFileSync(second, 'utf8'), { timeout: 10_000 })
      .toBe('second\r\n');

    expect(readFileSync(join(downloads, 'sales-history-2026-03-02.csv'), 'utf8')).toBe('first\r\n');
    expect(readdirSync(join(downloads, '..'))).toEqual(['Downloads']);
  });
});
