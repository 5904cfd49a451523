// Shared pieces of the domain modules' requests.
import type { QueryValue } from '../api/http-client';

export type Query = Record<string, QueryValue>;

/**
 * An id as one path segment. Ids come from outside, so they are encoded and the ones that a URL
 * would resolve away ("", ".", "..") are refused: none of them may change what a path addresses.
 */
export function pathSegment(id: string | number): string {
  const text = String(id);
  if (text === '' || text === '.' || text === '..') {
    throw new Error(`Not a usable record id: ${JSON.stringify(text)}`);
  }
  return encodeURIComponent(text);
}

/** The query without its unset and empty filters, so that those are never sent. */
export function compactQuery<Q extends object>(query: Q | undefined): Partial<Q> {
  const kept: Record<string, unknown> = {};
  for (const [name, value] of Object.entries(query ?? {})) {
    if (value !== undefined && value !== null && value !== '') kept[name] = value;
  }
  return kept as Partial<Q>;
}

/** A body that the service sends either bare or inside `data`. */
export type MaybeWrapped<T> = T | { data: T };

/** What a caller may ask of the client beside the request itself. */
export interface RequestOptions {
  /** Fail without the client's error toast (a replay retried in the background). */
  suppressToast?: boolean;
}
