import { inTimeZone } from '../../test/time-zone';

import { calendarDateText, capitalised, dateText, dateTimeText } from './display-text';

describe('dateTimeText and dateText', () => {
  const moment = '2026-03-10T14:05:00.000Z';

  it('write a service time in the locale, a stamp in milliseconds too', () => {
    expect(dateTimeText(moment)).toBe(new Date(moment).toLocaleString());
    expect(dateTimeText(Date.parse(moment))).toBe(new Date(moment).toLocaleString());
    expect(dateText(moment)).toBe(new Date(moment).toLocaleDateString());
  });

  it.each([undefined, null, '', 'not a time', {}])('write the missing mark for %j', (value) => {
    expect(dateTimeText(value)).toBe('—');
    expect(dateText(value, '')).toBe('');
  });
});

describe('capitalised', () => {
  it.each([
    ['increase', 'Increase'],
    ['ready-wear', 'Ready-wear'],
    ['', ''],
    [undefined, ''],
  ])('writes %j as %j', (text, shown) => {
    expect(capitalised(text)).toBe(shown);
  });
});

describe('calendarDateText', () => {
  // West of Greenwich, midnight UTC falls on the evening before.
  inTimeZone('America/New_York');

  it('writes a bare date as that very day, whatever the time zone', () => {
    expect(calendarDateText('2026-03-01')).toBe(new Date(2026, 2, 1).toLocaleDateString(undefined));
  });

  it.each([undefined, '', 'not a date', 42])('writes "—" for %j', (value) => {
    expect(calendarDateText(value)).toBe('—');
  });
});
