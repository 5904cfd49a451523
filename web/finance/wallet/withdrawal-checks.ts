import { readAmount, toKobo, fromKobo } from '../../core/money/money';
import type { BankDetails } from '../../core/records/user';

import type { Withdrawal } from './wallet-records';

export const minimumWithdrawal = 1000;

export const withdrawalMessages = {
  belowMinimum: 'Minimum withdrawal is ₦1,000.',
  aboveBalance: 'Amount exceeds available balance.',
  noBankDetails: 'Add your bank details first.',
} as const;

/** Payouts need an account to go to. */
export function hasBankDetails(details: BankDetails | null | undefined): details is BankDetails {
  return typeof details?.accountNumber === 'string' && details.accountNumber !== '';
}

/** Why a withdrawal of the typed amount may not be asked for, or null when it may. */
export function withdrawalRefusal(
  amountText: string,
  availableBalance: number | undefined,
  bankDetails: BankDetails | null | undefined,
): string | null {
  const amount = amountText.trim() === '' ? Number.NaN : Number(amountText);
  if (!Number.isFinite(amount) || toKobo(amount) < toKobo(minimumWithdrawal)) {
    return withdrawalMessages.belowMinimum;
  }
  if (toKobo(amount) > toKobo(readAmount(availableBalance))) return withdrawalMessages.aboveBalance;
  if (!hasBankDetails(bankDetails)) return withdrawalMessages.noBankDetails;
  return null;
}

export interface PayoutTotals {
  /** Sum of the completed withdrawals. */
  totalPayouts: number;
  /** How many withdrawals wait for the service. */
  pendingRequests: number;
}

export function payoutTotals(withdrawals: readonly Withdrawal[]): PayoutTotals {
  let paidKobo = 0;
  let pendingRequests = 0;
  for (const withdrawal of withdrawals) {
    if (withdrawal.status === 'COMPLETED') paidKobo += toKobo(readAmount(withdrawal.amount));
    if (withdrawal.status === 'PENDING') pendingRequests += 1;
  }
  return { totalPayouts: fromKobo(paidKobo), pendingRequests };
}
