// Days as the service takes them, yyyy-mm-dd, and which day "today" is. The shop works by the
// clock of this machine: a form opened at 00:30 proposes the day that has just begun there, even
// while it is still yesterday in UTC.

export function pad2(n: number) {
  return String(n).padStart(2, '0');
}

export function formatYmd(year: number, month: number, day: number) {
  return `${year}-${pad2(month)}-${pad2(day)}`;
}

/** The shop's calendar day at `now`, in this machine's time zone: the today of a form or filter. */
export function todayIsoDate(now: Date | number = new Date()): string {
  const moment = new Date(now);
  return formatYmd(moment.getFullYear(), moment.getMonth() + 1, moment.getDate());
}

/** The UTC calendar day at `now`: the date that export file names carry. */
export function utcIsoDate(now: Date | number = new Date()): string {
  return new Date(now).toISOString().slice(0, 10);
}

// A date field holds a whole date at every key once its parts are filled: typing 2026 into the
// year passes through 0002, 0020 and 0202. A year before 1000 is such a step, not a shop's day.
const earliestWholeYear = 1000;

/** Four digits of a year that is being typed no more. */
export function isWholeYear(text: string): boolean {
  return /^\d{4}$/.test(text) && Number(text) >= earliestWholeYear;
}

/** The year and month of a calendar month written yyyy-mm, its year whole; else null. */
export function readWholeMonth(text: string): { year: number; month: number } | null {
  const match = /^(\d{4})-(\d{2})$/.exec(text);
  if (!match?.[1] || !match[2] || !isWholeYear(match[1])) return null;
  const month = Number(match[2]);
  return month >= 1 && month <= 12 ? { year: Number(match[1]), month } : null;
}

export function isWholeMonth(text: string): boolean {
  return readWholeMonth(text) !== null;
}

/** A day of the calendar written yyyy-mm-dd, its year whole. */
export function isWholeDate(text: string): boolean {
  const match = /^(\d{4}-\d{2})-(\d{2})$/.exec(text);
  const month = match?.[1] ? readWholeMonth(match[1]) : null;
  const day = Number(match?.[2]);
  return month !== null && day >= 1 && day <= daysInMonth(month.year, month.month);
}

/** Days in a month (1–12) of the calendar, so February has 29 in leap years. */
export function daysInMonth(year: number, month: number) {
  return new Date(Date.UTC(year, month, 0)).getUTCDate();
}
