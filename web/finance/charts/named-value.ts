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
