import { mkdirSync, writeFileSync } from 'node:fs';

import { describe, expect, it } from 'vitest';

import { setTheme } from './screen-look';
import { standInForTheWindow } from './stand-in';
import { sharedApp, signIn } from './webdriver';
import { showScreen, storeTabs, waitForLoaded, type Tab } from './workspace-tabs';

// While the counter's grid loads a search, its note covers the cards in the real window: the
// cards stay drawn under it, and the pointer reaches the note, never a unit of the last answer.

const standIn = standInForTheWindow();
const pos: Tab = { id: 'pos', title: 'POS' };

/** What the pointer would reach at the middle of the first card's first unit, and the note. */
function underFirstUnit() {
  const unit = document.querySelector('.pos-product-card .pos-unit-btn')!.getBoundingClientRect();
  const reached = document.elementFromPoint(unit.left + unit.width / 2, unit.top + unit.height / 2);
  return {
    reachesNote: !!reached?.closest('.pos-products-loading'),
    note: document.querySelector('.pos-products-loading')?.textContent ?? null,
  };
}

describe('the counter while its grid loads', () => {
  const shared = sharedApp();

  it('covers the cards with "Loading inventory…", which takes the pointer', async () => {
    const { owner } = await standIn.control.demo();
    const app = await shared();
    await storeTabs(app, [pos], standIn.control);
    await signIn(app, owner);
    await showScreen(app, pos);
    await waitForLoaded(app, pos);

    await standIn.control.clearRequests();
    await standIn.control.delay({ method: 'GET', path: '/inventory', ms: 4000, count: 1 });
    await app.type(await app.findElement('input[aria-label="Search products"]'), 'r');
    await app.waitFor('.pos-products-loading');
    const seen = await app.execute<ReturnType<typeof underFirstUnit>>(
      `const __name = (f) => f; return (${underFirstUnit.toString()})();`,
    );
    mkdirSync('e2e/artifacts/pos', { recursive: true });
    for (const theme of ['light', 'dark'] as const) {
      await setTheme(app, theme);
      writeFileSync(`e2e/artifacts/pos/grid-loading-${theme}.png`, await app.screenshot());
    }

    expect(seen).toEqual({ reachesNote: true, note: 'Loading inventory…' });
    const searches = await standIn.control.requests({ method: 'GET', path: '/inventory' });
    expect(searches.map((request) => request.query.search)).toContain('r');
  });
});
