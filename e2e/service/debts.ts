import { unprocessable } from './errors';
import { naira, round2 } from './money';
import type { DebtRecord, DebtStatus } from './records';

type Balance = Pick<DebtRecord, 'amount' | 'paidAmount' | 'remainingAmount' | 'status'>;

function statusOf(balance: Pick<DebtRecord, 'paidAmount' | 'remainingAmount'>): DebtStatus {
  if (balance.remainingAmount <= 0) return 'PAID';
  return balance.paidAmount > 0 ? 'PARTIALLY_PAID' : 'UNPAID';
}

export function openingBalance(amount: number): Balance {
  return {
    amount: round2(amount),
    paidAmount: 0,
    remainingAmount: round2(amount),
    status: 'UNPAID',
  };
}

/** A repayment may settle the debt but never pay more than is owed. */
export function applyRepayment(debt: Balance, amount: number): Balance {
  if (amount > debt.remainingAmount + 0.001) {
    throw unprocessable(
      `Repayment of ${naira(amount)} exceeds the remaining balance of ${naira(debt.remainingAmount)}.`,
    );
  }
  const paidAmount = round2(debt.paidAmount + amount);
  const remainingAmount = round2(Math.max(0, debt.remainingAmount - amount));
  return {
    amount: debt.amount,
    paidAmount,
    remainingAmount,
    status: statusOf({ paidAmount, remainingAmount }),
  };
}

/** A further amount owed reopens a settled debt. */
export function applyAddition(debt: Balance, amount: number): Balance {
  const next = {
    amount: round2(debt.amount + amount),
    paidAmount: debt.paidAmount,
    remainingAmount: round2(debt.remainingAmount + amount),
  };
  return { ...next, status: statusOf(next) };
}
