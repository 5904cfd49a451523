import { ApiClient } from '../../core/api/api-client';
import { compactQuery } from '../../core/domain/request-parts';

export const DashboardApi = {
  /**
   * The day's figures of one branch, or of what the service takes for the user without one. The
   * branch goes in the query string, encoded, so no id can change what the request asks for.
   */
  async getDashboardStats(branchId?: string): Promise<unknown> {
    return (await ApiClient.get('/analytics/dashboard', { params: compactQuery({ branchId }) }))
      .data;
  },
};
