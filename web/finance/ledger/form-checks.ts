import {
  readTypedNumber,
  typedRefusals,
  type TypedNumber,
  type TypedRule,
} from '../../core/money/typed-number';

/**
 * Expenses, debts, repayments and added amounts are all above zero: a zero or negative
 * repayment would raise what is owed, and a negative debt or expense would turn every sum over
 * it, so none of them is sent.
 */
export const ledgerAmountRule: TypedRule = { kind: 'amount', least: 'positive' };

export const amountRefusal = typedRefusals(ledgerAmountRule).notPositive;

/** A typed amount as naira to the kobo, or why it cannot be sent. */
export function ledgerAmount(text: string): TypedNumber {
  return readTypedNumber(text, ledgerAmountRule);
}

/** Why a form cannot be sent as it stands. */
export type Refusal = { refusal: string };

export function isRefusal(outcome: object): outcome is Refusal {
  return 'refusal' in outcome;
}
