import { readAmount, roundToKobo } from '../../core/money/money';

export const amountRefusal = 'Enter an amount greater than 0.';

/**
 * A typed amount as naira to the kobo, or null when it is not a number above zero: a zero or
 * negative repayment would raise what is owed, and a negative debt or expense would turn every
 * sum over it, so none of them is sent.
 */
export function positiveAmount(text: string): number | null {
  const trimmed = text.trim();
  if (trimmed === '' || !Number.isFinite(Number(trimmed))) return null;
  const amount = roundToKobo(readAmount(trimmed));
  return amount > 0 ? amount : null;
}

/** Why a form cannot be sent as it stands. */
export type Refusal = { refusal: string };

export function isRefusal(outcome: object): outcome is Refusal {
  return 'refusal' in outcome;
}
