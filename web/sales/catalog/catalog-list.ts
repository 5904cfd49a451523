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
