import { branchId as idOfBranch, type Branch } from '../../core/records/branch';
import { refId } from '../../core/records/readers';
import { ledgerAmount, type Refusal } from '../ledger/form-checks';

import { defaultExpenseCategory, type Expense, type ExpensePayload } from './expense';

/** The expense dialog's fields, held as typed. */
export interface ExpenseForm {
  title: string;
  amount: string;
  category: string;
  description: string;
  date: string;
  branchId: string;
}

export function emptyExpenseForm(today: string, branchId = ''): ExpenseForm {
  return {
    title: '',
    amount: '',
    category: defaultExpenseCategory,
    description: '',
    date: today,
    branchId,
  };
}

/** The form of an expense being edited; what the service left out falls back to the defaults. */
export function formFromExpense(expense: Expense, today: string): ExpenseForm {
  return {
    title: expense.title ?? '',
    amount: expense.amount === undefined || expense.amount === null ? '' : String(expense.amount),
    category: expense.category || defaultExpenseCategory,
    description: expense.description ?? '',
    date: expense.date ? expense.date.slice(0, 10) : today,
    branchId: refId(expense.branchId) ?? '',
  };
}

export const branchRefusal = 'Select a branch for this expense.';

/** The body to send, or why the form cannot be sent. */
export function expensePayload(form: ExpenseForm): ExpensePayload | Refusal {
  const { value: amount, refusal } = ledgerAmount(form.amount);
  if (refusal !== undefined) return { refusal };
  if (!form.branchId) return { refusal: branchRefusal };
  return {
    title: form.title.trim(),
    amount,
    category: form.category as ExpensePayload['category'],
    description: form.description.trim(),
    date: form.date,
    branchId: form.branchId,
  };
}

export function branchValue(branch: Branch): string {
  return idOfBranch(branch) ?? '';
}

/** The name the service filled in with the expense's branch, if it did. */
export function populatedBranchName(expense: Expense): string | undefined {
  const ref = expense.branchId;
  return typeof ref === 'object' && ref !== null && ref.branchName ? ref.branchName : undefined;
}

export function expenseCreatorName(expense: Expense): string {
  const creator = expense.createdBy;
  return typeof creator === 'object' && creator !== null && creator.name ? creator.name : 'System';
}
