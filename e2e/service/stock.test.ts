import { describe, expect, it } from 'vitest';

import type { PackageType, UnitCounts } from './records';
import { InsufficientStock, returnToStock, setTotal, takeFromStock, totalPieces } from './stock';

function stock(counts: Partial<UnitCounts>): UnitCounts {
  const full: UnitCounts = {
    quantityInCarton: 0,
    quantityInRoll: 0,
    quantityInPack: 0,
    quantityInPiece: 0,
    itemsPerCarton: 24,
    itemsPerRoll: 10,
    itemsPerPack: 6,
    itemsPerBox: 1,
    totalQuantity: 0,
    ...counts,
  };
  return { ...full, totalQuantity: totalPieces(full) };
}

const counts = (s: UnitCounts) => [
  s.quantityInCarton,
  s.quantityInRoll,
  s.quantityInPack,
  s.quantityInPiece,
  s.totalQuantity,
];

describe('taking sold units out of stock', () => {
  it.each<[string, Partial<UnitCounts>, PackageType, number, number[]]>([
    [
      'a whole carton comes off the cartons',
      { quantityInCarton: 2, quantityInPiece: 5 },
      'carton',
      1,
      [1, 0, 0, 5, 29],
    ],
    [
      'pieces come off the loose pieces',
      { quantityInCarton: 1, quantityInPiece: 5 },
      'piece',
      3,
      [1, 0, 0, 2, 26],
    ],
    ['a quarter carton opens a carton', { quantityInCarton: 2 }, 'carton', 0.25, [1, 0, 0, 18, 42]],
    [
      'loose pieces open the smallest unit first',
      { quantityInCarton: 1, quantityInPack: 1 },
      'piece',
      3,
      [1, 0, 0, 3, 27],
    ],
    [
      'cartons short of the order are made up from loose pieces',
      { quantityInCarton: 1, quantityInPiece: 100 },
      'carton',
      3,
      [0, 0, 0, 52, 52],
    ],
    [
      'a roll and a half takes one roll and five pieces',
      { quantityInRoll: 3 },
      'roll',
      1.5,
      [0, 1, 0, 5, 15],
    ],
    ['the last pieces empty the shelf', { quantityInPack: 2 }, 'pack', 2, [0, 0, 0, 0, 0]],
  ])('%s', (_name, start, unit, quantity, expected) => {
    expect(counts(takeFromStock(stock(start), unit, quantity))).toEqual(expected);
  });

  it('refuses more than the stock holds and names both amounts', () => {
    const attempt = () =>
      takeFromStock(stock({ quantityInCarton: 1, quantityInPiece: 4 }), 'carton', 1.25);
    expect(attempt).toThrow(InsufficientStock);
    expect(attempt).toThrow('only 28 pieces in stock, 30 needed');
  });

  it('counts a unit that holds 0 pieces as one piece', () => {
    const odd = stock({ quantityInCarton: 3, itemsPerCarton: 0 });
    expect(odd.totalQuantity).toBe(3);
    expect(takeFromStock(odd, 'carton', 2).totalQuantity).toBe(1);
  });
});

describe('putting sold units back', () => {
  it('returns whole units as units and a part unit as loose pieces', () => {
    expect(counts(returnToStock(stock({}), 'carton', 1.5))).toEqual([1, 0, 0, 12, 36]);
  });

  it('restores the total that a sale took', () => {
    const start = stock({ quantityInCarton: 2, quantityInPack: 1, quantityInPiece: 1 });
    const sold = takeFromStock(start, 'pack', 2.75);
    expect(returnToStock(sold, 'pack', 2.75).totalQuantity).toBe(start.totalQuantity);
  });
});

describe('setting the total by adjustment', () => {
  it('adds received goods as loose pieces', () => {
    expect(counts(setTotal(stock({ quantityInCarton: 1 }), 30))).toEqual([1, 0, 0, 6, 30]);
  });

  it('writes everything off at 0', () => {
    expect(
      counts(setTotal(stock({ quantityInCarton: 1, quantityInRoll: 2, quantityInPiece: 3 }), 0)),
    ).toEqual([0, 0, 0, 0, 0]);
  });
});
