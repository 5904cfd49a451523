import { compareRequests } from '../../test/msw/request-table';
import { recordRequests, startMockService } from '../../test/msw/server';

import { emptySupplierForm } from './supplier';
import { SuppliersApi } from './suppliers-api';

startMockService();
const log = recordRequests();

describe('SuppliersApi', () => {
  it('sends each method as the service expects, leaving out an empty search', async () => {
    const form = { ...emptySupplierForm, name: 'Ikeja Beverage Depot', category: 'Beverages' };
    const { actual, expected } = await compareRequests(log, {
      getSuppliers: {
        call: () => SuppliersApi.getSuppliers({ page: 2, limit: 20, search: 'ikeja' }),
        method: 'GET',
        path: '/suppliers',
        query: { page: '2', limit: '20', search: 'ikeja' },
      },
      getSuppliersWithoutSearch: {
        call: () => SuppliersApi.getSuppliers({ page: 1, limit: 10, search: '' }),
        method: 'GET',
        path: '/suppliers',
        query: { page: '1', limit: '10' },
      },
      getSupplierById: {
        call: () => SuppliersApi.getSupplierById('s/1'),
        method: 'GET',
        path: '/suppliers/s%2F1',
      },
      createSupplier: {
        call: () => SuppliersApi.createSupplier(form),
        method: 'POST',
        path: '/suppliers',
        body: form,
      },
      updateSupplier: {
        call: () => SuppliersApi.updateSupplier('s1', form),
        method: 'PATCH',
        path: '/suppliers/s1',
        body: form,
      },
      deleteSupplier: {
        call: () => SuppliersApi.deleteSupplier('s1'),
        method: 'DELETE',
        path: '/suppliers/s1',
      },
    });
    expect(actual).toEqual(expected);
  });
});
