import { compareRequests } from '../../test/msw/request-table';
import { recordRequests, startMockService } from '../../test/msw/server';

import { DebtsApi } from './debts-api';

startMockService();
const log = recordRequests();

describe('DebtsApi', () => {
  it('sends each method as the service expects, leaving an empty note out', async () => {
    const debt = {
      type: 'PAYABLE' as const,
      partyName: 'Supplier',
      amount: 5000,
      dateIncurred: '2026-03-01',
      dueDate: '2026-03-31',
    };
    const entry = { amount: 1000, date: '2026-03-05', note: 'cash' };
    const { actual, expected } = await compareRequests(log, {
      getDebts: {
        call: () => DebtsApi.getDebts({ type: 'RECEIVABLE', page: 1, limit: 10, status: 'UNPAID' }),
        method: 'GET',
        path: '/debts',
        query: { type: 'RECEIVABLE', page: '1', limit: '10', status: 'UNPAID' },
      },
      createDebtWithoutNote: {
        call: () => DebtsApi.createDebt({ ...debt, note: '' }),
        method: 'POST',
        path: '/debts',
        body: debt,
      },
      createDebtWithNote: {
        call: () => DebtsApi.createDebt({ ...debt, note: 'March stock' }),
        method: 'POST',
        path: '/debts',
        body: { ...debt, note: 'March stock' },
      },
      repayDebt: {
        call: () => DebtsApi.repayDebt('d/1', entry),
        method: 'PATCH',
        path: '/debts/d%2F1/repay',
        body: entry,
      },
      addDebtEntry: {
        call: () => DebtsApi.addDebtEntry('d1', entry),
        method: 'PATCH',
        path: '/debts/d1/add-debt',
        body: entry,
      },
      deleteDebt: { call: () => DebtsApi.deleteDebt('d1'), method: 'DELETE', path: '/debts/d1' },
    });
    expect(actual).toEqual(expected);
  });
});
