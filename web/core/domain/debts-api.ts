import { ApiClient } from '../api/api-client';
import type { Debt, DebtEntryInput, DebtInput, DebtStatus, DebtType } from '../records/debt';
import type { ListResponse } from '../records/list-response';

import { compactQuery, pathSegment, type RequestOptions } from './request-parts';

export interface DebtsQuery {
  type?: DebtType;
  page?: number;
  limit?: number;
  search?: string;
  status?: DebtStatus;
}

const debtPath = (id: string) => `/debts/${pathSegment(id)}`;

export const DebtsApi = {
  async getDebts(query?: DebtsQuery, options?: RequestOptions): Promise<ListResponse<Debt>> {
    return (
      await ApiClient.get<ListResponse<Debt>>('/debts', { ...options, params: compactQuery(query) })
    ).data;
  },

  async getDebt(id: string, options?: RequestOptions): Promise<Debt> {
    return (await ApiClient.get<Debt>(debtPath(id), options)).data;
  },

  /** An empty note is left out of the body. */
  async createDebt(body: DebtInput): Promise<Debt> {
    const { note, ...rest } = body;
    return (await ApiClient.post<Debt>('/debts', note ? { ...rest, note } : rest)).data;
  },

  async repayDebt(id: string, body: DebtEntryInput): Promise<Debt> {
    return (await ApiClient.patch<Debt>(`${debtPath(id)}/repay`, body)).data;
  },

  async addDebtEntry(id: string, body: DebtEntryInput): Promise<Debt> {
    return (await ApiClient.patch<Debt>(`${debtPath(id)}/add-debt`, body)).data;
  },

  async deleteDebt(id: string): Promise<void> {
    await ApiClient.delete(debtPath(id));
  },
};
