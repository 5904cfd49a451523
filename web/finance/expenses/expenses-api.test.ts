import { compareRequests } from '../../test/msw/request-table';
import { recordRequests, startMockService } from '../../test/msw/server';

import type { ExpensePayload } from './expense';
import { ExpensesApi } from './expenses-api';

startMockService();
const log = recordRequests();

describe('ExpensesApi', () => {
  it('sends each method as the service expects, leaving empty filters out', async () => {
    const body: ExpensePayload = {
      title: 'Diesel',
      amount: 38000,
      category: 'operations',
      description: '',
      date: '2026-03-05',
      branchId: 'branch-1',
    };
    const { actual, expected } = await compareRequests(log, {
      getExpensesFiltered: {
        call: () =>
          ExpensesApi.getExpenses({ page: 2, limit: 20, search: 'fuel', category: 'utility' }),
        method: 'GET',
        path: '/expenses',
        query: { page: '2', limit: '20', search: 'fuel', category: 'utility' },
      },
      getExpensesUnfiltered: {
        call: () => ExpensesApi.getExpenses({ page: 1, limit: 20, search: '', category: '' }),
        method: 'GET',
        path: '/expenses',
        query: { page: '1', limit: '20' },
      },
      getExpenseById: {
        call: () => ExpensesApi.getExpenseById('e/1'),
        method: 'GET',
        path: '/expenses/e%2F1',
      },
      createExpense: {
        call: () => ExpensesApi.createExpense(body),
        method: 'POST',
        path: '/expenses',
        body,
      },
      updateExpense: {
        call: () => ExpensesApi.updateExpense('e1', body),
        method: 'PATCH',
        path: '/expenses/e1',
        body,
      },
      deleteExpense: {
        call: () => ExpensesApi.deleteExpense('e1'),
        method: 'DELETE',
        path: '/expenses/e1',
      },
    });
    expect(actual).toEqual(expected);
  });
});
