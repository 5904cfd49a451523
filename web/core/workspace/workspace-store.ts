import { create, type StateCreator } from 'zustand';
import { persist } from 'zustand/middleware';

import { businessPersistedStorage, followBusiness } from '../offline/business-storage';
import { validEntries } from '../offline/local-storage';
import { isRecord } from '../records/readers';

import { defaultTabTitle, type TabId } from './page-ids';

export { tabTitles } from './page-ids';

export const workspaceStorageKey = 'norvane-workspace';

export type TabParams = Record<string, unknown>;

export interface WorkspaceTab {
  id: string;
  title: string;
  params?: TabParams;
}

export interface OpenTabOptions {
  title?: string;
  params?: TabParams;
}

export interface SyncStatus {
  connected: boolean;
  lastSync: string;
}

export interface WorkspaceNotification {
  id: string;
  read: boolean;
  [field: string]: unknown;
}

export interface WorkspaceStoreState {
  openTabs: WorkspaceTab[];
  activeTabId: string;
  expandedNavGroups: string[];
  theme: boolean;
  syncStatus: SyncStatus;
  version: string;
  notifications: WorkspaceNotification[];
  showNotifications: boolean;
  showCommandPalette: boolean;
  showFab: boolean;
  /** Opens the tab, or brings it forward when it is open already. */
  openTab: (id: TabId, options?: OpenTabOptions) => void;
  closeTab: (id: string) => void;
  setActiveTab: (id: string) => void;
  toggleNavGroup: (group: string) => void;
  toggleTheme: () => void;
  sync: () => void;
  toggleNotifications: () => void;
  markNotificationRead: (id: string) => void;
  unreadCount: () => number;
  openCommandPalette: () => void;
  closeCommandPalette: () => void;
  toggleFab: () => void;
}

type PersistedWorkspace = Pick<WorkspaceStoreState, 'openTabs' | 'activeTabId'>;

/** The status bar's clock: two-digit hour and minute in the user's locale, e.g. 14:05. */
export function clockTime(date: Date = new Date()): string {
  return date.toLocaleTimeString([], { hour: '2-digit', minute: '2-digit' });
}

/**
 * The status as the page loaded: the time is taken now but written out when first read (the
 * status bar, once signed in), as the engine's first use of its locale data would otherwise hold
 * up the sign-in card, which shows no time.
 */
function loadTimeStatus(): WorkspaceStoreState['syncStatus'] {
  const loadedAt = new Date();
  let written: string | undefined;
  return {
    connected: true,
    get lastSync() {
      return (written ??= clockTime(loadedAt));
    },
  };
}

const initialTabs: PersistedWorkspace = {
  openTabs: [{ id: 'dashboard', title: 'Dashboard' }],
  activeTabId: 'dashboard',
};

export const createWorkspaceStoreState: StateCreator<WorkspaceStoreState> = (set, get) => ({
  ...initialTabs,
  expandedNavGroups: ['sales'],
  theme: false,
  syncStatus: loadTimeStatus(),
  version: '3.0.0',
  notifications: [],
  showNotifications: false,
  showCommandPalette: false,
  showFab: false,

  openTab: (id, options = {}) =>
    set((state) => {
      if (state.openTabs.some((tab) => tab.id === id)) return { activeTabId: id };
      const tab: WorkspaceTab = { id, title: options.title || defaultTabTitle(id) };
      if (options.params !== undefined) tab.params = options.params;
      return { openTabs: [...state.openTabs, tab], activeTabId: id };
    }),

  closeTab: (id) =>
    set((state) => {
      if (state.openTabs.length <= 1) return {};
      const openTabs = state.openTabs.filter((tab) => tab.id !== id);
      if (openTabs.length === state.openTabs.length) return {};
      const last = openTabs[openTabs.length - 1];
      const activeTabId = state.activeTabId === id && last ? last.id : state.activeTabId;
      return { openTabs, activeTabId };
    }),

  setActiveTab: (id) => set({ activeTabId: id }),

  toggleNavGroup: (group) =>
    set((state) => ({
      expandedNavGroups: state.expandedNavGroups.includes(group)
        ? state.expandedNavGroups.filter((key) => key !== group)
        : [...state.expandedNavGroups, group],
    })),

  toggleTheme: () => set((state) => ({ theme: !state.theme })),

  sync: () => set({ syncStatus: { connected: true, lastSync: clockTime() } }),

  toggleNotifications: () => set((state) => ({ showNotifications: !state.showNotifications })),

  markNotificationRead: (id) =>
    set((state) => ({
      notifications: state.notifications.map((entry) =>
        entry.id === id ? { ...entry, read: true } : entry,
      ),
    })),

  unreadCount: () => get().notifications.filter((entry) => entry.read !== true).length,

  openCommandPalette: () => set({ showCommandPalette: true }),
  closeCommandPalette: () => set({ showCommandPalette: false }),
  toggleFab: () => set((state) => ({ showFab: !state.showFab })),
});

function isTab(value: unknown): value is WorkspaceTab {
  return (
    isRecord(value) &&
    typeof value.id === 'string' &&
    typeof value.title === 'string' &&
    (value.params === undefined || isRecord(value.params))
  );
}

/**
 * The stored tabs of the business signed in, as long as they still describe a usable workspace;
 * else the initial ones: nothing of the business before stays open.
 */
function mergeStoredTabs(stored: unknown, current: WorkspaceStoreState): WorkspaceStoreState {
  const fresh = { ...current, ...initialTabs };
  if (!isRecord(stored)) return fresh;
  const openTabs = validEntries(stored.openTabs, isTab);
  if (openTabs.length === 0) return fresh;
  const storedActive = stored.activeTabId;
  const activeTabId =
    typeof storedActive === 'string' && openTabs.some((tab) => tab.id === storedActive)
      ? storedActive
      : (openTabs[openTabs.length - 1]?.id ?? current.activeTabId);
  return { ...current, openTabs, activeTabId };
}

/** A store bound to local storage; it reads the stored tabs before it returns. */
export function createWorkspaceStore() {
  return create<WorkspaceStoreState>()(
    persist(createWorkspaceStoreState, {
      name: workspaceStorageKey,
      version: 0,
      storage: businessPersistedStorage<PersistedWorkspace>(),
      partialize: (state): PersistedWorkspace => ({
        openTabs: state.openTabs,
        activeTabId: state.activeTabId,
      }),
      merge: mergeStoredTabs,
    }),
  );
}

export const useWorkspaceStore = createWorkspaceStore();

// The tabs of a business are its own: its detail pages name its records.
followBusiness(workspaceStorageKey, useWorkspaceStore, { keepUnowned: false });
