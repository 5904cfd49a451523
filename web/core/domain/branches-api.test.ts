import { compareRequests } from '../../test/msw/request-table';
import { recordRequests, startMockService } from '../../test/msw/server';

import { BranchesApi } from './branches-api';

startMockService();
const log = recordRequests();

describe('BranchesApi', () => {
  it('sends each method as the service expects', async () => {
    const fields = {
      branchName: 'Yaba',
      location: 'Lagos',
      address: '12 Way',
      email: 'y@a.ng',
      phone: '0803',
    };
    const { actual, expected } = await compareRequests(log, {
      getBranches: { call: () => BranchesApi.getBranches(), method: 'GET', path: '/branches' },
      getBranchById: {
        call: () => BranchesApi.getBranchById('b/1'),
        method: 'GET',
        path: '/branches/b%2F1',
      },
      getBranchMetrics: {
        call: () => BranchesApi.getBranchMetrics('b1'),
        method: 'GET',
        path: '/branches/b1/metrics',
      },
      createBranch: {
        call: () => BranchesApi.createBranch(fields),
        method: 'POST',
        path: '/branches',
        body: fields,
      },
      updateBranch: {
        call: () => BranchesApi.updateBranch('b1', fields),
        method: 'PATCH',
        path: '/branches/b1',
        body: fields,
      },
      deleteBranch: {
        call: () => BranchesApi.deleteBranch('b1'),
        method: 'DELETE',
        path: '/branches/b1',
      },
    });
    expect(actual).toEqual(expected);
  });
});
