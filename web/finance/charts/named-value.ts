import { readAmount } from '../../core/money/money';
import { isRecord } from '../../core/records/readers';

/** One slice of a distribution: a category, payment method or expense kind and its figure. */
export interface NamedValue {
  name?: string;
  value?: number;
}

/** The entries of a slice list as sent; anything but a list reads as no entries. */
export function namedValues(list: unknown): NamedValue[] {
  return Array.isArray(list) ? list.filter(isRecord) : [];
}

/** The slices' labels; a slice without a name is "Other". */
export function sliceLabels(entries: readonly NamedValue[]): string[] {
  return entries.map((entry) => entry.name || 'Other');
}

/** The slices' values; a missing value counts as 0. */
export function sliceValues(entries: readonly NamedValue[]): number[] {
  return entries.map((entry) => readAmount(entry.value));
}
