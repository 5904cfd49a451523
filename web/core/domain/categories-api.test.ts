import { compareRequests } from '../../test/msw/request-table';
import { recordRequests, startMockService } from '../../test/msw/server';

import { CategoriesApi } from './categories-api';

startMockService();
const log = recordRequests();

describe('CategoriesApi', () => {
  it('sends each method as the service expects, updating with PUT', async () => {
    const fields = { name: 'Drinks', description: 'Cold', isActive: true };
    const { actual, expected } = await compareRequests(log, {
      getAll: {
        call: () => CategoriesApi.getBusinessCategories(),
        method: 'GET',
        path: '/categories/business',
      },
      getPage: {
        call: () => CategoriesApi.getBusinessCategories({ page: 2, limit: 5 }),
        method: 'GET',
        path: '/categories/business',
        query: { page: '2', limit: '5' },
      },
      create: {
        call: () => CategoriesApi.createBusinessCategory(fields),
        method: 'POST',
        path: '/categories/business',
        body: fields,
      },
      update: {
        call: () => CategoriesApi.updateBusinessCategory('c/1', fields),
        method: 'PUT',
        path: '/categories/business/c%2F1',
        body: fields,
      },
      delete: {
        call: () => CategoriesApi.deleteBusinessCategory('c1'),
        method: 'DELETE',
        path: '/categories/business/c1',
      },
    });
    expect(actual).toEqual(expected);
  });
});
