import { createJSONStorage, type PersistStorage } from 'zustand/middleware';

import { isRecord } from '../records/readers';

import { cacheKeyPrefix, readCache } from './response-cache';

/** The version every persisted store writes; a stored copy of another version is not ours. */
export const storedVersion = 0;

/**
 * Writes one entry. A full storage first gives up cached list pages, oldest first: they are only
 * copies for offline viewing, the queues and stores are not. Answers whether the entry reached
 * storage; when it did not, the caller's state lives on in memory only.
 */
export function saveItem(name: string, value: string): boolean {
  if (trySave(name, value)) return true;
  for (const cacheKey of cachedPagesOldestFirst()) {
    localStorage.removeItem(cacheKey);
    if (trySave(name, value)) {
      console.warn(`[Storage] Storage was full: dropped cached list pages to save ${name}.`);
      return true;
    }
  }
  console.error(`[Storage] Could not save ${name}; keeping the changes in memory.`);
  return false;
}

export function readItem(name: string): string | null {
  try {
    return localStorage.getItem(name);
  } catch {
    return null;
  }
}

export function removeItem(name: string): void {
  try {
    localStorage.removeItem(name);
  } catch {
    // Nothing to keep when storage is unavailable.
  }
}

/** The names of the stored entries that start with `prefix`. */
export function storedNames(prefix: string): string[] {
  try {
    return Object.keys(localStorage).filter((name) => name.startsWith(prefix));
  } catch {
    return [];
  }
}

function trySave(name: string, value: string): boolean {
  try {
    localStorage.setItem(name, value);
    return true;
  } catch {
    return false;
  }
}

function cachedPagesOldestFirst(): string[] {
  const age = (key: string) => readCache(key.slice(cacheKeyPrefix.length))?.cachedAt ?? '';
  return storedNames(cacheKeyPrefix)
    .map((key) => ({ key, cachedAt: age(key) }))
    .sort((a, b) => (a.cachedAt < b.cachedAt ? -1 : a.cachedAt > b.cachedAt ? 1 : 0))
    .map((entry) => entry.key);
}

/** The first of "<stem>", "<stem>-2", "<stem>-3"… that names no stored entry. */
export function freeName(stem: string): string {
  let name = stem;
  for (let n = 2; readItem(name) !== null; n += 1) name = `${stem}-${n}`;
  return name;
}

/**
 * Keeps a copy of stored text that a store cannot use (unreadable, of another version, or with
 * entries it must leave out) under a name of its own, "<name>:kept-aside:<time>", before the
 * store writes over it. Each copy gets a new name: a later one never replaces an earlier one.
 */
export function keepAside(name: string, text: string, why: string): string | null {
  const aside = freeName(`${name}:kept-aside:${new Date().toISOString()}`);
  if (!saveItem(aside, text)) {
    console.error(`[Storage] ${name} ${why}, and no copy of it could be kept.`);
    return null;
  }
  console.error(`[Storage] ${name} ${why}; its stored text is kept under ${aside}.`);
  return aside;
}

/** The state held by a persisted store's stored text, or why the store cannot use the text. */
export function readStoredState(text: string): { state: unknown } | { unusable: string } {
  let stored: unknown;
  try {
    stored = JSON.parse(text);
  } catch {
    return { unusable: 'cannot be read' };
  }
  if (!isRecord(stored) || stored.version !== storedVersion) {
    return { unusable: `is not of version ${storedVersion}` };
  }
  return { state: stored.state };
}

/**
 * The stored text of a persisted store when the store can use it; otherwise the text is kept
 * aside and the store starts from its initial state.
 */
function usableStoredText(name: string): string | null {
  const text = readItem(name);
  if (text === null) return null;
  const read = readStoredState(text);
  if ('unusable' in read) {
    keepAside(name, text, read.unusable);
    return null;
  }
  return text;
}

const tolerantLocalStorage = {
  getItem: (name: string) => usableStoredText(name),
  setItem: (name: string, value: string) => void saveItem(name, value),
  removeItem,
};

export function persistedStorage<S>(): PersistStorage<S> {
  // createJSONStorage only returns undefined when the getter throws, which ours never does.
  return createJSONStorage<S>(() => tolerantLocalStorage) as PersistStorage<S>;
}

/**
 * Keeps the members of a list that pass a check, so one bad stored entry cannot break a store.
 * With `storeName`, the entries left out are kept aside, as the store's next write drops them.
 */
export function validEntries<T>(
  value: unknown,
  isValid: (entry: unknown) => entry is T,
  storeName?: string,
): T[] {
  if (!Array.isArray(value)) return [];
  const kept = value.filter(isValid);
  if (kept.length < value.length) {
    const left = value.filter((entry) => !isValid(entry));
    if (storeName) keepAside(storeName, JSON.stringify(left), 'holds entries that cannot be used');
    else console.error('[Storage] Left out stored entries that cannot be used:', left);
  }
  return kept;
}
