import { compareRequests } from '../../test/msw/request-table';
import { recordRequests, startMockService } from '../../test/msw/server';

import { BusinessProfileApi } from './business-profile-api';

startMockService();
const log = recordRequests();

describe('BusinessProfileApi', () => {
  it('sends each method as the service expects', async () => {
    const { actual, expected } = await compareRequests(log, {
      getProfile: {
        call: () => BusinessProfileApi.getProfile(),
        method: 'GET',
        path: '/business/profile',
      },
      removeLogo: {
        call: () => BusinessProfileApi.updateProfile({ logo: '' }),
        method: 'PATCH',
        path: '/business/update-profile',
        body: { logo: '' },
      },
    });
    expect(actual).toEqual(expected);
  });
});
