import { createJSONStorage, type PersistStorage } from 'zustand/middleware';

import { cacheKeyPrefix, readCache } from './response-cache';

/**
 * Local storage for persisted stores. A full storage first gives up cached list pages, oldest
 * first; if that is not enough, the store keeps working in memory rather than failing the action.
 * Unreadable stored text is kept aside under "<key>:unreadable" before the store writes over it,
 * so nothing is silently destroyed.
 */
const tolerantLocalStorage = {
  getItem(name: string): string | null {
    try {
      const text = localStorage.getItem(name);
      if (text !== null) JSON.parse(text);
      return text;
    } catch (err) {
      console.error(`[Storage] Could not read ${name}; starting from the initial state.`, err);
      setAside(name);
      return null;
    }
  },
  setItem(name: string, value: string): void {
    if (trySave(name, value)) return;
    // Cached list pages are only copies for offline viewing; queued sales and changes are not.
    for (const cacheKey of cachedPagesOldestFirst()) {
      localStorage.removeItem(cacheKey);
      if (trySave(name, value)) {
        console.warn(`[Storage] Storage was full: dropped cached list pages to save ${name}.`);
        return;
      }
    }
    console.error(`[Storage] Could not save ${name}; keeping the changes in memory.`);
  },
  removeItem(name: string): void {
    try {
      localStorage.removeItem(name);
    } catch {
      // Nothing to keep when storage is unavailable.
    }
  },
};

function trySave(name: string, value: string): boolean {
  try {
    localStorage.setItem(name, value);
    return true;
  } catch {
    return false;
  }
}

function cachedPagesOldestFirst(): string[] {
  try {
    const keys = Object.keys(localStorage).filter((key) => key.startsWith(cacheKeyPrefix));
    const age = (key: string) => readCache(key.slice(cacheKeyPrefix.length))?.cachedAt ?? '';
    return keys
      .map((key) => ({ key, cachedAt: age(key) }))
      .sort((a, b) => (a.cachedAt < b.cachedAt ? -1 : a.cachedAt > b.cachedAt ? 1 : 0))
      .map((entry) => entry.key);
  } catch {
    return [];
  }
}

function setAside(name: string) {
  try {
    const text = localStorage.getItem(name);
    if (text !== null) localStorage.setItem(`${name}:unreadable`, text);
  } catch {
    // Storage unavailable: there is nothing we can keep.
  }
}

export function persistedStorage<S>(): PersistStorage<S> {
  // createJSONStorage only returns undefined when the getter throws, which ours never does.
  return createJSONStorage<S>(() => tolerantLocalStorage) as PersistStorage<S>;
}

/** Keeps the members of a list that pass a check, so one bad stored entry cannot break a store. */
export function validEntries<T>(value: unknown, isValid: (entry: unknown) => entry is T): T[] {
  if (!Array.isArray(value)) return [];
  const kept = value.filter(isValid);
  if (kept.length < value.length) {
    console.error(
      '[Storage] Left out stored entries that cannot be used:',
      value.filter((e) => !isValid(e)),
    );
  }
  return kept;
}
