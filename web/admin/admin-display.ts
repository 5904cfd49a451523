// How the administration screens write the service's values.

import { nairaText, readAmount } from '../core/money/money';

/** "₦" and the amount with the locale's digit grouping; a missing amount is ₦0. */
export function moneyText(value: unknown): string {
  return nairaText(readAmount(value));
}

/** The text, or "—" when there is none. */
export function orDash(value: unknown): string {
  return typeof value === 'string' && value.trim() !== '' ? value : '—';
}
