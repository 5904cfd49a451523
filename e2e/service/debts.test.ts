import { describe, expect, it } from 'vitest';

import { applyAddition, applyRepayment, openingBalance } from './debts';
import { ServiceError } from './errors';
import type { DebtStatus } from './records';

const debt = (amount: number, paidAmount: number, status: DebtStatus) => ({
  amount,
  paidAmount,
  remainingAmount: amount - paidAmount,
  status,
});

describe('a debt balance', () => {
  it('opens unpaid with the whole amount remaining, to the kobo', () => {
    expect(openingBalance(1000.005)).toEqual({
      amount: 1000.01,
      paidAmount: 0,
      remainingAmount: 1000.01,
      status: 'UNPAID',
    });
  });

  it.each([
    [
      'part of an unpaid debt',
      debt(10000, 0, 'UNPAID'),
      4000,
      [10000, 4000, 6000, 'PARTIALLY_PAID'],
    ],
    ['the rest of a debt', debt(10000, 6000, 'PARTIALLY_PAID'), 4000, [10000, 10000, 0, 'PAID']],
    [
      'kobo that binary fractions would blur',
      debt(0.3, 0.1, 'PARTIALLY_PAID'),
      0.2,
      [0.3, 0.3, 0, 'PAID'],
    ],
  ] as const)(
    'takes a repayment of %s',
    (_case, before, amount, [total, paid, remaining, status]) => {
      expect(applyRepayment(before, amount)).toEqual({
        amount: total,
        paidAmount: paid,
        remainingAmount: remaining,
        status,
      });
    },
  );

  it('refuses a repayment of more than remains, leaving the debt as it was', () => {
    const before = debt(10000, 6000, 'PARTIALLY_PAID');
    expect(() => applyRepayment(before, 5000)).toThrow(ServiceError);
    expect(before).toEqual(debt(10000, 6000, 'PARTIALLY_PAID'));
  });

  it.each([
    [
      'a paid debt, reopening it',
      debt(10000, 10000, 'PAID'),
      2000,
      [12000, 2000, 'PARTIALLY_PAID'],
    ],
    ['an unpaid debt, which stays unpaid', debt(5000, 0, 'UNPAID'), 500, [5500, 5500, 'UNPAID']],
    [
      'a part-paid debt',
      debt(5000, 1000, 'PARTIALLY_PAID'),
      0.1,
      [5000.1, 4000.1, 'PARTIALLY_PAID'],
    ],
  ] as const)('adds an amount to %s', (_case, before, amount, [total, remaining, status]) => {
    expect(applyAddition(before, amount)).toEqual({
      amount: total,
      paidAmount: before.paidAmount,
      remainingAmount: remaining,
      status,
    });
  });
});
