import type { Branch } from '../../core/records/branch';

export const expenseCategoryOptions = [
  'utility',
  'operations',
  'maintenance',
  'welfare',
  'salaries',
  'marketing',
  'equipment',
  'other',
] as const;

export type ExpenseCategory = (typeof expenseCategoryOptions)[number];

export const defaultExpenseCategory: ExpenseCategory = 'operations';

/** An expense as the service sends it; `_id` is a placeholder while one made offline waits. */
export interface Expense {
  _id: string;
  title?: string;
  /** Naira. */
  amount?: number;
  category?: ExpenseCategory | string;
  description?: string;
  /** yyyy-mm-dd, or a longer ISO text from the service. */
  date?: string;
  branchId?: string | Branch;
  createdBy?: string | { _id?: string; name?: string };
}

/** What the form sends, for a new expense and an edit alike. */
export type ExpensePayload = {
  title: string;
  amount: number;
  category: ExpenseCategory;
  description: string;
  date: string;
  branchId: string;
};

export interface ExpensesQuery {
  page?: number;
  limit?: number;
  search?: string;
  category?: string;
}
