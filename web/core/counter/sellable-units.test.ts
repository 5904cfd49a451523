import type { InventoryItem } from '../records/inventory-item';

import { sellableUnits } from './sellable-units';

const item = (fields: Partial<InventoryItem>): InventoryItem => ({
  _id: 'i1',
  name: 'Peak Milk',
  ...fields,
});

describe('sellableUnits', () => {
  it.each<[string, Partial<InventoryItem>, string[]]>([
    [
      'offers only the piece when cartons and pieces are out of stock',
      {
        sellingPricePerCarton: 5000,
        quantityInCarton: 0,
        sellingPricePerPiece: 300,
        quantityInPiece: 0,
      },
      ['piece'],
    ],
    [
      'offers every priced unit in stock, in carton, roll, pack, piece order',
      {
        sellingPricePerPiece: 300,
        sellingPricePerPack: 1500,
        quantityInPack: 2,
        sellingPricePerRoll: 900,
        quantityInRoll: 1,
        sellingPricePerCarton: 5000,
        quantityInCarton: 3,
      },
      ['carton', 'roll', 'pack', 'piece'],
    ],
    [
      'leaves out units priced at 0 even with stock',
      { sellingPricePerCarton: 0, quantityInCarton: 10, sellingPricePerPiece: 0 },
      [],
    ],
    ['offers nothing when no price is set at all', {}, []],
    [
      'reads prices and stock sent as numeric text',
      {
        sellingPricePerPack: '1500' as unknown as number,
        quantityInPack: '4' as unknown as number,
      },
      ['pack'],
    ],
    [
      'reads non-numeric stock as none',
      {
        sellingPricePerCarton: 5000,
        quantityInCarton: 'many' as unknown as number,
      },
      [],
    ],
  ])('%s', (_name, fields, units) => {
    expect(sellableUnits(item(fields)).map((unit) => unit.packageType)).toEqual(units);
  });

  it('carries the label, price and stock of each unit', () => {
    expect(
      sellableUnits(
        item({ sellingPricePerCarton: 5000, quantityInCarton: 3, sellingPricePerPiece: 300 }),
      ),
    ).toEqual([
      { packageType: 'carton', label: 'Carton', price: 5000, availableQty: 3 },
      { packageType: 'piece', label: 'Piece', price: 300, availableQty: 0 },
    ]);
  });
});
