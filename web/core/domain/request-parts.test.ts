import { answerEverything } from '../../test/msw/handlers/errors';
import { recordRequests, server, startMockService } from '../../test/msw/server';

import { CustomersApi } from './customers-api';
import { compactQuery, pathSegment } from './request-parts';
import { SalesApi } from './sales-api';

startMockService();
const log = recordRequests();

describe('ids in request paths', () => {
  it.each([
    ['a slash', 'a/b', 'a%2Fb'],
    ['a query mark and a hash', 'a?b#c', 'a%3Fb%23c'],
    ['a space', 'a b', 'a%20b'],
    ['a percent sign', '100%', '100%25'],
  ])('are encoded when they hold %s', (_case, id, segment) => {
    expect(pathSegment(id)).toBe(segment);
  });

  it.each(['', '.', '..'])('refuse %j without sending anything', async (id) => {
    server.use(answerEverything());
    await expect(SalesApi.deleteSale(id)).rejects.toThrow('Not a usable record id');
    await expect(CustomersApi.getCustomerSales(id)).rejects.toThrow('Not a usable record id');
    expect(await log.all()).toEqual([]);
  });
});

describe('queries', () => {
  it('leave out unset and empty filters but keep zero and false', () => {
    expect(
      compactQuery({ page: 0, search: '', branchId: undefined, status: null, active: false }),
    ).toEqual({
      page: 0,
      active: false,
    });
  });
});
