import { readAmount } from '../../core/money/money';

/** A count or plain figure in the locale's digit grouping, without "₦". */
export function formatNumber(value: unknown): string {
  return readAmount(value).toLocaleString();
}

/** A share of a whole as a whole per cent, halves rounded up; 0 of an empty whole. */
export function percentOf(value: number, sum: number): number {
  if (sum === 0 || !Number.isFinite(sum)) return 0;
  // Trimmed to 12 digits first, so 14.499999… (0.145 of the whole) rounds as the 14.5 it is.
  return Math.round(Number(((readAmount(value) * 100) / sum).toPrecision(12)));
}
