import { ApiClient } from '../../core/api/api-client';
import { compactQuery, pathSegment } from '../../core/domain/request-parts';
import type { ListResponse } from '../../core/records/list-response';

import type { Supplier, SupplierFormData } from './supplier';

export interface SuppliersQuery {
  page?: number;
  limit?: number;
  search?: string;
}

const supplierPath = (id: string) => `/suppliers/${pathSegment(id)}`;

export const SuppliersApi = {
  /** A page of suppliers; some services answer the whole list as a bare array. */
  async getSuppliers(query?: SuppliersQuery): Promise<ListResponse<Supplier> | Supplier[]> {
    return (
      await ApiClient.get<ListResponse<Supplier> | Supplier[]>('/suppliers', {
        params: compactQuery(query),
      })
    ).data;
  },

  async getSupplierById(id: string): Promise<Supplier> {
    return (await ApiClient.get<Supplier>(supplierPath(id))).data;
  },

  async createSupplier(body: SupplierFormData): Promise<Supplier> {
    return (await ApiClient.post<Supplier>('/suppliers', body)).data;
  },

  async updateSupplier(id: string, body: SupplierFormData): Promise<Supplier> {
    return (await ApiClient.patch<Supplier>(supplierPath(id), body)).data;
  },

  async deleteSupplier(id: string): Promise<void> {
    await ApiClient.delete(supplierPath(id));
  },
};
