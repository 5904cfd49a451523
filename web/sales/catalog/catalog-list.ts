import type { PaginationMeta } from '../../core/records/list-response';

import type { CatalogItem, CatalogItemType } from './catalog-item';

export interface CatalogFilter {
  type: '' | CatalogItemType;
  search: string;
}

/** The items of the chosen type whose name holds the search text, case aside. */
export function filterCatalog(items: readonly CatalogItem[], filter: CatalogFilter): CatalogItem[] {
  const wanted = filter.search.toLowerCase();
  return items.filter(
    (item) =>
      (filter.type === '' || (item.type ?? 'product') === filter.type) &&
      (wanted === '' || (item.name ?? '').toLowerCase().includes(wanted)),
  );
}

/**
 * One page of the filtered items, with the paging the footer shows. A page past the end (the
 * last item of the last page deleted) shows the last page.
 */
export function catalogPage<T>(items: readonly T[], page: number, limit: number) {
  const lastPage = Math.max(1, Math.ceil(items.length / limit));
  const shown = Math.min(Math.max(1, page), lastPage);
  const meta: PaginationMeta = { page: shown, limit, total: items.length, lastPage };
  return { rows: items.slice((shown - 1) * limit, shown * limit), meta };
}
