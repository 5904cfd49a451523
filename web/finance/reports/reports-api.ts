import { ApiClient } from '../../core/api/api-client';
import { compactQuery, type Query } from '../../core/domain/request-parts';

export interface AggregatedReportsQuery {
  /** Left out for all branches. */
  branchId?: string;
}

export const ReportsApi = {
  async getAggregatedReports(query?: AggregatedReportsQuery): Promise<unknown> {
    return (await ApiClient.get('/analytics/aggregated-reports', { params: compactQuery(query) }))
      .data;
  },

  async getSalesReport<T = unknown>(query?: Query): Promise<T> {
    return (await ApiClient.get<T>('/analytics/sales-report', { params: compactQuery(query) }))
      .data;
  },
};
