import { addedRecordCheck, type WriteCheck } from '../../core/api/checked-write';
import { readAmount } from '../../core/money/money';
import { readList } from '../../core/records/list-response';

import type { Expense, ExpensePayload } from './expense';
import { ExpensesApi } from './expenses-api';

/** A new expense was recorded when the list holds one more of its title, amount and day. */
export function newExpenseCheck(payload: ExpensePayload): WriteCheck {
  return addedRecordCheck(
    async () =>
      readList<Expense>(
        await ExpensesApi.getExpenses(
          { search: payload.title, limit: 200 },
          { suppressToast: true },
        ),
      ),
    (expense) =>
      expense.title === payload.title &&
      readAmount(expense.amount) === payload.amount &&
      (expense.date ?? '').slice(0, 10) === payload.date,
  );
}
