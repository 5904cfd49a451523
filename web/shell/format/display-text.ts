// How the screens write the service's dates and words: one rule each, whatever the screen.

const bareDate = /^\d{4}-\d{2}-\d{2}$/;

function readableTime(value: unknown): Date | undefined {
  if ((typeof value !== 'string' && typeof value !== 'number') || value === '') return undefined;
  const moment = new Date(value);
  return Number.isNaN(moment.getTime()) ? undefined : moment;
}

/** A service time as the local date and time, or `missing` when it is absent or unreadable. */
export function dateTimeText(value: unknown, missing = '—'): string {
  return readableTime(value)?.toLocaleString() ?? missing;
}

/** A service time as the local date, or `missing` when it is absent or unreadable. */
export function dateText(value: unknown, missing = '—'): string {
  return readableTime(value)?.toLocaleDateString() ?? missing;
}

/**
 * A date from a record in the web view's locale, or "—" when it is missing or unreadable. A bare
 * date is read at midnight UTC, so it is written in UTC: west of Greenwich it would otherwise
 * show the day before.
 */
export function calendarDateText(value: unknown): string {
  if (typeof value !== 'string') return '—';
  const moment = readableTime(value);
  if (!moment) return '—';
  return bareDate.test(value)
    ? moment.toLocaleDateString(undefined, { timeZone: 'UTC' })
    : moment.toLocaleDateString();
}

/** The text with its first letter in upper case: "increase" reads "Increase". */
export function capitalised(text: string | undefined): string {
  return text ? text.charAt(0).toUpperCase() + text.slice(1) : '';
}
