import { amountText } from './amount-text';

describe('amountText', () => {
  it.each([
    [1234.5, '₦1,234.5'],
    [2900, '₦2,900'],
    ['1200', '₦1,200'],
    [0.1 + 0.2, '₦0.3'],
    [undefined, '₦0'],
    [null, '₦0'],
    ['abc', '₦0'],
    [Number.NaN, '₦0'],
  ])('writes %s as %s', (value, text) => {
    expect(amountText(value)).toBe(text);
  });
});
