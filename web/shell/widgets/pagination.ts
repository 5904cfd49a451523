import type { PaginationMeta } from '../../core/records/list-response';

export type { PaginationMeta };

export const defaultPageSizeOptions = [10, 20, 30, 40, 50, 100];

function wholeNumber(value: unknown, fallback: number, min: number) {
  return typeof value === 'number' && Number.isFinite(value)
    ? Math.max(min, Math.floor(value))
    : fallback;
}

/** Fills in what the service left out: page 1, limit 20, total 0, last page 1. */
export function normalizeMeta(meta: Partial<PaginationMeta> | null | undefined): PaginationMeta {
  return {
    page: wholeNumber(meta?.page, 1, 1),
    limit: wholeNumber(meta?.limit, 20, 1),
    total: wholeNumber(meta?.total, 0, 0),
    lastPage: wholeNumber(meta?.lastPage, 1, 1),
  };
}

/**
 * The rows the footer counts: "Showing first–last of total". No row shown reads from 0 (a
 * search that matches nothing is not "1–0"), and the total is never below the rows on screen
 * (an answer without paging, or a row queued offline, is not "0–1 of 0").
 */
export function shownRange(meta: PaginationMeta, itemsShown?: number) {
  const before = (meta.page - 1) * meta.limit;
  const rows = itemsShown ?? Math.min(meta.limit, Math.max(0, meta.total - before));
  if (rows === 0) return { first: 0, last: 0, total: meta.total };
  return { first: before + 1, last: before + rows, total: Math.max(meta.total, before + rows) };
}

/** Page numbers to draw: the first, the last and the neighbours of the current page. */
export function pageWindow(page: number, lastPage: number): number[] {
  const pages = new Set<number>([1]);
  for (let p = page - 1; p <= page + 1; p++) {
    if (p > 1 && p < lastPage) pages.add(p);
  }
  if (lastPage > 1) pages.add(lastPage);
  return [...pages].sort((a, b) => a - b);
}
