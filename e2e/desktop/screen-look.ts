// What a person would see wrong in one screen of the real window, measured in the page: lists
// that show too few rows, columns out of view or under the sticky one, cards whose content does
// not fit their box, rows of cards that run off the page or wrap, anything wider than the page,
// a counter without room for its cards or its checkout, anything at rest under the quick-action
// button, and text below the contrast threshold (axe-core's colour-contrast rule).

import { readFileSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';

import { resizeWindow, type AppSession } from './webdriver';

export interface LookOptions {
  /** The rows of the screen's list, when it is a list screen. */
  listRows?: string;
  /** Every column of every table in view at rest, with no sideways scrolling. */
  columnsInView?: boolean;
}

const axeSource = readFileSync(
  createRequire(import.meta.url).resolve('axe-core/axe.min.js'),
  'utf8',
);

/** Loads axe-core into the page once; it stays for the page's life (the app never reloads). */
export async function injectAxe(app: AppSession): Promise<void> {
  await app.execute(`${axeSource}\n;return typeof window.axe;`);
}

/**
 * Text below the contrast threshold inside the elements that `selectors` name, or in the chrome
 * around the tabs without them: one line per element.
 */
export async function contrastProblems(app: AppSession, selectors?: string[]): Promise<string[]> {
  return app.executeAsync<string[]>(
    `const done = arguments[arguments.length - 1];
     const context = arguments[0] ? { include: arguments[0].map((s) => [s]) } : { exclude: [['.workspace']] };
     window.axe
       .run(context, { runOnly: { type: 'rule', values: ['color-contrast'] }, resultTypes: ['violations'], iframes: false })
       .then(
         (result) => done(result.violations.flatMap((v) => v.nodes.map((node) =>
           'contrast: ' + node.target.join(' ') + ' — ' +
           (node.any[0]?.message ?? node.failureSummary ?? '').replace(/\\s+/g, ' ') +
           ' «' + (document.querySelector(node.target[0])?.textContent ?? '').trim().slice(0, 40) + '»'))),
         (error) => done(['axe failed: ' + error.message]),
       );`,
    selectors ?? null,
  );
}

export interface Look {
  /** The faults of the screen other than its list's rows, one line each. */
  problems: string[];
  /**
   * Of a list screen: the whole rows in view, or, when every row is in view, the rows of that
   * height the pane has room for.
   */
  rows?: number;
  /** How the rows were counted, for the fault's line. */
  rowsSeen?: string;
}

// Runs in the page. It must stand alone: it is sent as source text.
function measure(panelId: string, options: LookOptions): Look {
  const problems: string[] = [];
  const panel = document.getElementById(panelId);
  if (!panel) return { problems: [`no panel ${panelId}`] };
  let rowsShown: number | undefined;
  let rowsSeen: string | undefined;
  const px = (n: number) => `${Math.round(n)} px`;
  const describe = (el: Element) => {
    const cls =
      typeof el.className === 'string' && el.className
        ? `.${el.className.trim().split(/\s+/).join('.')}`
        : '';
    const text = (el.textContent ?? '').trim().replace(/\s+/g, ' ').slice(0, 30);
    return `${el.tagName.toLowerCase()}${cls}${text ? ` «${text}»` : ''}`;
  };
  const visible = (el: Element) => {
    const r = el.getBoundingClientRect();
    return r.width > 0 && r.height > 0 && getComputedStyle(el).visibility !== 'hidden';
  };
  const scrollsY = (el: Element) => /auto|scroll/.test(getComputedStyle(el).overflowY);
  const scrollBox = (el: Element): Element => {
    for (let p = el.parentElement; p; p = p.parentElement) {
      if (scrollsY(p) && p.clientHeight > 0) return p;
    }
    return document.documentElement;
  };
  /** The part of `box` its content shows through: inside its borders, and inside the panel. */
  const viewOf = (box: Element) => {
    const r = box.getBoundingClientRect();
    const top = r.top + box.clientTop;
    const workspace = panel.parentElement!.getBoundingClientRect();
    return {
      top: Math.max(top, workspace.top),
      bottom: Math.min(top + box.clientHeight, workspace.bottom),
    };
  };

  // Nothing is scrolled: the screen as it is first seen. The tab's panel scrolls on its own.
  const workspace = panel.parentElement!;
  const sideways = Math.max(
    workspace.scrollWidth - workspace.clientWidth,
    panel.scrollWidth - panel.clientWidth,
  );
  if (sideways > 1) problems.push(`the page scrolls sideways by ${px(sideways)}`);
  // A box that scrolls (or clips) sideways hides what runs past its edge; only tables may
  // scroll sideways, under their sticky last column, and the fashion filter chips, a strip that
  // shows its scroll bar.
  for (const el of panel.querySelectorAll('*')) {
    if (!visible(el) || el.clientWidth <= 1 || el.closest('table')) continue;
    const style = getComputedStyle(el);
    if (!/auto|scroll|hidden/.test(style.overflowX)) continue;
    if (el.scrollWidth <= el.clientWidth + 1 || el.querySelector('table')) continue;
    if (el.matches('input, select, textarea, canvas, .fashion-chips')) continue;
    // Text cut with an ellipsis is meant to be cut.
    if (style.textOverflow === 'ellipsis' || el.closest('[title]') === el) continue;
    problems.push(
      `${describe(el)} hides ${px(el.scrollWidth - el.clientWidth)} past its right edge`,
    );
  }

  // Nothing runs past the page's right edge, unless a box of its own scrolls or clips it (that
  // box is measured above).
  const pageRight = panel.getBoundingClientRect().right;
  const clippedBelow = (el: Element) => {
    for (let p = el.parentElement; p && p !== panel; p = p.parentElement) {
      if (getComputedStyle(p).overflowX !== 'visible') return true;
    }
    return false;
  };
  for (const el of panel.querySelectorAll('*')) {
    if (!visible(el) || getComputedStyle(el).position === 'fixed') continue;
    const r = el.getBoundingClientRect();
    if (r.right <= pageRight + 0.5 || clippedBelow(el)) continue;
    problems.push(`${describe(el)} ends ${px(r.right - pageRight)} past the page`);
    break;
  }

  // Tables: every column in view at rest where the window is wide enough (`columnsInView`), and
  // at any size none left under the sticky column once the table is scrolled to its end.
  const headingText = (th: HTMLTableCellElement) =>
    (th.textContent ?? '').trim() || `column ${th.cellIndex}`;
  for (const table of panel.querySelectorAll<HTMLTableElement>('table')) {
    if (!visible(table) || !table.tHead?.rows[0]) continue;
    let pane: Element = table;
    while (pane !== panel && pane.parentElement && getComputedStyle(pane).overflowX === 'visible') {
      pane = pane.parentElement;
    }
    const headings = [...table.tHead.rows[0].cells];
    // Sticky sideways: every heading sticks to the top.
    const sticky = headings.filter((th) => {
      const style = getComputedStyle(th);
      return style.position === 'sticky' && (style.right !== 'auto' || style.left !== 'auto');
    });
    const covered = () =>
      headings.flatMap((th) => {
        if (sticky.includes(th)) return [];
        const r = th.getBoundingClientRect();
        const over = sticky.find((s) => {
          const o = s.getBoundingClientRect();
          return Math.min(r.right, o.right) - Math.max(r.left, o.left) > 1;
        });
        return over ? [`«${headingText(th)}» under the sticky «${headingText(over)}»`] : [];
      });
    if (options.columnsInView) {
      const box = pane.getBoundingClientRect();
      const left = box.left + pane.clientLeft;
      const right = left + pane.clientWidth;
      const out = headings
        .filter((th) => {
          const r = th.getBoundingClientRect();
          return r.left < left - 0.5 || r.right > right + 0.5;
        })
        .map((th) => `«${headingText(th)}»`);
      const wider = `the table is ${px(table.getBoundingClientRect().width - pane.clientWidth)} too wide`;
      if (out.length > 0)
        problems.push(`columns out of view at rest (${wider}): ${out.join(', ')}`);
      const under = covered();
      if (under.length > 0) problems.push(`columns at rest (${wider}): ${under.join(', ')}`);
    }
    const before = pane.scrollLeft;
    pane.scrollLeft = pane.scrollWidth;
    const under = covered();
    pane.scrollLeft = before;
    if (under.length > 0) problems.push(`columns scrolled to the end: ${under.join(', ')}`);
  }

  // A badge shows its whole text inside its cell.
  for (const badge of panel.querySelectorAll('.badge')) {
    if (!visible(badge)) continue;
    const r = badge.getBoundingClientRect();
    const cell = badge.closest('td, th')?.getBoundingClientRect();
    const cut = Math.max(
      badge.scrollWidth - badge.clientWidth,
      cell ? r.right - cell.right : 0,
      cell ? cell.left - r.left : 0,
    );
    if (cut > 1) problems.push(`${describe(badge)} is cut by ${px(cut)}`);
  }

  // The report's summary: its cards in one row.
  for (const row of panel.querySelectorAll('.report-cards')) {
    if (!visible(row)) continue;
    const tops = new Set(
      [...row.children].map((card) => Math.round(card.getBoundingClientRect().top)),
    );
    if (tops.size > 1) problems.push(`the report's cards lie in ${tops.size} rows`);
  }

  // The counter: its header across the page over the grid and the cart, its controls whole, at
  // least two whole cards in the grid's view, and the cart's footer whole in view.
  const counter = panel.querySelector('.pos-page');
  if (counter && visible(counter)) {
    const page = panel.getBoundingClientRect();
    const bottom = Math.min(page.bottom, workspace.getBoundingClientRect().bottom);
    const header = counter.querySelector('.pos-header');
    const cart = counter.querySelector('.pos-cart');
    const grid = counter.querySelector('.pos-products');
    const h = header?.getBoundingClientRect();
    const g = grid?.getBoundingClientRect();
    const c = cart?.getBoundingClientRect();
    if (
      !h ||
      !g ||
      !c ||
      h.bottom > Math.min(g.top, c.top) + 0.5 ||
      h.left > g.left + 0.5 ||
      h.right < c.right - 0.5
    ) {
      problems.push("the counter's header does not lie across the page over the grid and the cart");
    }
    const whole = (
      el: Element,
      box: { left: number; right: number; top: number; bottom: number },
    ) => {
      const r = el.getBoundingClientRect();
      return (
        r.left >= box.left - 0.5 &&
        r.right <= box.right + 0.5 &&
        r.top >= box.top - 0.5 &&
        r.bottom <= box.bottom + 0.5
      );
    };
    const inPage = { left: page.left, right: page.right, top: page.top, bottom };
    for (const control of header?.querySelectorAll('input, select, .pos-header-branch') ?? []) {
      if (!visible(control) || !whole(control, inPage)) {
        problems.push(`the counter's ${describe(control)} is not whole in view`);
      }
    }
    if (grid && g) {
      const view = { left: g.left, right: g.right, top: g.top, bottom: Math.min(g.bottom, bottom) };
      const cards = [...grid.querySelectorAll('.pos-product-card')].filter((card) =>
        whole(card, view),
      ).length;
      if (cards < 2) problems.push(`the counter's grid shows ${cards} whole cards; needs 2`);
    }
    if (cart && c) {
      const view = { left: c.left, right: c.right, top: c.top, bottom: Math.min(c.bottom, bottom) };
      for (const part of cart.querySelectorAll('.pos-cart-footer button, .pos-cart-total')) {
        if (!visible(part) || !whole(part, view)) {
          problems.push(`the cart's ${describe(part)} is not whole in view`);
        }
      }
    }
  }

  // Lists: whole rows in view, or room for them when the list is shorter.
  if (options.listRows) {
    const rows = [...panel.querySelectorAll(options.listRows)].filter(visible);
    if (rows.length === 0) {
      // No rows to count (the demo holds none): the pane must have room for them.
      const pane = panel.querySelector(
        '.list-pane, .fashion-scroll, .admin-scroll, .ledger-table-wrap, .documents-pane',
      );
      if (!pane) problems.push(`the list shows no rows (${options.listRows}) and has no pane`);
      else {
        const view = viewOf(pane);
        const head = pane.querySelector('thead')?.getBoundingClientRect().bottom ?? view.top;
        rowsShown = Math.floor((view.bottom - head) / 35);
        rowsSeen = `the empty list's pane has room for ${rowsShown} rows of 35 px`;
      }
    } else {
      const box = scrollBox(rows[0]!);
      const view = viewOf(box);
      const heights = rows.map((row) => row.getBoundingClientRect().height).sort((a, b) => a - b);
      const rowHeight = heights[Math.floor(heights.length / 2)]!;
      const firstTop = rows[0]!.getBoundingClientRect().top;
      const room = Math.floor((view.bottom - firstTop + 0.5) / rowHeight);
      const whole = rows.filter((row) => {
        const r = row.getBoundingClientRect();
        return r.top >= view.top - 0.5 && r.bottom <= view.bottom + 0.5;
      }).length;
      rowsShown = whole >= rows.length ? room : whole;
      rowsSeen = `the list shows ${whole} whole rows of ${rows.length} (room for ${room} of ${px(rowHeight)})`;
    }
  }

  // Cards (and the lines of the fashion counter's cart): everything inside the card's box; a
  // name cut to its lines still shows one line.
  for (const card of panel.querySelectorAll('.pos-product-card, .fashion-card, .fashion-line')) {
    if (!visible(card)) continue;
    const box = card.getBoundingClientRect();
    const view = viewOf(scrollBox(card));
    if (box.bottom < view.top || box.top > view.bottom) continue;
    for (const part of card.querySelectorAll('*')) {
      if (!visible(part)) continue;
      const r = part.getBoundingClientRect();
      if (r.bottom > box.bottom + 0.5 || r.right > box.right + 0.5 || r.top < box.top - 0.5) {
        problems.push(
          `${describe(part)} runs out of its card (${px(r.height)} high in ${px(box.height)})`,
        );
        break;
      }
      // WebKitGTK lays lines at whole pixels: a name cut to two lines of 16.9 px is 32 px high.
      const lineHeight = Math.floor(parseFloat(getComputedStyle(part).lineHeight) || 16);
      if (
        part.scrollHeight > part.clientHeight + 1 &&
        part.clientHeight < Math.min(part.scrollHeight, 2 * lineHeight) - 1
      ) {
        problems.push(`${describe(part)} is squashed to ${px(part.clientHeight)}`);
        break;
      }
    }
    if (card.scrollHeight > card.clientHeight + 1) {
      problems.push(
        `card ${describe(card)} clips ${px(card.scrollHeight - card.clientHeight)} of its content`,
      );
    }
  }

  // Rows of cards stay inside the page's width.
  const right = workspace.getBoundingClientRect().right;
  for (const card of panel.querySelectorAll(
    '.stat-card, .finance-card, .expiry-card, .stock-summary-card',
  )) {
    if (!visible(card)) continue;
    const r = card.getBoundingClientRect();
    if (r.right > right + 0.5)
      problems.push(`${describe(card)} ends ${px(r.right - right)} past the page`);
  }

  // A figure (an amount, a count) shows whole: cut, even with an ellipsis, it is misread.
  for (const value of panel.querySelectorAll('.finance-card-value, .stat-card-value')) {
    if (!visible(value)) continue;
    const card = value.closest('.finance-card, .stat-card') ?? value;
    const cut = Math.max(
      value.scrollWidth - value.clientWidth,
      card.scrollWidth - card.clientWidth,
    );
    if (cut > 1) problems.push(`${describe(value)} is cut by ${px(cut)}`);
  }

  // The toolbar's search box shows its whole placeholder: it is all that says what the box is.
  const search = document.querySelector<HTMLInputElement>('.toolbar-search-input');
  if (search && visible(search)) {
    const style = getComputedStyle(search);
    const context = document.createElement('canvas').getContext('2d')!;
    context.font = style.font;
    const room =
      search.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight);
    const needed = context.measureText(search.placeholder).width;
    if (needed > room + 0.5) {
      problems.push(
        `the toolbar's placeholder «${search.placeholder}» is cut by ${px(needed - room)}`,
      );
    }
  }

  // Nothing at rest under the quick-action button.
  const fab = document.querySelector('.fab-btn');
  if (fab) {
    const f = fab.getBoundingClientRect();
    const seen = new Set<Element>();
    for (let i = 1; i < 6; i++) {
      for (let j = 1; j < 6; j++) {
        const x = f.left + (f.width * i) / 6;
        const y = f.top + (f.height * j) / 6;
        if (Math.hypot(x - (f.left + f.width / 2), y - (f.top + f.height / 2)) > f.width / 2)
          continue;
        const under = document.elementsFromPoint(x, y).find((el) => !el.closest('.fab-container'));
        if (!under || !panel.contains(under) || seen.has(under)) continue;
        seen.add(under);
        const control = under.closest('button, a, input, select, textarea, label, [role="button"]');
        const text = [...under.childNodes].some((node) => {
          if (node.nodeType !== Node.TEXT_NODE || !node.textContent?.trim()) return false;
          const range = document.createRange();
          range.selectNodeContents(node);
          return [...range.getClientRects()].some(
            (r) => x >= r.left && x <= r.right && y >= r.top && y <= r.bottom,
          );
        });
        if ((control && panel.contains(control)) || text) {
          problems.push(`${describe(control ?? under)} lies under the quick-action button`);
        }
      }
    }
  }
  return { problems, rows: rowsShown, rowsSeen };
}

/** The layout of the screen in `panelId` as it stands. */
export function measureLayout(app: AppSession, panelId: string, options: LookOptions) {
  return app.execute<Look>(
    `const __name = (f) => f; return (${measure.toString()})(arguments[0], arguments[1]);`,
    panelId,
    options,
  );
}

/** Switches the theme in place, as the settings switch would, and lets transitions end. */
export async function setTheme(app: AppSession, theme: 'light' | 'dark'): Promise<void> {
  await app.executeAsync(
    `const done = arguments[arguments.length - 1];
     document.documentElement.setAttribute('data-theme', arguments[0]);
     Promise.all(document.getAnimations().filter((a) => a.effect?.getComputedTiming().iterations !== Infinity).map((a) => a.finished.catch(() => undefined)))
       .then(() => requestAnimationFrame(() => requestAnimationFrame(() => done(null))));`,
    theme,
  );
}

export type Theme = 'light' | 'dark';

/** The theme the page shows now. */
export async function currentTheme(app: AppSession): Promise<Theme> {
  const theme = await app.execute<string | null>(
    `return document.documentElement.getAttribute('data-theme');`,
  );
  return theme === 'dark' ? 'dark' : 'light';
}

/**
 * Both themes, the one the page shows first: each switch restyles the whole page, so a walk that
 * looks at one screen in turn at several sizes switches once per size, not twice.
 */
export function themesFrom(current: Theme): Theme[] {
  return current === 'light' ? ['light', 'dark'] : ['dark', 'light'];
}

/**
 * Shows the page in both themes at the window's own size and a larger one, writes a shot of each
 * to `e2e/artifacts/<shot>-<theme>-<width>x<height>.png` and runs `check` on it; ends in the light
 * theme at 800×600, where the next test expects the window.
 */
export async function atEachLook(
  app: AppSession,
  shot: string,
  check: () => Promise<void>,
): Promise<void> {
  for (const theme of ['light', 'dark'] as const) {
    await setTheme(app, theme);
    for (const [width, height] of [
      [800, 600],
      [1280, 800],
    ] as const) {
      await resizeWindow(app, width, height);
      writeFileSync(
        `e2e/artifacts/${shot}-${theme}-${width}x${height}.png`,
        await app.screenshot(),
      );
      await check();
    }
  }
  await setTheme(app, 'light');
  await resizeWindow(app, 800, 600);
}
