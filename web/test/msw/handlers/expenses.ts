import type { Expense } from '../../../finance/expenses/expense';
import { buildExpense } from '../builders';

import { collectionHandlers } from './collection';

/** Expenses, paged like the service lists them. */
export function expensesHandlers(initial: Expense[] = [buildExpense()]) {
  return collectionHandlers('/expenses', initial, { idPrefix: 'expense' });
}
