// How the administration screens write the service's values.

import { nairaText, readAmount } from '../core/money/money';

/** "₦" and the amount with the locale's digit grouping; a missing amount is ₦0. */
export function moneyText(value: unknown): string {
  return nairaText(readAmount(value));
}

/** A service time as the local date and time; "—" when it is missing or not a time. */
export function dateTimeText(value: unknown): string {
  if (typeof value !== 'string' && typeof value !== 'number') return '—';
  const when = new Date(value);
  return value === '' || Number.isNaN(when.getTime()) ? '—' : when.toLocaleString();
}

/** The text, or "—" when there is none. */
export function orDash(value: unknown): string {
  return typeof value === 'string' && value.trim() !== '' ? value : '—';
}
