import { signInTestBusiness, testOwner } from '../../test/business-session';

import type { TabId } from './page-ids';
import {
  createWorkspaceStore,
  workspaceStorageKey,
  type OpenTabOptions,
  type WorkspaceTab,
} from './workspace-store';

signInTestBusiness();

// Where the signed-in business's tabs are stored.
const ownTabs = `${workspaceStorageKey}:${testOwner.business}`;

function tabsOf(ids: string[]): WorkspaceTab[] {
  return ids.map((id) => ({ id, title: id }));
}

function storeWith(ids: string[], activeTabId: string) {
  const store = createWorkspaceStore();
  store.setState({ openTabs: tabsOf(ids), activeTabId });
  return store;
}

describe('openTab', () => {
  it.each<{ id: TabId; options: OpenTabOptions | undefined; title: string }>([
    { id: 'pos', options: undefined, title: 'POS' },
    { id: 'staff_permissions', options: undefined, title: 'Staff & Permissions' },
    { id: 'fashion_pos', options: undefined, title: 'fashion_pos' },
    {
      id: 'sale_detail:s1',
      options: { title: 'INV-001', params: { saleId: 's1' } },
      title: 'INV-001',
    },
  ])('opens $id with the title "$title" and makes it active', ({ id, options, title }) => {
    const store = createWorkspaceStore();
    store.getState().openTab(id, options);
    const { openTabs, activeTabId } = store.getState();
    expect(openTabs.map((tab) => tab.id)).toEqual(['dashboard', id]);
    expect(openTabs[1]).toEqual({
      id,
      title,
      ...(options?.params ? { params: options.params } : {}),
    });
    expect(activeTabId).toBe(id);
  });

  it('only activates a tab that is already open, keeping its title and params', () => {
    const store = createWorkspaceStore();
    store.getState().openTab('pos');
    store.getState().openTab('customers');
    store.getState().openTab('pos', { title: 'Counter', params: { x: 1 } });
    const { openTabs, activeTabId } = store.getState();
    expect(openTabs).toEqual([
      { id: 'dashboard', title: 'Dashboard' },
      { id: 'pos', title: 'POS' },
      { id: 'customers', title: 'Customers' },
    ]);
    expect(activeTabId).toBe('pos');
  });
});

describe('closeTab', () => {
  it.each([
    { active: 'pos', close: 'pos', tabs: ['dashboard', 'customers'], nowActive: 'customers' },
    { active: 'pos', close: 'dashboard', tabs: ['pos', 'customers'], nowActive: 'pos' },
    { active: 'dashboard', close: 'dashboard', tabs: ['pos', 'customers'], nowActive: 'customers' },
    { active: 'pos', close: 'reports', tabs: ['dashboard', 'pos', 'customers'], nowActive: 'pos' },
  ])('closing $close with $active active leaves $tabs and activates $nowActive', (row) => {
    const store = storeWith(['dashboard', 'pos', 'customers'], row.active);
    store.getState().closeTab(row.close);
    expect(store.getState().openTabs.map((tab) => tab.id)).toEqual(row.tabs);
    expect(store.getState().activeTabId).toBe(row.nowActive);
  });

  it('never closes the last tab', () => {
    const store = createWorkspaceStore();
    store.getState().closeTab('dashboard');
    expect(store.getState().openTabs).toEqual([{ id: 'dashboard', title: 'Dashboard' }]);
    expect(store.getState().activeTabId).toBe('dashboard');
  });
});

describe('shell state', () => {
  it('toggles the navigation groups, the theme, the panel, the palette and the quick actions', () => {
    const store = createWorkspaceStore();
    const s = () => store.getState();
    s().toggleNavGroup('inventory');
    s().toggleNavGroup('sales');
    expect(s().expandedNavGroups).toEqual(['inventory']);
    s().toggleTheme();
    s().toggleNotifications();
    s().openCommandPalette();
    s().toggleFab();
    expect(s()).toMatchObject({
      theme: true,
      showNotifications: true,
      showCommandPalette: true,
      showFab: true,
    });
    s().closeCommandPalette();
    expect(s().showCommandPalette).toBe(false);
  });

  it('counts the notifications not marked read', () => {
    const store = createWorkspaceStore();
    store.setState({
      notifications: [
        { id: 'a', read: false },
        { id: 'b', read: true },
        { id: 'c', read: false },
      ],
    });
    store.getState().markNotificationRead('a');
    expect(store.getState().unreadCount()).toBe(1);
  });

  it('stamps the last sync with the local hour and minute', () => {
    vi.useFakeTimers({ toFake: ['Date'] });
    vi.setSystemTime(new Date(2025, 4, 6, 14, 5, 30));
    const store = createWorkspaceStore();
    store.setState({ syncStatus: { connected: true, lastSync: 'never' } });
    store.getState().sync();
    expect(store.getState().syncStatus.connected).toBe(true);
    expect(store.getState().syncStatus.lastSync).toMatch(/^(14|02).05/);
    vi.useRealTimers();
  });

  it('starts with the time the page loaded, however much later it is first shown', () => {
    vi.useFakeTimers({ toFake: ['Date'] });
    vi.setSystemTime(new Date(2025, 4, 6, 14, 5, 30));
    const store = createWorkspaceStore();
    vi.setSystemTime(new Date(2025, 4, 6, 16, 40, 0));
    expect(store.getState().syncStatus).toEqual({
      connected: true,
      lastSync: expect.stringMatching(/^(14|02).05/),
    });
    vi.useRealTimers();
  });
});

describe('persistence', () => {
  it('stores only the open tabs and the active tab, as {state, version 0}', () => {
    const store = createWorkspaceStore();
    store.getState().openTab('pos');
    store.getState().toggleTheme();
    expect(JSON.parse(localStorage.getItem(ownTabs) ?? 'null')).toEqual({
      state: {
        openTabs: [
          { id: 'dashboard', title: 'Dashboard' },
          { id: 'pos', title: 'POS' },
        ],
        activeTabId: 'pos',
      },
      version: 0,
    });
  });

  it('brings the tabs back at a restart before anything reads them, with a light theme', () => {
    const before = createWorkspaceStore();
    before.getState().openTab('customer_detail:c9', {
      title: 'Ada',
      params: { customerId: 'c9', customerName: 'Ada' },
    });
    before.getState().toggleTheme();
    before.getState().toggleNavGroup('finance');

    const after = createWorkspaceStore();
    expect(after.getState()).toMatchObject({
      openTabs: [
        { id: 'dashboard', title: 'Dashboard' },
        {
          id: 'customer_detail:c9',
          title: 'Ada',
          params: { customerId: 'c9', customerName: 'Ada' },
        },
      ],
      activeTabId: 'customer_detail:c9',
      theme: false,
      expandedNavGroups: ['sales'],
      showNotifications: false,
    });
  });

  it.each([
    { name: 'not JSON', stored: '{oops' },
    {
      name: 'no tabs',
      stored: JSON.stringify({ state: { openTabs: [], activeTabId: 'x' }, version: 0 }),
    },
    {
      name: 'tabs of the wrong shape',
      stored: JSON.stringify({ state: { openTabs: [{ id: 3 }] }, version: 0 }),
    },
  ])('starts from the dashboard when the stored workspace has $name', ({ stored }) => {
    localStorage.setItem(ownTabs, stored);
    vi.spyOn(console, 'error').mockImplementation(() => {});
    const store = createWorkspaceStore();
    expect(store.getState().openTabs).toEqual([{ id: 'dashboard', title: 'Dashboard' }]);
    expect(store.getState().activeTabId).toBe('dashboard');
  });

  it('activates the last stored tab when the stored active tab is not among them', () => {
    localStorage.setItem(
      ownTabs,
      JSON.stringify({
        state: { openTabs: tabsOf(['dashboard', 'pos']), activeTabId: 'gone' },
        version: 0,
      }),
    );
    expect(createWorkspaceStore().getState().activeTabId).toBe('pos');
  });

  it('keeps working in memory when local storage refuses to save', () => {
    vi.spyOn(Storage.prototype, 'setItem').mockImplementation(() => {
      throw new DOMException('full', 'QuotaExceededError');
    });
    vi.spyOn(console, 'error').mockImplementation(() => {});
    const store = createWorkspaceStore();
    store.getState().openTab('pos');
    expect(store.getState().activeTabId).toBe('pos');
  });
});
