import { formatNumber, percentOf } from './chart-format';

describe('formatNumber', () => {
  it.each([
    [1200, '1,200'],
    [undefined, '0'],
    [12.5, '12.5'],
  ])('writes %s as %s without the naira sign', (value, text) => {
    expect(formatNumber(value)).toBe(text);
  });
});

describe('percentOf', () => {
  it.each([
    [1, 3, 33],
    [2, 3, 67],
    [30, 100, 30],
    [1, 8, 13],
    // 29 / 200 is 14.499999… in binary: still a half, so it rounds up.
    [29, 200, 15],
    [0, 10, 0],
    [5, 0, 0],
  ])('%s of %s is %s %', (value, sum, percent) => {
    expect(percentOf(value, sum)).toBe(percent);
  });
});
