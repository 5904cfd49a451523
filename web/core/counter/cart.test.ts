import type { InventoryItem } from '../records/inventory-item';

import {
  addUnit,
  cartTotals,
  committedQuantity,
  filterQuantityText,
  lineAmount,
  quantityLabel,
  stepQuantity,
  type CartLine,
} from './cart';
import type { SellableUnit } from './sellable-units';

const milk: InventoryItem = { _id: 'milk', name: 'Peak Milk' };
const carton: SellableUnit = {
  packageType: 'carton',
  label: 'Carton',
  price: 5000,
  availableQty: 4,
};
const piece: SellableUnit = { packageType: 'piece', label: 'Piece', price: 300, availableQty: 0 };

const line = (sellingPrice: number, quantity: number, discount = 0): CartLine => ({
  key: `x-${sellingPrice}-${quantity}`,
  itemId: 'x',
  name: 'X',
  packageType: 'piece',
  sellingPrice,
  quantity,
  discount,
  availableQty: 0,
});

describe('adding units to the cart', () => {
  it('makes one line per item and unit, a whole unit more per press', () => {
    let cart: CartLine[] = [];
    cart = addUnit(cart, milk, carton);
    cart = addUnit(cart, milk, carton);
    cart = addUnit(cart, milk, carton);
    cart = addUnit(cart, milk, piece);
    expect(cart).toEqual([
      {
        key: 'milk-carton',
        itemId: 'milk',
        name: 'Peak Milk',
        packageType: 'carton',
        sellingPrice: 5000,
        quantity: 3,
        discount: 0,
        availableQty: 4,
      },
      expect.objectContaining({ key: 'milk-piece', quantity: 1, sellingPrice: 300 }),
    ]);
  });

  it('keeps the price the line was made with', () => {
    const cart = addUnit([], milk, carton);
    const later = addUnit(cart, milk, { ...carton, price: 5500 });
    expect(later[0]?.sellingPrice).toBe(5000);
    expect(later[0]?.quantity).toBe(2);
  });
});

describe('quantities in quarter steps', () => {
  it.each<[number, 1 | -1, number]>([
    [0.25, -1, 0.25],
    [0.25, 1, 0.5],
    [1, -1, 0.75],
    [1.3, 1, 1.5],
    [2, 1, 2.25],
  ])('steps %s by %s to %s', (from, direction, to) => {
    expect(stepQuantity(from, direction)).toBe(to);
  });

  it.each([
    ['abc', ''],
    ['2.', '2.'],
    ['2..', '2.'],
    ['1.2.3', '1.23'],
    ['1,5', '15'],
    [' 3 ', '3'],
  ])('filters the typed text %j to %j', (typed, kept) => {
    expect(filterQuantityText(typed)).toBe(kept);
  });

  it.each([
    ['0', 0.25],
    ['0.1', 0.25],
    ['1.3', 1.25],
    ['2.9', 3],
    ['', 0.25],
    ['.', 0.25],
    ['2.', 2],
    ['1.125', 1.25],
    ['7', 7],
  ])('commits the typed text %j as %s', (typed, quantity) => {
    expect(committedQuantity(typed)).toBe(quantity);
  });

  it.each([
    [2, '2'],
    [1.5, '1.50'],
    [0.25, '0.25'],
  ])('shows %s as %j', (quantity, label) => {
    expect(quantityLabel(quantity)).toBe(label);
  });
});

describe('cart totals', () => {
  it.each<[string, CartLine[], unknown, { subtotal: number; total: number }]>([
    [
      'adds lines without float noise',
      [line(0.1, 3), line(0.2, 1)],
      0,
      { subtotal: 0.5, total: 0.5 },
    ],
    ['prices a quarter unit', [line(1000, 0.25)], 0, { subtotal: 250, total: 250 }],
    [
      'takes line discounts off',
      [line(500, 2, 50), line(300, 1)],
      0,
      { subtotal: 1250, total: 1250 },
    ],
    [
      'takes the whole-sale discount off',
      [line(500, 2), line(300, 1)],
      100,
      { subtotal: 1300, total: 1200 },
    ],
    ['never goes below zero', [line(1000, 1)], 1500, { subtotal: 1000, total: 0 }],
    ['reads a typed discount', [line(1000, 1)], '250.5', { subtotal: 1000, total: 749.5 }],
    [
      'reads an empty or non-numeric discount as 0',
      [line(1000, 1)],
      'abc',
      { subtotal: 1000, total: 1000 },
    ],
    [
      'does not let a negative discount raise the total',
      [line(1000, 1)],
      -500,
      { subtotal: 1000, total: 1000 },
    ],
    [
      'does not let a negative line discount raise it',
      [line(1000, 1, -200)],
      0,
      { subtotal: 1000, total: 1000 },
    ],
    [
      'keeps to the kobo over many lines',
      Array.from({ length: 7 }, () => line(19.99, 3)),
      0.07,
      { subtotal: 419.79, total: 419.72 },
    ],
    [
      'rounds a half kobo up however binary sums it',
      [line(0.85, 2.75), line(2.55, 0.25)],
      0,
      { subtotal: 2.98, total: 2.98 },
    ],
    [
      'rounds a quarter of a kobo-priced unit to the kobo',
      [line(1.01, 0.25)],
      0,
      { subtotal: 0.25, total: 0.25 },
    ],
  ])('%s', (_name, cart, discount, expected) => {
    const totals = cartTotals(cart, discount);
    expect({ subtotal: totals.subtotal, total: totals.total }).toEqual(expected);
  });

  it('computes one line to the kobo', () => {
    expect(lineAmount(line(333.33, 3, 0.01))).toBe(999.98);
  });
});
