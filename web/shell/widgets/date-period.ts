export type DateFilterMode = 'all' | 'date' | 'range' | 'month' | 'monthRange';

/** A period in YYYY-MM-DD text; the empty object means no period. */
export type DatePeriod = { startDate: string; endDate: string } | Record<string, never>;

export interface DateFilterValues {
  date: string;
  rangeStart: string;
  rangeEnd: string;
  month: string;
  monthStart: string;
  monthEnd: string;
}

export const emptyDateFilterValues: DateFilterValues = {
  date: '',
  rangeStart: '',
  rangeEnd: '',
  month: '',
  monthStart: '',
  monthEnd: '',
};

export function pad2(n: number) {
  return String(n).padStart(2, '0');
}

export function formatYmd(year: number, month: number, day: number) {
  return `${year}-${pad2(month)}-${pad2(day)}`;
}

/** Days in a month (1–12) of the calendar, so February has 29 in leap years. */
export function daysInMonth(year: number, month: number) {
  return new Date(Date.UTC(year, month, 0)).getUTCDate();
}

function parseMonth(text: string) {
  const match = /^(\d{4})-(\d{2})$/.exec(text);
  if (!match) return null;
  const year = Number(match[1]);
  const month = Number(match[2]);
  return month >= 1 && month <= 12 ? { year, month } : null;
}

function monthStartOf(text: string) {
  const m = parseMonth(text);
  return m ? formatYmd(m.year, m.month, 1) : null;
}

function monthEndOf(text: string) {
  const m = parseMonth(text);
  return m ? formatYmd(m.year, m.month, daysInMonth(m.year, m.month)) : null;
}

function period(startDate: string | null, endDate: string | null): DatePeriod {
  return startDate && endDate ? { startDate, endDate } : {};
}

/** The period that the inputs of one mode describe; unfilled inputs give no period. */
export function periodFor(mode: DateFilterMode, values: DateFilterValues): DatePeriod {
  switch (mode) {
    case 'date':
      return period(values.date, values.date);
    case 'range':
      return period(values.rangeStart, values.rangeEnd);
    case 'month':
      return period(monthStartOf(values.month), monthEndOf(values.month));
    case 'monthRange':
      return period(monthStartOf(values.monthStart), monthEndOf(values.monthEnd));
    case 'all':
      return {};
  }
}
