import { ApiClient } from '../api/api-client';
import { writeRequests } from '../offline/mutation-descriptors';
import { sendWrite } from '../offline/send-write';
import type { Sale, SaleRequest, SalesListResponse } from '../records/sale';

import { compactQuery, pathSegment, type MaybeWrapped, type RequestOptions } from './request-parts';

/** Paging, filters and one date filter: `date`, `startDate` with `endDate`, or `month` with `year`. */
export interface SalesQuery {
  page?: number;
  limit?: number;
  search?: string;
  branchId?: string;
  category?: string;
  date?: string;
  startDate?: string;
  endDate?: string;
  month?: number | string;
  year?: number | string;
}

export interface SalesAnalyticsQuery {
  branchId?: string;
  startDate?: string;
  endDate?: string;
}

export const SalesApi = {
  /** The recorded sale; the point of sale reads the body as the record. */
  async createSale(request: SaleRequest, options: RequestOptions = {}): Promise<Sale> {
    return (await ApiClient.post<Sale>('/sales', request, options)).data;
  },

  async getSales(query?: SalesQuery): Promise<SalesListResponse> {
    return (await ApiClient.get<SalesListResponse>('/sales', { params: compactQuery(query) })).data;
  },

  async getSaleById(id: string): Promise<MaybeWrapped<Sale>> {
    return (await ApiClient.get<MaybeWrapped<Sale>>(`/sales/${pathSegment(id)}`)).data;
  },

  /** The service puts the sale's stock back. */
  async deleteSale(id: string): Promise<void> {
    await sendWrite(writeRequests.sales.delete(id));
  },

  async getAvailableItemsSalesAnalytics<T = unknown>(query?: SalesAnalyticsQuery): Promise<T> {
    return (
      await ApiClient.get<T>('/sales/analytics/available-items', { params: compactQuery(query) })
    ).data;
  },
};
