import { ApiClient } from '../api/api-client';
import type { Customer, CustomerInput, CustomerStatus } from '../records/customer';
import type { ListResponse } from '../records/list-response';
import type { Sale } from '../records/sale';

import { compactQuery, pathSegment } from './request-parts';

export interface CustomersQuery {
  page?: number;
  limit?: number;
  search?: string;
  status?: CustomerStatus;
}

/** The period of a customer's history; empty means all time. */
export interface CustomerPeriod {
  startDate?: string;
  endDate?: string;
}

const customerPath = (id: string) => `/customers/${pathSegment(id)}`;

export const CustomersApi = {
  async getCustomers(query?: CustomersQuery): Promise<ListResponse<Customer>> {
    return (
      await ApiClient.get<ListResponse<Customer>>('/customers', { params: compactQuery(query) })
    ).data;
  },

  async getCustomer(id: string): Promise<Customer> {
    return (await ApiClient.get<Customer>(customerPath(id))).data;
  },

  async createCustomer(body: CustomerInput): Promise<Customer> {
    return (await ApiClient.post<Customer>('/customers', body)).data;
  },

  async updateCustomer(id: string, body: CustomerInput): Promise<Customer> {
    return (await ApiClient.patch<Customer>(customerPath(id), body)).data;
  },

  async archiveCustomer(id: string): Promise<Customer> {
    return (await ApiClient.patch<Customer>(`${customerPath(id)}/archive`)).data;
  },

  async deleteCustomer(id: string): Promise<void> {
    await ApiClient.delete(customerPath(id));
  },

  async getCustomerSales(
    id: string,
    query?: CustomerPeriod & { page?: number; limit?: number },
  ): Promise<ListResponse<Sale>> {
    return (
      await ApiClient.get<ListResponse<Sale>>(`${customerPath(id)}/sales`, {
        params: compactQuery(query),
      })
    ).data;
  },

  async getCustomerSummary<T = unknown>(id: string, query?: CustomerPeriod): Promise<T> {
    return (await ApiClient.get<T>(`${customerPath(id)}/summary`, { params: compactQuery(query) }))
      .data;
  },

  async getCustomerTopProducts<T = unknown>(
    id: string,
    query?: CustomerPeriod & { limit?: number },
  ): Promise<T> {
    return (
      await ApiClient.get<T>(`${customerPath(id)}/top-products`, { params: compactQuery(query) })
    ).data;
  },
};
