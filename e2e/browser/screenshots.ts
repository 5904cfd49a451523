import type { Page } from '@playwright/test';

const windowSizes = [
  { width: 800, height: 600 },
  { width: 1280, height: 800 },
];

/** Screenshots of what is on screen at both window sizes and in both themes. */
export async function screenshots(page: Page, artifacts: string, name: string) {
  for (const theme of ['light', 'dark']) {
    await page.evaluate(
      (value) => document.documentElement.setAttribute('data-theme', value),
      theme,
    );
    // Colours change with a short transition; the shots wait for it to end.
    await page.waitForTimeout(500);
    for (const size of windowSizes) {
      await page.setViewportSize(size);
      const shot = `${artifacts}/${name}-${theme}-${size.width}x${size.height}`;
      await page.screenshot({ path: `${shot}.png` });
      // A page taller than the window is shot again scrolled to its end.
      const workspace = page.locator('.workspace');
      const scrolls = await workspace.evaluate((pane) => pane.scrollHeight > pane.clientHeight);
      if (scrolls) {
        await workspace.evaluate((pane) => pane.scrollTo(0, pane.scrollHeight));
        await page.screenshot({ path: `${shot}-end.png` });
        await workspace.evaluate((pane) => pane.scrollTo(0, 0));
      }
    }
  }
  await page.evaluate(() => document.documentElement.setAttribute('data-theme', 'light'));
  await page.setViewportSize({ width: 1280, height: 800 });
}
