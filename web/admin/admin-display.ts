// How the administration screens write the service's values.

/** The text, or "—" when there is none. */
export function orDash(value: unknown): string {
  return typeof value === 'string' && value.trim() !== '' ? value : '—';
}
