/**
 * The id a record created offline goes by until the service gives it one: the time and a random
 * part, so that two records made in one millisecond never share it (a change queued for one
 * would be sent to the other).
 */
export function placeholderId(prefix: string, now: number): string {
  const random = new Uint32Array(2);
  crypto.getRandomValues(random);
  const suffix = Array.from(random, (n) => n.toString(36).padStart(7, '0')).join('');
  return `${prefix}-${now}-${suffix}`;
}
