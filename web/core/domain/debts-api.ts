import { ApiClient } from '../api/api-client';
import { writeRequests } from '../offline/mutation-descriptors';
import { sendWrite } from '../offline/send-write';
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
    return (await sendWrite<Debt>(writeRequests.debtors.create(body))).data;
  },

  async repayDebt(id: string, body: DebtEntryInput): Promise<Debt> {
    return (await sendWrite<Debt>(writeRequests.debtors.repay(id, body))).data;
  },

  async addDebtEntry(id: string, body: DebtEntryInput): Promise<Debt> {
    return (await sendWrite<Debt>(writeRequests.debtors.addDebt(id, body))).data;
  },

  async deleteDebt(id: string): Promise<void> {
    await sendWrite(writeRequests.debtors.delete(id));
  },
};
