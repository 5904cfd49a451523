import { readAmount, toKobo, fromKobo } from '../../core/money/money';
import { readTypedNumber, typedRefusals, type TypedRule } from '../../core/money/typed-number';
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

/** A payout is an amount to the kobo: a balance that holds kobo can be drawn in full. */
export const withdrawalRule: TypedRule = { kind: 'amount', least: 'positive' };

/** The typed amount as it is sent, once `withdrawalRefusal` has passed it. */
export function withdrawalAmount(amountText: string): number {
  return readTypedNumber(amountText, withdrawalRule).value ?? 0;
}

/** Why a withdrawal of the typed amount may not be asked for, or null when it may. */
export function withdrawalRefusal(
  amountText: string,
  availableBalance: number | undefined,
  bankDetails: BankDetails | null | undefined,
): string | null {
  const typed = readTypedNumber(amountText, withdrawalRule);
  const typedKobo = typed.value === undefined ? undefined : toKobo(typed.value);
  // A figure past the largest amount is past any balance; anything else unreadable is too little.
  const tooLarge = typed.refusal === typedRefusals(withdrawalRule).tooLarge;
  if (!tooLarge && (typedKobo === undefined || typedKobo < toKobo(minimumWithdrawal))) {
    return withdrawalMessages.belowMinimum;
  }
  if (tooLarge || (typedKobo ?? 0) > toKobo(readAmount(availableBalance))) {
    return withdrawalMessages.aboveBalance;
  }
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
