import type { PersistStorage } from 'zustand/middleware';

import { businessStorageName, onBusinessChange } from './business-owner';
import {
  keepAside,
  persistedStorage,
  readItem,
  removeItem,
  storedList,
  type StoredList,
} from './local-storage';

/**
 * A persisted store's storage kept per business: the store's name gets the signed-in business's
 * key, "<name>:<business>". While nobody is signed in there is nothing to read and nothing is
 * written, so a sign-out leaves each business's copy as it was for its next sign-in.
 */
export function businessPersistedStorage<S>(): PersistStorage<S> {
  const inner = persistedStorage<S>();
  return {
    getItem: (name) => {
      const own = businessStorageName(name);
      return own === null ? null : inner.getItem(own);
    },
    setItem: (name, value) => {
      const own = businessStorageName(name);
      if (own !== null) return inner.setItem(own, value);
    },
    removeItem: (name) => {
      const own = businessStorageName(name);
      if (own !== null) return inner.removeItem(own);
    },
  };
}

export const earlierVersionStoreReason =
  'was written by an earlier version of the app that did not record the business it belongs to';

/**
 * What an earlier version kept under the store's bare name belongs to no business that can be
 * told: it is moved to a stored copy (listed for the business owners in the notification panel),
 * or, with `keep` false, let go (open tabs, which hold nothing of their own).
 */
export function setAsideUnownedStore(name: string, keep: boolean): void {
  const text = readItem(name);
  if (text === null) return;
  if (!keep || keepAside(name, text, earlierVersionStoreReason) !== null) removeItem(name);
}

/**
 * Reads a per-business store again whenever the signed-in business changes: the next business
 * finds its own copy, or a fresh store.
 */
export function followBusiness(
  name: string,
  store: { persist: { rehydrate: () => Promise<void> | void } },
  options: { keepUnowned: boolean },
): void {
  onBusinessChange((owner) => {
    if (owner !== null) setAsideUnownedStore(name, options.keepUnowned);
    void store.persist.rehydrate();
  });
}

/**
 * A list kept whole per business, as `storedList` keeps one: "<name>:<business>". While nobody is
 * signed in it is empty and takes nothing.
 */
export function businessStoredList<E>(
  name: string,
  field: string,
  isValid: (value: unknown) => value is E,
): StoredList<E> {
  const lists = new Map<string, StoredList<E>>();
  const current = (): StoredList<E> | null => {
    const own = businessStorageName(name);
    if (own === null) return null;
    let list = lists.get(own);
    if (!list) {
      list = storedList(own, field, isValid);
      lists.set(own, list);
    }
    return list;
  };
  return {
    load: () => {
      const list = current();
      if (list === null) return [];
      // A store first read after the sign-in (its screen loads late) still meets an earlier
      // version's copy: it is set aside before the business's own is read.
      setAsideUnownedStore(name, true);
      return list.load();
    },
    save: (entries) => current()?.save(entries) ?? false,
  };
}
