import { ApiClient } from '../api/api-client';
import type { Branch } from '../records/branch';

import { pathSegment, type MaybeWrapped } from './request-parts';

export interface BranchInput {
  branchName: string;
  location: string;
  address: string;
  email: string;
  phone: string;
}

const branchPath = (id: string) => `/branches/${pathSegment(id)}`;

export const BranchesApi = {
  async getBranches(): Promise<MaybeWrapped<Branch[]>> {
    return (await ApiClient.get<MaybeWrapped<Branch[]>>('/branches')).data;
  },

  async getBranchById(id: string): Promise<MaybeWrapped<Branch>> {
    return (await ApiClient.get<MaybeWrapped<Branch>>(branchPath(id))).data;
  },

  async getBranchMetrics<T = unknown>(id: string): Promise<T> {
    return (await ApiClient.get<T>(`${branchPath(id)}/metrics`)).data;
  },

  async createBranch(body: BranchInput): Promise<MaybeWrapped<Branch>> {
    return (await ApiClient.post<MaybeWrapped<Branch>>('/branches', body)).data;
  },

  async updateBranch(id: string, body: BranchInput): Promise<MaybeWrapped<Branch>> {
    return (await ApiClient.patch<MaybeWrapped<Branch>>(branchPath(id), body)).data;
  },

  async deleteBranch(id: string): Promise<void> {
    await ApiClient.delete(branchPath(id));
  },
};
