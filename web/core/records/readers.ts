// Readers for the shapes in which the service sends the same thing in more than one way.

export type UnknownRecord = Record<string, unknown>;

export function isRecord(value: unknown): value is UnknownRecord {
  return typeof value === 'object' && value !== null && !Array.isArray(value);
}

/** The body's `data` member when it has one, else the body itself. */
export function unwrapData<T = unknown>(body: unknown): T {
  if (isRecord(body) && 'data' in body && body.data !== undefined) return body.data as T;
  return body as T;
}

/** A record's id: `_id`, or `id` where the service sends that instead. */
export function recordId(value: unknown): string | undefined {
  if (!isRecord(value)) return undefined;
  const id = value._id ?? value.id;
  return typeof id === 'string' && id !== '' ? id : undefined;
}

/**
 * A reference field arrives as the id string or as the referenced record filled in. Gives the
 * record when it is one, else undefined.
 */
export function populated<T extends object>(ref: unknown): T | undefined {
  return isRecord(ref) ? (ref as T) : undefined;
}

/** The id a reference points at, whether it came as a string or populated. */
export function refId(ref: unknown): string | undefined {
  if (typeof ref === 'string') return ref;
  return recordId(ref);
}

/**
 * One text field of a populated reference; a reference given as a plain string is that string.
 * Used for names such as a sale's branch or cashier.
 */
export function refText(ref: unknown, field: string): string | undefined {
  if (typeof ref === 'string') return ref;
  if (!isRecord(ref)) return undefined;
  const value = ref[field];
  return typeof value === 'string' ? value : undefined;
}

/** The first of the values that is a number (strings that hold a number do not count). */
export function firstNumber(...values: unknown[]): number | undefined {
  for (const value of values) if (typeof value === 'number' && Number.isFinite(value)) return value;
  return undefined;
}

/** The first of the values that is a non-empty text. */
export function firstText(...values: unknown[]): string | undefined {
  for (const value of values) if (typeof value === 'string' && value !== '') return value;
  return undefined;
}

/**
 * The entry a table holds under a stored text, or undefined. Only the table's own entries
 * count: a status or role of "__proto__", "constructor" or "toString" must not reach what every
 * object inherits.
 */
export function ownEntry<V>(table: Readonly<Record<string, V>>, key: unknown): V | undefined {
  return typeof key === 'string' && Object.hasOwn(table, key) ? table[key] : undefined;
}
