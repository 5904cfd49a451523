import { isRecord, refId } from '../records/readers';
import type { User } from '../records/user';

export const cacheKeyPrefix = 'norvane-cache:';

export interface CacheEntry<T = unknown> {
  data: T;
  cachedAt: string;
}

/**
 * Whose cached answers are read and written: the signed-in account and its own branch. One
 * machine may serve several businesses in turn, and an answer loaded for one must never stand in
 * for another's (the user record names no business id; an account belongs to one business).
 * Null while nobody is signed in: nothing is cached or read then.
 */
let cacheOwner: string | null = null;

/** The owner of the cached answers of `user`, e.g. "u1:b1"; null without an account id. */
export function cacheOwnerOf(user: User | null | undefined): string | null {
  const account = user?._id || user?.email;
  if (!account) return null;
  return `${encodeURIComponent(account)}:${encodeURIComponent(refId(user?.branchId) ?? '')}`;
}

/** Set by the session store whenever somebody signs in or out. */
export function setCacheOwner(owner: string | null): void {
  cacheOwner = owner;
}

/** The storage name of a query's entry for the owner now signed in, or null without one. */
export function cacheEntryName(queryKey: string): string | null {
  return cacheOwner === null ? null : `${cacheKeyPrefix}${cacheOwner}:${queryKey}`;
}

/** Keeps the last good answer of a list query for offline display; a full storage is ignored. */
export function writeCache(queryKey: string, data: unknown): void {
  const name = cacheEntryName(queryKey);
  if (name === null) return;
  const entry: CacheEntry = { data, cachedAt: new Date().toISOString() };
  try {
    localStorage.setItem(name, JSON.stringify(entry));
  } catch {
    // The list still shows the fresh answer; only the offline copy is missing.
  }
}

/** The entry stored under a full storage name, or null when there is none or it cannot be read. */
export function readStoredCacheEntry<T = unknown>(name: string): CacheEntry<T> | null {
  try {
    const text = localStorage.getItem(name);
    if (text === null) return null;
    const entry: unknown = JSON.parse(text);
    if (!isRecord(entry) || !('data' in entry)) return null;
    return entry as unknown as CacheEntry<T>;
  } catch {
    return null;
  }
}

/** The cached answer of a query for the owner now signed in, or null. */
export function readCache<T = unknown>(queryKey: string): CacheEntry<T> | null {
  const name = cacheEntryName(queryKey);
  return name === null ? null : readStoredCacheEntry<T>(name);
}
