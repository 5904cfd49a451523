import { ApiClient } from '../api/api-client';
import type { Category } from '../records/category';
import type { ListResponse } from '../records/list-response';

import { compactQuery, pathSegment } from './request-parts';

export interface CategoryInput {
  name: string;
  description?: string;
  isActive: boolean;
}

const categoryPath = (id: string) => `/categories/business/${pathSegment(id)}`;

/** The business's own stock categories; the one domain updated with PUT. */
export const CategoriesApi = {
  /** The whole list as an array, or one page of it when paged. */
  async getBusinessCategories(query?: {
    page?: number;
    limit?: number;
  }): Promise<Category[] | ListResponse<Category>> {
    return (
      await ApiClient.get<Category[] | ListResponse<Category>>('/categories/business', {
        params: compactQuery(query),
      })
    ).data;
  },

  async createBusinessCategory(body: CategoryInput): Promise<Category> {
    return (await ApiClient.post<Category>('/categories/business', body)).data;
  },

  async updateBusinessCategory(id: string, body: CategoryInput): Promise<Category> {
    return (await ApiClient.put<Category>(categoryPath(id), body)).data;
  },

  async deleteBusinessCategory(id: string): Promise<void> {
    await ApiClient.delete(categoryPath(id));
  },
};
