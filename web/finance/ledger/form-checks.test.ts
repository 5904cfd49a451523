import { typedRefusals } from '../../core/money/typed-number';

import { amountRefusal, ledgerAmount, ledgerAmountRule } from './form-checks';

const texts = typedRefusals(ledgerAmountRule);

describe('ledgerAmount', () => {
  it.each([
    ['a whole amount', '5000', 5000],
    ['an amount with kobo', '4000.5', 4000.5],
    ['blanks around the number', ' 250 ', 250],
    ['thousands grouped as the figures show them', '1,250,000', 1250000],
    ['a half kobo, rounded away from zero', '100.005', 100.01],
  ])('reads %s as naira to the kobo', (_case, typed, value) => {
    expect(ledgerAmount(typed)).toEqual({ value });
  });

  it.each([
    ['nothing typed', '', amountRefusal],
    ['only blanks', '   ', amountRefusal],
    ['zero', '0', amountRefusal],
    ['less than a kobo', '0.004', amountRefusal],
    ['a negative amount', '-500', amountRefusal],
    ['text', 'abc', texts.notNumber],
    ['a number followed by text', '12abc', texts.notNumber],
    ['infinity', 'Infinity', texts.notNumber],
    // Nobody types an exponent for an amount; "1e308" was read as Infinity and sent as null.
    ['an exponent', '1e3', texts.notNumber],
    ['an amount past the largest', '99999999999999999999', texts.tooLarge],
  ])('refuses %s', (_case, typed, refusal) => {
    expect(ledgerAmount(typed)).toEqual({ refusal });
  });
});
