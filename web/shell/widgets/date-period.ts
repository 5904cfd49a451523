import { daysInMonth, formatYmd, isWholeDate, readWholeMonth } from '../../core/dates/calendar-day';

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

function monthStartOf(text: string) {
  const m = readWholeMonth(text);
  return m ? formatYmd(m.year, m.month, 1) : null;
}

function monthEndOf(text: string) {
  const m = readWholeMonth(text);
  return m ? formatYmd(m.year, m.month, daysInMonth(m.year, m.month)) : null;
}

function dayOf(text: string) {
  return isWholeDate(text) ? text : null;
}

function period(startDate: string | null, endDate: string | null): DatePeriod {
  return startDate && endDate ? { startDate, endDate } : {};
}

/** The period that the inputs of one mode describe; unfilled or half-typed inputs give none. */
export function periodFor(mode: DateFilterMode, values: DateFilterValues): DatePeriod {
  switch (mode) {
    case 'date':
      return period(dayOf(values.date), dayOf(values.date));
    case 'range':
      return period(dayOf(values.rangeStart), dayOf(values.rangeEnd));
    case 'month':
      return period(monthStartOf(values.month), monthEndOf(values.month));
    case 'monthRange':
      return period(monthStartOf(values.monthStart), monthEndOf(values.monthEnd));
    case 'all':
      return {};
  }
}
