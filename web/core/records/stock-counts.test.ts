import {
  countsAtTotal,
  itemTotalPieces,
  stockChanged,
  stockCountsText,
  withCurrentCounts,
} from './stock-counts';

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

describe('stockChanged', () => {
  // What the edit form was filled with: 6 cartons of 48 and 20 loose pieces.
  const opened = {
    quantityInCarton: 6,
    itemsPerCarton: 48,
    quantityInPiece: 20,
    totalQuantity: 308,
  };
  it.each<[string, object, boolean]>([
    ['nothing changed', {}, false],
    ['a price or the name changed', { sellingPricePerPiece: 950, name: 'Milk' }, false],
    [
      'the pieces in a carton changed and the total with them',
      { itemsPerCarton: 24, totalQuantity: 164 },
      true,
    ],
    [
      'a sale broke a carton',
      { quantityInCarton: 5, quantityInPiece: 47, totalQuantity: 287 },
      true,
    ],
    ['a sale of loose pieces', { quantityInPiece: 15, totalQuantity: 303 }, true],
    ['a sale of a quarter piece', { quantityInPiece: 19.75, totalQuantity: 307.75 }, true],
    ['an adjustment moved only the total', { totalQuantity: 300 }, true],
    [
      'a carton received and as many pieces sold',
      { quantityInCarton: 7, quantityInPiece: -28 },
      true,
    ],
    [
      'the same counts read back as text-free numbers',
      { quantityInRoll: 0, quantityInPack: 0 },
      false,
    ],
  ])('with %s: %s', (_case, change, held) => {
    expect(stockChanged(opened, { ...opened, ...change })).toBe(held);
  });
});

describe('stockCountsText', () => {
  it.each<[object, string]>([
    [{ quantityInCarton: 6, quantityInPiece: 20, totalQuantity: 308 }, '6 cartons and 20 pieces'],
    [
      { quantityInCarton: 1, quantityInPack: 2, quantityInPiece: 1 },
      '1 carton, 2 packs and 1 piece',
    ],
    [{ quantityInPiece: 29.5, totalQuantity: 29.5 }, '29.5 pieces'],
    [{ totalQuantity: 12 }, '12 pieces'],
    [{}, 'no stock'],
  ])('writes %o as %s', (counts, text) => {
    expect(stockCountsText(counts)).toBe(text);
  });
});
