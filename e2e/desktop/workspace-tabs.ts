// Tabs of the workspace in the real window: every page of a demo account left open as a restart
// would find it, and each one shown in turn.

import {
  fashionPageIds,
  placeholderPageIds,
  titledPageIds,
} from '../../web/core/workspace/page-ids';
import type { ServiceControl } from '../service/control-client';

import type { AppSession } from './webdriver';

export interface Tab {
  id: string;
  title: string;
  params?: Record<string, string>;
}

type Row = Record<string, unknown> & { _id: string; businessId?: string };

/** Every page of the shop that has a screen, then one detail page of each kind. */
export async function shopTabs(control: ServiceControl, ownerEmail: string): Promise<Tab[]> {
  const users = await control.data<Row>('users');
  const businessId = users.find((user) => user.email === ownerEmail)?.businessId;
  const ownRow = async (collection: string) => {
    const row = (await control.data<Row>(collection)).find((r) => r.businessId === businessId);
    if (!row) throw new Error(`the demo shop holds no ${collection}`);
    return row;
  };
  const [sale, item, customer, branch] = await Promise.all(
    ['sales', 'items', 'customers', 'branches'].map(ownRow),
  );
  const pages = titledPageIds.filter(
    (id) => !(placeholderPageIds as readonly string[]).includes(id),
  );
  return [
    ...pages.map((id) => ({ id, title: id })),
    { id: `sale_detail:${sale!._id}`, title: 'Sale', params: { saleId: sale!._id } },
    { id: `item_detail:${item!._id}`, title: 'Item', params: { itemId: item!._id } },
    {
      id: `customer_detail:${customer!._id}`,
      title: 'Customer',
      params: { customerId: customer!._id },
    },
    { id: `branch_detail:${branch!._id}`, title: 'Branch', params: { branchId: branch!._id } },
  ];
}

export const fashionTabs: Tab[] = fashionPageIds.map((id) => ({ id, title: id }));

/**
 * The names the page keeps each demo business's tabs under: "norvane-workspace:" and the key it
 * knows the business by, its first branch's id the first time it signs in.
 */
async function workspaceKeys(control: ServiceControl): Promise<string[]> {
  const firstBranch = new Map<string, string>();
  for (const branch of await control.data<Row>('branches')) {
    if (branch.businessId && !firstBranch.has(branch.businessId)) {
      firstBranch.set(branch.businessId, branch._id);
    }
  }
  return [...firstBranch.values()].map((id) => `norvane-workspace:branch:${id}`);
}

/**
 * Leaves the tabs in storage as a restart would find them, at the sign-in card, for whichever
 * demo business signs in next: once signed in, the page rewrites its workspace whenever its state
 * changes (a sync stamp, say).
 */
export async function storeTabs(
  app: AppSession,
  tabs: Tab[],
  control: ServiceControl,
): Promise<void> {
  await app.waitFor('#email');
  await app.execute(
    `for (const key of arguments[1]) localStorage.setItem(key, JSON.stringify({
       state: { openTabs: arguments[0], activeTabId: arguments[0][0].id }, version: 0 }));`,
    tabs,
    await workspaceKeys(control),
  );
  await app.navigate(await app.url());
}

/** The id of the tab's panel in the page. */
export const panelId = (tab: Tab) => `panel-${tab.id.replace(/[^A-Za-z0-9_-]/g, '_')}`;

/** What the tab's panel shows once its screen has loaded, or the reason it shows nothing. */
export async function showScreen(app: AppSession, tab: Tab): Promise<string> {
  const domId = tab.id.replace(/[^A-Za-z0-9_-]/g, '_');
  await app.click(await app.waitFor(`#tab-${domId}`));
  const deadline = Date.now() + 10_000;
  for (;;) {
    const state = await app.execute<string>(
      `const panel = document.getElementById(arguments[0]);
       if (!panel || panel.hidden) return 'hidden';
       if (panel.querySelector('.screen-failed')) return 'failed: ' + panel.textContent;
       if (panel.querySelector('.work-in-progress')) return 'placeholder';
       if (panel.querySelector('.access-restricted')) return 'restricted';
       if (panel.querySelector('.screen-loading')) return 'loading';
       return (panel.textContent ?? '').trim() === '' ? 'empty' : 'shown';`,
      panelId(tab),
    );
    if (state !== 'loading' && state !== 'empty') return state;
    if (Date.now() > deadline) return state;
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
}

/** Waits until nothing in the tab's panel still reads "Loading…" (its lists have their rows). */
export async function waitForLoaded(app: AppSession, tab: Tab): Promise<void> {
  const deadline = Date.now() + 10_000;
  while (
    await app.execute<boolean>(
      `const panel = document.getElementById(arguments[0]);
       return !!panel && /Loading/.test(panel.innerText) || !!panel?.querySelector('[aria-busy="true"]');`,
      panelId(tab),
    )
  ) {
    if (Date.now() > deadline) return;
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
}
