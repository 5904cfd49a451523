import { readCache, writeCache } from './response-cache';
import { isNoAnswer } from './service-answer';

export interface CachedAnswer<T> {
  body: T;
  /** The answer is the last good one kept for this query, not a fresh one. */
  fromCache: boolean;
  /** When the kept answer was written (only for a cached answer). */
  cachedAt?: string;
}

/**
 * When the kept answer stands in for a failed load: only when no answer came (the paged lists;
 * a refusal is shown, never hidden behind old data), or on any failure (the fashion views).
 */
export type CacheFallback = 'no-answer' | 'any-failure';

export interface CacheOptions<T> {
  /**
   * Whether a fresh answer replaces the kept one (always when left out): a view that keeps one
   * answer under a fixed key stores only the answer that may stand in for every later failure.
   */
  keep?: (body: T) => boolean;
}

/**
 * Loads a list and keeps the answer under its query key; when the load fails as `fallback`
 * allows and an answer is kept for the same key, that answer stands in. Otherwise the failure
 * is rethrown for the screen to report.
 */
export async function loadCached<T>(
  queryKey: string,
  fetch: () => Promise<T>,
  fallback: CacheFallback = 'no-answer',
  { keep }: CacheOptions<T> = {},
): Promise<CachedAnswer<T>> {
  try {
    const body = await fetch();
    if (!keep || keep(body)) writeCache(queryKey, body);
    return { body, fromCache: false };
  } catch (err) {
    if (fallback === 'no-answer' && !isNoAnswer(err)) throw err;
    const entry = readCache<T>(queryKey);
    if (entry === null) throw err;
    return { body: entry.data, fromCache: true, cachedAt: entry.cachedAt };
  }
}
