import type { InventoryItem } from '../../core/records/inventory-item';
import { stockCountsOf } from '../../core/records/stock-counts';

import {
  editItemForm,
  emptyItemForm,
  formToItemPayload,
  formTotalPieces,
  formStockCounts,
  itemToForm,
  withStockChange,
  withStockCounts,
  type ItemForm,
  type ItemFormState,
} from './item-form';

const form = (fields: Partial<ItemForm>): ItemForm => ({ ...emptyItemForm, ...fields });

const item = (fields: Partial<InventoryItem>): InventoryItem => ({
  _id: 'item-1',
  name: 'Malt drink 33cl',
  branchId: 'branch-1',
  category: 'category-1',
  ...fields,
});

/** Every unit field of a stored item, as the service keeps them for an unused unit. */
const unusedUnits = {
  quantityInCarton: 0,
  quantityInRoll: 0,
  quantityInPack: 0,
  itemsPerCarton: 1,
  itemsPerRoll: 1,
  itemsPerPack: 1,
  itemsPerBox: 1,
  buyingPricePerCarton: 0,
  buyingPricePerRoll: 0,
  buyingPricePerPack: 0,
  buyingPricePerBox: 0,
  sellingPricePerCarton: 0,
  sellingPricePerRoll: 0,
  sellingPricePerPack: 0,
  sellingPricePerBox: 0,
};

describe('the total in pieces', () => {
  it.each<[string, Partial<ItemForm>, number]>([
    [
      '5 loose pieces, 2 cartons of 24 and 3 packs of 6',
      {
        quantityInPiece: 5,
        hasCartons: true,
        quantityInCarton: 2,
        itemsPerCarton: 24,
        hasPacks: true,
        quantityInPack: 3,
        itemsPerPack: 6,
      },
      71,
    ],
    [
      'two cartons whose pieces-per-carton box was emptied',
      { hasCartons: true, quantityInCarton: 2, itemsPerCarton: 0 },
      2,
    ],
    [
      'an unticked unit, whatever it still holds',
      { quantityInPiece: 4, hasRolls: false, quantityInRoll: 9, itemsPerRoll: 10 },
      4,
    ],
    [
      'boxes, which only price goods',
      { quantityInPiece: 3, hasBoxes: true, itemsPerBox: 12, sellingPricePerBox: 5000 },
      3,
    ],
    ['a loose count that is not a number', { quantityInPiece: Number.NaN }, 0],
  ])('counts %s', (_case, fields, total) => {
    expect(formTotalPieces(form(fields))).toBe(total);
  });
});

describe('the body of a save', () => {
  it('sends an unticked unit as unused even though the form still holds its values', () => {
    const payload = formToItemPayload(
      form({
        hasCartons: false,
        quantityInCarton: 2,
        itemsPerCarton: 24,
        buyingPricePerCarton: 9000,
        sellingPricePerCarton: 10800,
        hasBoxes: false,
        itemsPerBox: 6,
        sellingPricePerBox: 3000,
      }),
    );
    expect(payload).toMatchObject({
      quantityInCarton: 0,
      itemsPerCarton: 1,
      buyingPricePerCarton: 0,
      sellingPricePerCarton: 0,
      itemsPerBox: 1,
      buyingPricePerBox: 0,
      sellingPricePerBox: 0,
    });
    expect(payload).not.toHaveProperty('quantityInBox');
  });

  it('sends a ticked unit with one piece each when its pieces box is empty, and the total', () => {
    expect(
      formToItemPayload(
        form({ hasCartons: true, quantityInCarton: 2, itemsPerCarton: 0, quantityInPiece: 3 }),
      ),
    ).toMatchObject({
      quantityInCarton: 2,
      itemsPerCarton: 1,
      quantityInPiece: 3,
      totalQuantity: 5,
    });
  });

  it('keeps a count and prices of 0 as 0', () => {
    expect(formToItemPayload(emptyItemForm)).toMatchObject({
      quantityInPiece: 0,
      buyingPricePerPiece: 0,
      sellingPricePerPiece: 0,
      totalQuantity: 0,
    });
  });

  it.each<[string, Partial<ItemForm>, unknown, unknown]>([
    ['no barcode', { barcodeMode: 'none', barcode: '6151100' }, null, null],
    [
      'a typed code',
      { barcodeMode: 'manufacturer', barcode: ' 6151100 ' },
      '6151100',
      'MANUFACTURER',
    ],
    ['an empty typed code', { barcodeMode: 'manufacturer', barcode: '' }, null, null],
    ['a code to be issued', { barcodeMode: 'generate', barcode: '' }, null, 'NORVANE_GENERATED'],
    [
      'a code already issued',
      { barcodeMode: 'generate', barcode: '2000000000015' },
      '2000000000015',
      'NORVANE_GENERATED',
    ],
  ])('sends %s', (_case, fields, barcode, barcodeSource) => {
    expect(formToItemPayload(form(fields))).toMatchObject({ barcode, barcodeSource });
  });
});

describe('the form of a stored item', () => {
  it('takes the ids of a filled-in branch and category, and 1 for a stored 0 pieces per unit', () => {
    const opened = itemToForm(
      item({
        branchId: { _id: 'branch-9', branchName: 'Ikeja' },
        category: { _id: 'category-4', name: 'Dairy' },
        itemsPerCarton: 0,
        size: undefined,
      }),
    );
    expect(opened).toMatchObject({
      branchId: 'branch-9',
      category: 'category-4',
      itemsPerCarton: 1,
      size: '',
      hasCartons: false,
    });
  });

  it.each<[string, Partial<InventoryItem>, ItemForm['barcodeMode']]>([
    [
      'an issued code',
      { barcode: '2000000000015', barcodeSource: 'NORVANE_GENERATED' },
      'generate',
    ],
    ['a product code', { barcode: '6151100', barcodeSource: 'MANUFACTURER' }, 'manufacturer'],
    ['a code without a source', { barcode: '6151100', barcodeSource: null }, 'manufacturer'],
    ['no code', { barcode: null, barcodeSource: null }, 'none'],
  ])('opens %s in its barcode mode', (_case, fields, mode) => {
    expect(itemToForm(item(fields)).barcodeMode).toBe(mode);
  });

  it.each<[string, Partial<InventoryItem>, keyof ItemForm]>([
    ['cartons in stock', { quantityInCarton: 3 }, 'hasCartons'],
    ['a roll price and no rolls in stock', { sellingPricePerRoll: 1400 }, 'hasRolls'],
    ['a pack buying price only', { buyingPricePerPack: 900 }, 'hasPacks'],
    ['a pack size only', { itemsPerPack: 6 }, 'hasPacks'],
    ['a box price', { sellingPricePerBox: 5000 }, 'hasBoxes'],
  ])('ticks the unit of an item with %s', (_case, fields, flag) => {
    expect(itemToForm(item(fields))[flag]).toBe(true);
  });
});

describe('saving a stored item without changing it', () => {
  const unitFields = (body: object) =>
    Object.fromEntries(
      Object.entries(body).filter(([key]) =>
        /^(quantityIn|itemsPer|buyingPrice|sellingPrice)/.test(key),
      ),
    );

  it.each<[string, Partial<InventoryItem>]>([
    [
      'carton prices and no cartons in stock',
      { itemsPerCarton: 24, buyingPricePerCarton: 9000, sellingPricePerCarton: 10800 },
    ],
    ['cartons and loose pieces', { quantityInCarton: 2, itemsPerCarton: 24, quantityInPiece: 5 }],
    ['a box price', { itemsPerBox: 12, sellingPricePerBox: 5000 }],
    ['rolls in stock with no price yet', { quantityInRoll: 4, itemsPerRoll: 10 }],
    ['only loose pieces priced at 0', { quantityInPiece: 0, sellingPricePerPiece: 0 }],
  ])('keeps every unit count and price of an item with %s', (_case, fields) => {
    const stored = {
      ...unusedUnits,
      quantityInPiece: 0,
      buyingPricePerPiece: 0,
      sellingPricePerPiece: 0,
      ...fields,
    };
    expect(unitFields(formToItemPayload(itemToForm(item(stored))))).toEqual(stored);
  });

  it.each<[string, Partial<InventoryItem>]>([
    ['a code without a source', { barcode: '6151100', barcodeSource: null }],
    ['a product code', { barcode: '6151100', barcodeSource: 'MANUFACTURER' }],
    ['an issued code', { barcode: '2000000000015', barcodeSource: 'NORVANE_GENERATED' }],
  ])('keeps %s', (_case, fields) => {
    const payload = formToItemPayload(itemToForm(item(fields)));
    expect(payload.barcode).toBe(fields.barcode);
    expect(payload.barcodeSource).toBe(fields.barcodeSource ?? 'MANUFACTURER');
  });
});

describe('an edit whose stock changed under it', () => {
  // Evaporated milk: 6 cartons of 48 and 20 loose pieces when the form opened.
  const stored = item({
    ...unusedUnits,
    quantityInCarton: 6,
    itemsPerCarton: 48,
    quantityInPiece: 20,
    totalQuantity: 308,
  });
  const opened = (): ItemFormState => ({
    form: itemToForm(stored),
    piecePricesTouched: true,
    opened: stockCountsOf(stored),
  });
  // A sale of 21 pieces broke a carton.
  const now = stockCountsOf({ quantityInCarton: 5, quantityInPiece: 47, totalQuantity: 287 });

  it('keeps the counts typed, to be saved over the current stock', () => {
    const typed = editItemForm(opened(), 'quantityInCarton', 7);
    const next = withStockChange(typed, now);
    expect(next.form.quantityInCarton).toBe(7);
    expect(formStockCounts(next.form).totalQuantity).toBe(356);
    expect(next.opened).toEqual(now);
    expect(next.stockChange).toEqual({ before: stockCountsOf(stored), now });
    // The user adds the carton to the current counts: 335, never 383.
    const mended = editItemForm(
      { ...next, form: withStockCounts(next.form, now) },
      'quantityInCarton',
      6,
    );
    expect(formTotalPieces(mended.form)).toBe(335);
  });

  it('puts the current counts into a form whose counts were left alone', () => {
    const priced = editItemForm(opened(), 'sellingPricePerPiece', 950);
    const next = withStockChange(priced, now);
    expect(formStockCounts(next.form)).toEqual(now);
    expect(next.form.sellingPricePerPiece).toBe(950);
  });

  it('ticks a unit the current stock holds', () => {
    const loose = item({ quantityInPiece: 20, totalQuantity: 20 });
    const next = withStockChange(
      { form: itemToForm(loose), piecePricesTouched: true, opened: stockCountsOf(loose) },
      stockCountsOf({ quantityInPack: 2, quantityInPiece: 8, totalQuantity: 20 }),
    );
    expect(next.form.hasPacks).toBe(true);
    expect(next.form.quantityInPack).toBe(2);
  });

  it('keeps quarter pieces exact in the total', () => {
    const honey = item({ ...unusedUnits, quantityInPiece: 29.5, totalQuantity: 29.5 });
    const form = editItemForm(
      { form: itemToForm(honey), piecePricesTouched: true },
      'sellingPricePerPiece',
      1200,
    ).form;
    expect(formToItemPayload(form)).toMatchObject({ quantityInPiece: 29.5, totalQuantity: 29.5 });
  });
});

describe('filling in the piece prices from a unit', () => {
  const fresh: ItemFormState = {
    form: form({ hasCartons: true, itemsPerCarton: 24 }),
    piecePricesTouched: false,
  };

  it('works out the piece price to the kobo, halves up', () => {
    const next = editItemForm(fresh, 'sellingPricePerCarton', 1000);
    expect(next.form.sellingPricePerPiece).toBe(41.67);
    expect(editItemForm(next, 'buyingPricePerCarton', 12).form.buyingPricePerPiece).toBe(0.5);
    const box = editItemForm(
      { ...fresh, form: form({ hasBoxes: true, itemsPerBox: 8 }) },
      'sellingPricePerBox',
      1,
    );
    expect(box.form.sellingPricePerPiece).toBe(0.13);
  });

  it('leaves a piece price alone for a unit price of 0 or a change of the unit size', () => {
    const priced = editItemForm(fresh, 'sellingPricePerCarton', 1200);
    expect(editItemForm(priced, 'buyingPricePerCarton', 0).form.buyingPricePerPiece).toBe(0);
    expect(editItemForm(priced, 'itemsPerCarton', 12).form.sellingPricePerPiece).toBe(50);
  });

  it('stops once a piece price has been typed by hand, and never runs for a stored item', () => {
    const typed = editItemForm(fresh, 'sellingPricePerPiece', 45);
    expect(typed.piecePricesTouched).toBe(true);
    expect(editItemForm(typed, 'sellingPricePerCarton', 1000).form.sellingPricePerPiece).toBe(45);
    const stored = {
      form: itemToForm(item({ sellingPricePerPiece: 500 })),
      piecePricesTouched: true,
    };
    expect(editItemForm(stored, 'sellingPricePerCarton', 24000).form.sellingPricePerPiece).toBe(
      500,
    );
  });
});
