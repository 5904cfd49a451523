import type { QueryReader } from './validate';

export interface PageRequest {
  page: number;
  limit: number;
}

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

export const defaultPageSize = 20;
export const maxPageSize = 200;

export function readPage(query: QueryReader, fallbackLimit = defaultPageSize): PageRequest {
  return {
    page: query.int('page', 1, 1, 1_000_000),
    limit: query.int('limit', fallbackLimit, 1, maxPageSize),
  };
}

export function pageOf<T>(rows: T[], { page, limit }: PageRequest): ListResponse<T> {
  const start = (page - 1) * limit;
  return {
    data: rows.slice(start, start + limit),
    meta: {
      page,
      limit,
      total: rows.length,
      lastPage: Math.max(1, Math.ceil(rows.length / limit)),
    },
  };
}

/** Case-insensitive match of a search text against any of the given fields. */
export function matchesSearch(search: string, ...fields: (string | null | undefined)[]): boolean {
  if (search === '') return true;
  const wanted = search.toLowerCase();
  return fields.some((field) => field?.toLowerCase().includes(wanted) ?? false);
}
