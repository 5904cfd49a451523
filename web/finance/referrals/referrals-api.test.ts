import { compareRequests } from '../../test/msw/request-table';
import { recordRequests, startMockService } from '../../test/msw/server';

import { ReferralsApi } from './referrals-api';

startMockService();
const log = recordRequests();

describe('ReferralsApi', () => {
  it('sends each method as the service expects', async () => {
    const { actual, expected } = await compareRequests(log, {
      getList: { call: () => ReferralsApi.getList(), method: 'GET', path: '/referrals/list' },
      getCode: { call: () => ReferralsApi.getCode(), method: 'GET', path: '/referrals/code' },
    });
    expect(actual).toEqual(expected);
  });
});
