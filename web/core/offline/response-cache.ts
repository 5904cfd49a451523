import { isRecord } from '../records/readers';

export const cacheKeyPrefix = 'norvane-cache:';

export interface CacheEntry<T = unknown> {
  data: T;
  cachedAt: string;
}

/** Keeps the last good answer of a list query for offline display; a full storage is ignored. */
export function writeCache(queryKey: string, data: unknown): void {
  const entry: CacheEntry = { data, cachedAt: new Date().toISOString() };
  try {
    localStorage.setItem(cacheKeyPrefix + queryKey, JSON.stringify(entry));
  } catch {
    // The list still shows the fresh answer; only the offline copy is missing.
  }
}

/** The cached answer of a query, or null when there is none or it cannot be read. */
export function readCache<T = unknown>(queryKey: string): CacheEntry<T> | null {
  try {
    const text = localStorage.getItem(cacheKeyPrefix + queryKey);
    if (text === null) return null;
    const entry: unknown = JSON.parse(text);
    if (!isRecord(entry) || !('data' in entry)) return null;
    return entry as unknown as CacheEntry<T>;
  } catch {
    return null;
  }
}
