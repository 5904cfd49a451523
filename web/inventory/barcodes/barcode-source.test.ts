import { barcodeSourceLabel } from './barcode-source';

describe("the source of an item's code", () => {
  it.each([
    ['NORVANE_GENERATED', 'Norvane Generated'],
    ['MANUFACTURER', 'Manufacturer'],
    [undefined, '—'],
    [null, '—'],
    ['SUPPLIER', '—'],
    ['toString', '—'],
  ])('%s reads as %s in the list', (source, label) => {
    expect(barcodeSourceLabel(source)).toBe(label);
  });
});
