import { compareRequests } from '../../test/msw/request-table';
import { recordRequests, startMockService } from '../../test/msw/server';

import { CustomersApi } from './customers-api';

startMockService();
const log = recordRequests();

describe('CustomersApi', () => {
  it('sends each method as the service expects', async () => {
    const fields = {
      name: 'Chidi',
      phone: '0803',
      email: '',
      address: '',
      city: 'Lagos',
      state: 'Lagos',
      notes: '',
    };
    const period = { startDate: '2026-03-01', endDate: '2026-03-31' };
    const { actual, expected } = await compareRequests(log, {
      getCustomers: {
        call: () =>
          CustomersApi.getCustomers({ page: 1, limit: 10, search: 'chi', status: 'ACTIVE' }),
        method: 'GET',
        path: '/customers',
        query: { page: '1', limit: '10', search: 'chi', status: 'ACTIVE' },
      },
      getCustomer: {
        call: () => CustomersApi.getCustomer('c/1'),
        method: 'GET',
        path: '/customers/c%2F1',
      },
      createCustomer: {
        call: () => CustomersApi.createCustomer(fields),
        method: 'POST',
        path: '/customers',
        body: fields,
      },
      updateCustomer: {
        call: () => CustomersApi.updateCustomer('c1', fields),
        method: 'PATCH',
        path: '/customers/c1',
        body: fields,
      },
      archiveCustomer: {
        call: () => CustomersApi.archiveCustomer('c1'),
        method: 'PATCH',
        path: '/customers/c1/archive',
      },
      deleteCustomer: {
        call: () => CustomersApi.deleteCustomer('c1'),
        method: 'DELETE',
        path: '/customers/c1',
      },
      getCustomerSales: {
        call: () => CustomersApi.getCustomerSales('c1', { ...period, page: 2, limit: 10 }),
        method: 'GET',
        path: '/customers/c1/sales',
        query: { ...period, page: '2', limit: '10' },
      },
      getCustomerSummary: {
        call: () => CustomersApi.getCustomerSummary('c1', period),
        method: 'GET',
        path: '/customers/c1/summary',
        query: period,
      },
      getCustomerTopProducts: {
        call: () => CustomersApi.getCustomerTopProducts('c1', { limit: 5 }),
        method: 'GET',
        path: '/customers/c1/top-products',
        query: { limit: '5' },
      },
    });
    expect(actual).toEqual(expected);
  });
});
