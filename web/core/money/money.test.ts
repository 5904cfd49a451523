import { nairaText, readAmount, roundToKobo, toKobo, wholeNaira } from './money';

describe('money', () => {
  it.each([
    [1.005, 101],
    [0.1 + 0.2, 30],
    [1000.4, 100040],
    [-2.675, -268],
    [-0.001, 0],
    [Number.NaN, 0],
  ])('turns ₦%s into %s kobo', (naira, kobo) => {
    expect(toKobo(naira)).toBe(kobo);
  });

  it.each([
    [1000.4, '₦1,000.4'],
    [0.1 + 0.2, '₦0.3'],
    [1234567.891, '₦1,234,567.89'],
    [-0.001, '₦0'],
    [250, '₦250'],
    [1234.5, '₦1,234.5'],
    [2900, '₦2,900'],
    ['1200', '₦1,200'],
    [undefined, '₦0'],
    [null, '₦0'],
    ['abc', '₦0'],
    [Number.NaN, '₦0'],
  ])('writes %s as %s', (amount, text) => {
    expect(nairaText(amount)).toBe(text);
  });

  it.each<[unknown, number]>([
    [12.5, 12.5],
    ['12.5', 12.5],
    ['', 0],
    ['  ', 0],
    ['abc', 0],
    [undefined, 0],
    [null, 0],
    [Number.POSITIVE_INFINITY, 0],
    ['-3', -3],
  ])('reads %j as the amount %s', (value, amount) => {
    expect(readAmount(value)).toBe(amount);
  });

  it('cuts an amount to the kobo without noise', () => {
    expect(roundToKobo(19.99 * 3)).toBe(59.97);
  });
});

describe('wholeNaira', () => {
  it.each([
    [1234.5, 1235],
    [1234.49, 1234],
    // What 1234.5 becomes after a few float sums: still half a naira.
    [1234.4999999999998, 1235],
    [undefined, 0],
  ])('rounds %s to %s', (value, expected) => {
    expect(wholeNaira(value)).toBe(expected);
  });
});
