import { branchNameOf } from '../../core/records/branch';
import { buildBranch } from '../../test/msw/builders';
import { amountRefusal } from '../ledger/form-checks';

import type { Expense } from './expense';
import {
  branchRefusal,
  emptyExpenseForm,
  expenseCreatorName,
  expensePayload,
  formFromExpense,
} from './expense-form';

const today = '2026-03-10';

describe('the expense form', () => {
  it('starts a new expense as operations on today, in the branch given', () => {
    expect(emptyExpenseForm(today, 'b1')).toEqual({
      title: '',
      amount: '',
      category: 'operations',
      description: '',
      date: today,
      branchId: 'b1',
    });
  });

  it.each<[string, Expense, object]>([
    [
      'a full expense with its branch filled in',
      {
        _id: 'e1',
        title: 'Diesel',
        amount: 38000,
        category: 'utility',
        description: '40 litres',
        date: '2026-03-05T00:00:00.000Z',
        branchId: { _id: 'b1', branchName: 'Yaba' },
      },
      {
        title: 'Diesel',
        amount: '38000',
        category: 'utility',
        description: '40 litres',
        date: '2026-03-05',
        branchId: 'b1',
      },
    ],
    [
      'an expense the service sent bare',
      { _id: 'e2', branchId: 'b2' },
      {
        title: '',
        amount: '',
        category: 'operations',
        description: '',
        date: today,
        branchId: 'b2',
      },
    ],
  ])('takes over %s for editing', (_case, expense, form) => {
    expect(formFromExpense(expense, today)).toEqual(form);
  });

  it('sends the six fields with the amount as a number', () => {
    const form = { ...emptyExpenseForm(today, 'b1'), title: ' Fuel ', amount: '1500.5' };
    expect(expensePayload(form)).toEqual({
      title: 'Fuel',
      amount: 1500.5,
      category: 'operations',
      description: '',
      date: today,
      branchId: 'b1',
    });
  });

  it.each([
    ['a zero amount', { amount: '0', branchId: 'b1' }, amountRefusal],
    ['a negative amount', { amount: '-20', branchId: 'b1' }, amountRefusal],
    ['no branch', { amount: '20', branchId: '' }, branchRefusal],
  ])('refuses %s', (_case, fields, refusal) => {
    expect(expensePayload({ ...emptyExpenseForm(today), title: 'Fuel', ...fields })).toEqual({
      refusal,
    });
  });
});

describe('an expense row', () => {
  const yaba = buildBranch({ _id: 'b1', branchName: 'Yaba' });
  const ikeja = { id: 'b2', branchName: 'Ikeja' } as never;

  it.each<[string, Expense['branchId'], string]>([
    ['a populated branch', { _id: 'bx', branchName: 'Lekki' }, 'Lekki'],
    ['a loaded branch by _id', 'b1', 'Yaba'],
    ['a loaded branch by id', 'b2', 'Ikeja'],
    ['an unknown branch', 'b9', '—'],
    ['no branch', undefined, '—'],
  ])('names its branch from %s', (_case, branchId, name) => {
    expect(branchNameOf(branchId, [yaba, ikeja])).toBe(name);
  });

  it.each<[string, Expense['createdBy'], string]>([
    ['a populated user', { _id: 'u1', name: 'Ada Obi' }, 'Ada Obi'],
    ['a bare user id', 'u1', 'System'],
    ['nobody', undefined, 'System'],
  ])('names its creator from %s', (_case, createdBy, name) => {
    expect(expenseCreatorName({ _id: 'e1', createdBy })).toBe(name);
  });
});
