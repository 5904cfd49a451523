import { countsAtTotal, itemTotalPieces, withCurrentCounts } from './stock-counts';

// 2 cartons of 24, 1 pack of 6, 5 loose pieces: 59 pieces.
const item = {
  quantityInCarton: 2,
  itemsPerCarton: 24,
  quantityInRoll: 0,
  quantityInPack: 1,
  itemsPerPack: 6,
  quantityInPiece: 5,
  totalQuantity: 59,
};

describe('itemTotalPieces', () => {
  it('counts loose pieces and whole units, a unit without a size as one piece', () => {
    expect(itemTotalPieces(item)).toBe(59);
    expect(itemTotalPieces({ quantityInCarton: 2, itemsPerCarton: 0, quantityInPiece: 1 })).toBe(3);
    expect(itemTotalPieces({})).toBe(0);
  });
});

describe('withCurrentCounts', () => {
  it('keeps the counts sent, takes the others from the record and totals them', () => {
    expect(withCurrentCounts({ size: '1kg', quantityInPiece: 11 }, item)).toEqual({
      size: '1kg',
      quantityInCarton: 2,
      quantityInRoll: 0,
      quantityInPack: 1,
      quantityInPiece: 11,
      totalQuantity: 65,
    });
  });
});

describe('countsAtTotal', () => {
  it.each([
    { change: 'an increase adds loose pieces', total: 70, counts: [2, 1, 16] },
    { change: 'a decrease takes loose pieces first', total: 57, counts: [2, 1, 3] },
    { change: 'then opens the smallest unit', total: 50, counts: [2, 0, 2] },
    { change: 'then the next one', total: 10, counts: [0, 0, 10] },
    { change: 'and stops at nothing left', total: 0, counts: [0, 0, 0] },
  ])('$change', ({ total, counts }) => {
    const [cartons, packs, pieces] = counts;
    expect(countsAtTotal(item, total)).toEqual({
      quantityInCarton: cartons,
      quantityInRoll: 0,
      quantityInPack: packs,
      quantityInPiece: pieces,
      totalQuantity: total,
    });
  });
});
