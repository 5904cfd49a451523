import { ApiClient } from '../../core/api/api-client';
import { compactQuery, pathSegment, type RequestOptions } from '../../core/domain/request-parts';
import { writeRequests } from '../../core/offline/mutation-descriptors';
import { sendWrite } from '../../core/offline/send-write';
import type { ListResponse } from '../../core/records/list-response';

import type { Expense, ExpensePayload, ExpensesQuery } from './expense';

const expensePath = (id: string) => `/expenses/${pathSegment(id)}`;

export const ExpensesApi = {
  /** Empty filters are left out of the query. */
  async getExpenses(
    query?: ExpensesQuery,
    options?: RequestOptions,
  ): Promise<ListResponse<Expense>> {
    return (
      await ApiClient.get<ListResponse<Expense>>('/expenses', {
        ...options,
        params: compactQuery(query),
      })
    ).data;
  },

  async getExpenseById(id: string): Promise<Expense> {
    return (await ApiClient.get<Expense>(expensePath(id))).data;
  },

  async createExpense(body: ExpensePayload): Promise<Expense> {
    return (await sendWrite<Expense>(writeRequests.expenses.create(body))).data;
  },

  async updateExpense(id: string, body: ExpensePayload): Promise<Expense> {
    return (await sendWrite<Expense>(writeRequests.expenses.update(id, body))).data;
  },

  async deleteExpense(id: string): Promise<void> {
    await sendWrite(writeRequests.expenses.delete(id));
  },
};
