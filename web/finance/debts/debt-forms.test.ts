import { typedRefusals } from '../../core/money/typed-number';
import { amountRefusal, ledgerAmountRule } from '../ledger/form-checks';

import { debtEntryBody, emptyDebtEntryForm, emptyNewDebtForm, newDebtBody } from './debt-forms';

const today = '2026-03-10';

describe('the debt forms', () => {
  const newDebt = {
    ...emptyNewDebtForm(today),
    partyName: ' Ngozi Eze ',
    amount: '45000',
    dueDate: '2026-04-10',
  };

  it.each([
    ['without a note', '', {}],
    ['with only blanks as note', '  ', {}],
    ['with a note', ' catering ', { note: 'catering' }],
  ])('sends a new debt %s', (_case, note, noted) => {
    expect(newDebtBody('PAYABLE', { ...newDebt, note })).toEqual({
      type: 'PAYABLE',
      partyName: 'Ngozi Eze',
      amount: 45000,
      dateIncurred: today,
      dueDate: '2026-04-10',
      ...noted,
    });
  });

  it.each([
    ['a repayment with kobo', '4000.25', '', { amount: 4000.25, date: today }],
    ['a repayment with a note', '100', 'cash', { amount: 100, date: today, note: 'cash' }],
  ])('sends %s', (_case, amount, note, body) => {
    expect(debtEntryBody({ ...emptyDebtEntryForm(today), amount, note })).toEqual(body);
  });

  it.each([
    ['0', amountRefusal],
    ['-4000', amountRefusal],
    ['', amountRefusal],
    ['lots', typedRefusals(ledgerAmountRule).notNumber],
    ['99999999999999999999', typedRefusals(ledgerAmountRule).tooLarge],
  ])('refuses the amount %j in every form', (amount, refusal) => {
    expect(newDebtBody('RECEIVABLE', { ...newDebt, amount })).toEqual({ refusal });
    expect(debtEntryBody({ ...emptyDebtEntryForm(today), amount })).toEqual({ refusal });
  });
});
