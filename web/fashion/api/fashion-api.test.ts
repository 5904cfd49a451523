import { compareRequests } from '../../test/msw/request-table';
import { recordRequests, startMockService } from '../../test/msw/server';

import { FashionApi } from './fashion-api';
import type { FashionSale } from './fashion-records';

startMockService();
const log = recordRequests();

const sale: FashionSale = {
  items: [],
  totalAmount: 0,
  totalProfit: 0,
  totalDiscount: 0,
  paymentMethod: 'cash',
};

describe('FashionApi', () => {
  it('sends each method as the service expects, empty filters included', async () => {
    const { actual, expected } = await compareRequests(log, {
      getInventory: {
        call: () => FashionApi.getInventory({ search: '', category: 'caps', status: 'active' }),
        method: 'GET',
        path: '/fashion/inventory',
        query: { search: '', category: 'caps', status: 'active' },
      },
      createInventoryItem: {
        call: () => FashionApi.createInventoryItem({ name: 'Lace' }),
        method: 'POST',
        path: '/fashion/inventory',
        body: { name: 'Lace' },
      },
      updateInventoryItem: {
        call: () => FashionApi.updateInventoryItem('a/b', { quantity: 2 }),
        method: 'PATCH',
        path: '/fashion/inventory/a%2Fb',
        body: { quantity: 2 },
      },
      deleteInventoryItem: {
        call: () => FashionApi.deleteInventoryItem('i1'),
        method: 'DELETE',
        path: '/fashion/inventory/i1',
      },
      createSale: {
        call: () => FashionApi.createSale(sale),
        method: 'POST',
        path: '/fashion/sales',
        body: sale,
      },
      getSales: { call: () => FashionApi.getSales(), method: 'GET', path: '/fashion/sales' },
      getOrders: {
        call: () => FashionApi.getOrders({ status: '' }),
        method: 'GET',
        path: '/fashion/orders',
        query: { status: '' },
      },
      createOrder: {
        call: () => FashionApi.createOrder({ customerName: 'Bisi' }),
        method: 'POST',
        path: '/fashion/orders',
        body: { customerName: 'Bisi' },
      },
      updateOrderStatus: {
        call: () => FashionApi.updateOrderStatus('o 1', 'cutting'),
        method: 'PATCH',
        path: '/fashion/orders/o%201/status',
        body: { status: 'cutting' },
      },
      getCustomers: {
        call: () => FashionApi.getCustomers({ search: '' }),
        method: 'GET',
        path: '/fashion/customers',
        query: { search: '' },
      },
      getMeasurements: {
        call: () => FashionApi.getMeasurements('c1'),
        method: 'GET',
        path: '/fashion/measurements/customer/c1',
      },
      saveMeasurement: {
        call: () => FashionApi.saveMeasurement({ customerId: 'c1', values: { chest: 40 } }),
        method: 'POST',
        path: '/fashion/measurements',
        body: { customerId: 'c1', values: { chest: 40 } },
      },
      getDesigns: { call: () => FashionApi.getDesigns(), method: 'GET', path: '/fashion/designs' },
      getAnalytics: {
        call: () => FashionApi.getAnalytics(),
        method: 'GET',
        path: '/fashion/analytics',
      },
    });
    expect(actual).toEqual(expected);
  });
});
