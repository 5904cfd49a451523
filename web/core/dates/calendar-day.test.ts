import { inTimeZone, lagosHalfPastMidnight } from '../../test/time-zone';

import { isWholeDate, isWholeMonth, isWholeYear, todayIsoDate, utcIsoDate } from './calendar-day';

describe("the shop's today", () => {
  inTimeZone('Africa/Lagos');

  it('is the day on the clock of this machine, not the UTC date', () => {
    expect(lagosHalfPastMidnight.getHours()).toBe(0);
    expect(todayIsoDate(lagosHalfPastMidnight)).toBe('2026-03-10');
    expect(todayIsoDate(lagosHalfPastMidnight.getTime())).toBe('2026-03-10');
    expect(utcIsoDate(lagosHalfPastMidnight)).toBe('2026-03-09');
  });

  it.each([
    ['a minute before midnight in Lagos', '2026-03-10T22:59:00Z', '2026-03-10'],
    ['midnight in Lagos', '2026-03-10T23:00:00Z', '2026-03-11'],
    ['the last day of the year', '2026-12-31T22:30:00Z', '2026-12-31'],
    ['new year in Lagos', '2026-12-31T23:30:00Z', '2027-01-01'],
  ])('turns at midnight there: %s', (_case, moment, day) => {
    expect(todayIsoDate(new Date(moment))).toBe(day);
  });

  it('takes the current moment when given none', () => {
    vi.useFakeTimers({ toFake: ['Date'] });
    vi.setSystemTime(lagosHalfPastMidnight);
    expect(todayIsoDate()).toBe('2026-03-10');
    vi.useRealTimers();
  });
});

describe('whole dates', () => {
  it.each([
    // Typing 2026 into the year of a filled date field passes through these.
    ['0002-03-07', false],
    ['0020-03-07', false],
    ['0202-03-07', false],
    ['2026-03-07', true],
    ['1999-12-31', true],
    ['2024-02-29', true],
    ['2023-02-29', false],
    ['2026-13-01', false],
    ['2026-04-31', false],
    ['2026-3-7', false],
    ['', false],
  ])('%j is whole: %s', (text, whole) => {
    expect(isWholeDate(text)).toBe(whole);
  });

  it('hold for months and years the same way', () => {
    expect(['0202-03', '2026-00', '2026-03', '2026-12'].map(isWholeMonth)).toEqual([
      false,
      false,
      true,
      true,
    ]);
    expect(['2', '202', '0202', '2026', '20260', ' 2026'].map(isWholeYear)).toEqual([
      false,
      false,
      false,
      true,
      false,
      false,
    ]);
  });
});
