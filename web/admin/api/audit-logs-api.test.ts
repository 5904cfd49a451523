import { compareRequests } from '../../test/msw/request-table';
import { recordRequests, startMockService } from '../../test/msw/server';

import { AuditLogsApi } from './audit-logs-api';

startMockService();
const log = recordRequests();

describe('AuditLogsApi', () => {
  it('asks for a page of entries, sending the action only when one is searched for', async () => {
    const { actual, expected } = await compareRequests(log, {
      searched: {
        call: () => AuditLogsApi.getAuditLogs({ page: 2, limit: 20, action: 'reset' }),
        method: 'GET',
        path: '/audit-logs',
        query: { page: '2', limit: '20', action: 'reset' },
      },
      unsearched: {
        call: () => AuditLogsApi.getAuditLogs({ page: 1, limit: 50, action: '' }),
        method: 'GET',
        path: '/audit-logs',
        query: { page: '1', limit: '50' },
      },
    });
    expect(actual).toEqual(expected);
  });
});
