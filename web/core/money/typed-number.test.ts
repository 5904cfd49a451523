import { largestAmount, readTypedNumber, typedRefusals, type TypedRule } from './typed-number';

const amount: TypedRule = { kind: 'amount', least: 'positive' };
const pieces: TypedRule = { kind: 'pieces' };
const quarters: TypedRule = { kind: 'quarters', least: 'positive' };
const stock: TypedRule = { kind: 'stock' };

describe('readTypedNumber', () => {
  it.each<[string, TypedRule, string, number]>([
    ['a whole amount', amount, '5000', 5000],
    ['an amount with kobo', amount, '1000.50', 1000.5],
    ['blanks around it', amount, ' 250 ', 250],
    ['thousands by commas', amount, '1,000,000.25', 1000000.25],
    ['thousands by blanks', amount, '12 500', 12500],
    ['thousands by no-break blanks, as a copied figure has them', amount, '1\u00a0500', 1500],
    ['a half kobo, away from zero', amount, '100.005', 100.01],
    ['a point with nothing after it', amount, '20.', 20],
    ['the largest amount', amount, '1000000000000', largestAmount],
    ['an empty count, as 0', pieces, '', 0],
    ['a whole count', pieces, '24', 24],
    ['a minus zero', pieces, '-0', 0],
    ['a quantity, to the nearest quarter', quarters, '1.3', 1.25],
    ['a stock count the counter left in halves', stock, '29.5', 29.5],
    ['a stock count in quarters', stock, '0.75', 0.75],
    ['a whole stock count', stock, '308', 308],
  ])('reads %s', (_case, rule, typed, value) => {
    expect(readTypedNumber(typed, rule)).toEqual({ value });
  });

  const amountTexts = typedRefusals(amount);
  const pieceTexts = typedRefusals(pieces);
  const stockTexts = typedRefusals(stock);
  it.each<[string, TypedRule, string, string]>([
    ['an exponent that would become Infinity', amount, '1e308', amountTexts.notNumber],
    ['an exponent', pieces, '1e21', pieceTexts.notNumber],
    ['twenty nines', amount, '99999999999999999999', amountTexts.tooLarge],
    ['four hundred nines (Infinity once read)', amount, '9'.repeat(400), amountTexts.tooLarge],
    ['one kobo past the largest amount', amount, '1000000000000.01', amountTexts.tooLarge],
    ['a count past the largest', pieces, '99999999999999999999', pieceTexts.tooLarge],
    ['a decimal comma', amount, '1,5', amountTexts.notNumber],
    ['groups of the wrong size', amount, '10,00', amountTexts.notNumber],
    ['mixed group separators', amount, '1,000 000', amountTexts.notNumber],
    ['two points', amount, '1.2.3', amountTexts.notNumber],
    ['a lone point', amount, '.', amountTexts.notNumber],
    ['text', amount, 'abc', amountTexts.notNumber],
    ['a number and text', amount, '12abc', amountTexts.notNumber],
    ['Infinity spelt out', amount, 'Infinity', amountTexts.notNumber],
    ['hexadecimal', amount, '0x10', amountTexts.notNumber],
    ['zero where more is needed', amount, '0', amountTexts.notPositive],
    ['nothing where more is needed', amount, '  ', amountTexts.notPositive],
    ['less than a kobo', amount, '0.004', amountTexts.notPositive],
    ['a negative amount where more than 0 is needed', amount, '-500', amountTexts.notPositive],
    ['a negative amount', { kind: 'amount' }, '-500', amountTexts.negative],
    ['a fraction of a piece', pieces, '2.5', pieceTexts.notWhole],
    ['a negative count', pieces, '-3', pieceTexts.negative],
    ['a stock count no unit could hold', stock, '29.3', stockTexts.notQuarter],
    ['a negative stock count', stock, '-0.5', stockTexts.negative],
  ])('refuses %s', (_case, rule, typed, refusal) => {
    expect(readTypedNumber(typed, rule)).toEqual({ refusal });
  });

  it('names the value and the limit in its texts', () => {
    expect(typedRefusals({ kind: 'amount', noun: 'the discount' })).toEqual({
      notNumber: 'Type the discount in digits, such as 1,500.50.',
      negative: 'The discount cannot be negative.',
      notPositive: 'Enter the discount greater than 0.',
      tooLarge: 'The discount cannot be above ₦1,000,000,000,000.',
      notWhole: 'The discount must be a whole number.',
      notQuarter: 'The discount must be whole or end in .25, .5 or .75.',
    });
    expect(pieceTexts.tooLarge).toBe('A count cannot be above 1,000,000,000,000.');
  });
});
