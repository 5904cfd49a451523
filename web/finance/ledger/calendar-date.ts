// Calendar dates travel as yyyy-mm-dd text; the forms propose today's UTC date.

const bareDate = /^\d{4}-\d{2}-\d{2}$/;

/** The UTC calendar date of `now` as yyyy-mm-dd. */
export function todayIsoDate(now: Date = new Date()): string {
  return now.toISOString().slice(0, 10);
}

/**
 * A date from a record in the web view's locale, or "—" when it is missing or unreadable. A bare
 * date is read at midnight UTC, so it is written in UTC: west of Greenwich it would otherwise
 * show the day before.
 */
export function calendarDateText(value: unknown): string {
  if (typeof value !== 'string' || value === '') return '—';
  const moment = new Date(value);
  if (Number.isNaN(moment.getTime())) return '—';
  return bareDate.test(value)
    ? moment.toLocaleDateString(undefined, { timeZone: 'UTC' })
    : moment.toLocaleDateString();
}
