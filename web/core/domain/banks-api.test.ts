import { compareRequests } from '../../test/msw/request-table';
import { recordRequests, startMockService } from '../../test/msw/server';

import { BanksApi } from './banks-api';

startMockService();
const log = recordRequests();

describe('BanksApi', () => {
  it('sends each method as the service expects', async () => {
    const { actual, expected } = await compareRequests(log, {
      getBanks: { call: () => BanksApi.getBanks(), method: 'GET', path: '/wallet/banks' },
      resolveAccount: {
        call: () => BanksApi.resolveAccount('0123456789', '057'),
        method: 'GET',
        path: '/wallet/resolve-account',
        query: { accountNumber: '0123456789', bankCode: '057' },
      },
    });
    expect(actual).toEqual(expected);
  });
});
