import { isRecord } from './readers';

export interface PaginationMeta {
  page: number;
  limit: number;
  total: number;
  lastPage: number;
}

export interface ListResponse<T> {
  data: T[];
  meta: PaginationMeta;
}

/**
 * The records of a list answer: its `data`, or the body itself when it is a list; undefined when
 * the answer holds no list at all.
 */
export function listIn<T>(body: unknown): T[] | undefined {
  if (Array.isArray(body)) return body as T[];
  if (isRecord(body) && Array.isArray(body.data)) return body.data as T[];
  return undefined;
}

/** The records of a list answer; an answer without a list reads as none. */
export function readList<T>(body: unknown): T[] {
  return listIn<T>(body) ?? [];
}

/** The paging of a list answer; a missing `meta` reads as one page holding everything. */
export function readMeta(body: unknown, pageSize: number): PaginationMeta {
  const meta = isRecord(body) && isRecord(body.meta) ? body.meta : {};
  const number = (value: unknown, fallback: number) =>
    typeof value === 'number' && Number.isFinite(value) ? value : fallback;
  return {
    page: number(meta.page, 1),
    limit: number(meta.limit, pageSize),
    total: number(meta.total, 0),
    lastPage: number(meta.lastPage, 1),
  };
}
