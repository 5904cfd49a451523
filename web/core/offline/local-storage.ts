import { createJSONStorage, type PersistStorage } from 'zustand/middleware';

import { isRecord } from '../records/readers';

import { cacheKeyPrefix, readStoredCacheEntry } from './response-cache';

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

// Set-aside records written in this page so far: a reader of them knows when to look again
// without listing every stored name (a replay leaves one sent mark per entry among them).
let setAsideWrites = 0;

/** How many set-aside records this page has written; it changes with each new one. */
export function setAsideWriteCount(): number {
  return setAsideWrites;
}

/** Writes a set-aside record (a refused entry, a stored copy kept aside). */
export function saveSetAsideRecord(name: string, text: string): boolean {
  const saved = saveItem(name, text);
  if (saved) setAsideWrites += 1;
  return saved;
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
  const age = (key: string) => readStoredCacheEntry(key)?.cachedAt ?? '';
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
 * Text already kept aside is not copied again: a store that meets the same text at every start
 * would otherwise fill the storage with copies of it.
 */
export function keepAside(name: string, text: string, why: string): string | null {
  const kept = storedNames(`${name}:kept-aside:`).find((aside) => readItem(aside) === text);
  if (kept) return kept;
  const aside = freeName(`${name}:kept-aside:${new Date().toISOString()}`);
  if (!saveSetAsideRecord(aside, text)) {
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
 * The stored text of a persisted store when the store can use it; otherwise the text is moved
 * aside (kept under a name of its own, then taken away) and the store starts from its initial
 * state. Text that could not be kept stays where it is, for the store must not write over it.
 */
function usableStoredText(name: string): string | null {
  const text = readItem(name);
  if (text === null) return null;
  const read = readStoredState(text);
  if ('unusable' in read) {
    if (keepAside(name, text, read.unusable) !== null) removeItem(name);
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
 * The usable entries of a stored list, JSON {state: {<field>: entries}, version: 0}, as the
 * queues and the parked carts keep theirs; `damaged` hears of text it could not use whole.
 */
export function readStoredList<E>(
  name: string,
  field: string,
  isValid: (value: unknown) => value is E,
  damaged: (text: string, why: string) => void,
): E[] {
  const text = readItem(name);
  if (text === null) return [];
  const read = readStoredState(text);
  if ('unusable' in read) {
    damaged(text, read.unusable);
    return [];
  }
  const entries = isRecord(read.state) ? read.state[field] : undefined;
  if (!Array.isArray(entries)) {
    damaged(text, 'holds no list of entries');
    return [];
  }
  const usable = entries.filter(isValid);
  if (usable.length < entries.length) damaged(text, 'holds entries that cannot be used');
  return usable;
}

export function storedListText(field: string, entries: readonly unknown[]): string {
  return JSON.stringify({ state: { [field]: entries }, version: storedVersion });
}

/** A list a store keeps whole under one name, written after each change. */
export interface StoredList<E> {
  /** The usable entries; stored text it cannot use whole is kept aside first. */
  load(): E[];
  /** Writes the whole list; answers whether it reached storage. */
  save(entries: readonly E[]): boolean;
}

export function storedList<E>(
  name: string,
  field: string,
  isValid: (value: unknown) => value is E,
): StoredList<E> {
  // Damaged text that could not be kept aside must not be written over.
  let writable = true;
  const save = (entries: readonly E[]) =>
    writable && saveItem(name, storedListText(field, entries));
  return {
    load() {
      let damaged = false;
      const entries = readStoredList(name, field, isValid, (text, why) => {
        damaged = true;
        writable = keepAside(name, text, why) !== null;
      });
      // What is kept aside leaves the list, so that the next start does not meet it again.
      if (damaged) save(entries);
      return entries;
    },
    save,
  };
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
