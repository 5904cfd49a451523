import { ApiClient } from '../../core/api/api-client';
import { pathSegment, type Query } from '../../core/domain/request-parts';
import { writeRequests } from '../../core/offline/mutation-descriptors';
import { sendWrite } from '../../core/offline/send-write';

import type { FashionOrderStatus, FashionSale } from './fashion-records';

// The fashion lists send every filter they have, empty ones included.
export interface FashionInventoryQuery extends Query {
  search: string;
  category: string;
  status?: string;
}

async function bodyOf<T = unknown>(request: Promise<{ data: T }>): Promise<T> {
  return (await request).data;
}

const inventoryPath = (id: string) => `/fashion/inventory/${pathSegment(id)}`;

/** The fashion vertical's REST paths; each method answers the body as it came. */
export const FashionApi = {
  getInventory: (query: FashionInventoryQuery) =>
    bodyOf(ApiClient.get('/fashion/inventory', { params: query })),
  createInventoryItem: (item: object) => bodyOf(ApiClient.post('/fashion/inventory', item)),
  updateInventoryItem: (id: string, changes: object) =>
    bodyOf(ApiClient.patch(inventoryPath(id), changes)),
  async deleteInventoryItem(id: string): Promise<void> {
    await ApiClient.delete(inventoryPath(id));
  },
  // The two writes that may be queued offline go as the queue would send them.
  createSale: (sale: FashionSale) => bodyOf(sendWrite(writeRequests.fashion.create_sale(sale))),
  getSales: (query?: Query) => bodyOf(ApiClient.get('/fashion/sales', { params: query })),
  getOrders: (query: { status: string }) =>
    bodyOf(ApiClient.get('/fashion/orders', { params: query })),
  createOrder: (order: object) => bodyOf(ApiClient.post('/fashion/orders', order)),
  updateOrderStatus: (id: string, status: FashionOrderStatus) =>
    bodyOf(sendWrite(writeRequests.fashion.update_order_status(id, status))),
  getCustomers: (query: { search: string }) =>
    bodyOf(ApiClient.get('/fashion/customers', { params: query })),
  getMeasurements: (clientId: string) =>
    bodyOf(ApiClient.get(`/fashion/measurements/customer/${pathSegment(clientId)}`)),
  saveMeasurement: (measurement: object) =>
    bodyOf(ApiClient.post('/fashion/measurements', measurement)),
  getDesigns: (query?: Query) => bodyOf(ApiClient.get('/fashion/designs', { params: query })),
  getAnalytics: (query?: Query) => bodyOf(ApiClient.get('/fashion/analytics', { params: query })),
};
