import { ApiClient } from '../../core/api/api-client';
import type { MaybeWrapped } from '../../core/domain/request-parts';

import type { Commission, CommissionConfig, CommissionSummary } from './wallet-records';

/** Commissions earned through referrals, and the terms currently offered for them. */
export const CommissionsApi = {
  async getPublicConfigs(): Promise<MaybeWrapped<CommissionConfig[]>> {
    return (await ApiClient.get<MaybeWrapped<CommissionConfig[]>>('/commissions/public/configs'))
      .data;
  },

  async getHistory(query?: Record<string, string>): Promise<MaybeWrapped<Commission[]>> {
    return (
      await ApiClient.get<MaybeWrapped<Commission[]>>('/commissions/history', { params: query })
    ).data;
  },

  async getSummary(): Promise<CommissionSummary> {
    return (await ApiClient.get<CommissionSummary>('/commissions/summary')).data;
  },
};
