import { buildSaleRequest } from '../../test/msw/builders';
import { compareRequests } from '../../test/msw/request-table';
import { recordRequests, startMockService } from '../../test/msw/server';

import { SalesApi } from './sales-api';

startMockService();
const log = recordRequests();

describe('SalesApi', () => {
  it('sends each method as the service expects', async () => {
    const sale = buildSaleRequest();
    const { actual, expected } = await compareRequests(log, {
      createSale: {
        call: () => SalesApi.createSale(sale),
        method: 'POST',
        path: '/sales',
        body: sale,
      },
      getSales: {
        call: () =>
          SalesApi.getSales({
            page: 2,
            limit: 20,
            search: 'malt',
            branchId: 'b1',
            startDate: '2026-03-01',
            endDate: '2026-03-31',
            category: '',
          }),
        method: 'GET',
        path: '/sales',
        query: {
          page: '2',
          limit: '20',
          search: 'malt',
          branchId: 'b1',
          startDate: '2026-03-01',
          endDate: '2026-03-31',
        },
      },
      getSalesByMonth: {
        call: () => SalesApi.getSales({ month: 3, year: 2026 }),
        method: 'GET',
        path: '/sales',
        query: { month: '3', year: '2026' },
      },
      getSaleById: {
        call: () => SalesApi.getSaleById('s/1?x'),
        method: 'GET',
        path: '/sales/s%2F1%3Fx',
      },
      deleteSale: {
        call: () => SalesApi.deleteSale('s 1'),
        method: 'DELETE',
        path: '/sales/s%201',
      },
      getAvailableItemsSalesAnalytics: {
        call: () =>
          SalesApi.getAvailableItemsSalesAnalytics({
            branchId: 'b1',
            startDate: '2026-03-01',
            endDate: '2026-03-02',
          }),
        method: 'GET',
        path: '/sales/analytics/available-items',
        query: { branchId: 'b1', startDate: '2026-03-01', endDate: '2026-03-02' },
      },
    });
    expect(actual).toEqual(expected);
  });
});
