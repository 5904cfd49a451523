import { buildCartLine } from '../../test/msw/builders';

import { draftTotal } from './draft-total';

describe('draftTotal', () => {
  const line = buildCartLine({ sellingPrice: 1500, quantity: 2, discount: 100 });

  it.each([
    ['the lines less their own discounts', [line], 0, 2900],
    ['less the whole-sale discount, as the counter charges', [line], 400, 2500],
    ['less a discount typed as text', [line], '400', 2500],
    ['never below 0', [line], 5000, 0],
    [
      'with quarter quantities to the kobo',
      [buildCartLine({ sellingPrice: 0.1, quantity: 0.75 })],
      0,
      0.08,
    ],
    ['of a cart that is not a list as 0', 'broken', 0, 0],
  ])('is %s', (_name, cart, globalDiscount, total) => {
    expect(draftTotal({ cart: cart as never, globalDiscount })).toBe(total);
  });
});
