import { positiveAmount } from './form-checks';

describe('positiveAmount', () => {
  it.each([
    ['a whole amount', '5000', 5000],
    ['an amount with kobo', '4000.5', 4000.5],
    ['blanks around the number', ' 250 ', 250],
    ['an exponent', '1e3', 1000],
    ['a half kobo, rounded away from zero', '100.005', 100.01],
  ])('reads %s as naira to the kobo', (_case, typed, amount) => {
    expect(positiveAmount(typed)).toBe(amount);
  });

  it.each([
    ['nothing typed', ''],
    ['only blanks', '   '],
    ['zero', '0'],
    ['a negative amount', '-500'],
    ['less than a kobo', '0.004'],
    ['text', 'abc'],
    ['a number followed by text', '12abc'],
    ['infinity', 'Infinity'],
  ])('refuses %s', (_case, typed) => {
    expect(positiveAmount(typed)).toBeNull();
  });
});
