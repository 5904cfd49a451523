import { calendarDateText, todayIsoDate } from './calendar-date';

describe('todayIsoDate', () => {
  it.each([
    ['just before midnight UTC', '2026-03-10T23:59:59.999Z', '2026-03-10'],
    ['just after midnight UTC', '2026-03-11T00:00:00.000Z', '2026-03-11'],
  ])('takes the UTC calendar date %s', (_case, moment, day) => {
    expect(todayIsoDate(new Date(moment))).toBe(day);
  });
});

describe('calendarDateText', () => {
  // West of Greenwich, midnight UTC falls on the evening before.
  const zone = process.env.TZ;
  beforeAll(() => {
    process.env.TZ = 'America/New_York';
  });
  afterAll(() => {
    process.env.TZ = zone;
  });

  it('writes a bare date as that very day, whatever the time zone', () => {
    expect(calendarDateText('2026-03-01')).toBe(new Date(2026, 2, 1).toLocaleDateString(undefined));
  });

  it.each([undefined, '', 'not a date', 42])('writes "—" for %j', (value) => {
    expect(calendarDateText(value)).toBe('—');
  });
});
