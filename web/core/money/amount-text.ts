import { nairaText, readAmount } from './money';

/** A stored or typed amount as "₦" and its figure; a missing or unreadable amount is ₦0. */
export function amountText(value: unknown): string {
  return nairaText(readAmount(value));
}
