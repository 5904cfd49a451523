import { ApiClient } from '../../core/api/api-client';
import { pathSegment, type MaybeWrapped } from '../../core/domain/request-parts';

import type { CatalogItem, CatalogItemInput } from './catalog-item';

const itemPath = (id: string) => `/catalog/${pathSegment(id)}`;

/** The business's products and services with their list prices. */
export const CatalogApi = {
  async getCatalogItems(): Promise<MaybeWrapped<CatalogItem[]>> {
    return (await ApiClient.get<MaybeWrapped<CatalogItem[]>>('/catalog')).data;
  },

  async getCatalogItem(id: string): Promise<MaybeWrapped<CatalogItem>> {
    return (await ApiClient.get<MaybeWrapped<CatalogItem>>(itemPath(id))).data;
  },

  async createCatalogItem(item: CatalogItemInput): Promise<MaybeWrapped<CatalogItem>> {
    return (await ApiClient.post<MaybeWrapped<CatalogItem>>('/catalog', item)).data;
  },

  async updateCatalogItem(id: string, item: CatalogItemInput): Promise<MaybeWrapped<CatalogItem>> {
    return (await ApiClient.patch<MaybeWrapped<CatalogItem>>(itemPath(id), item)).data;
  },

  async deleteCatalogItem(id: string): Promise<void> {
    await ApiClient.delete(itemPath(id));
  },
};
