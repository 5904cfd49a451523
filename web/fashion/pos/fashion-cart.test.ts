import type { FashionInventoryItem } from '../api/fashion-records';

import {
  addItem,
  buildFashionSale,
  cartTotal,
  steppedQuantity,
  typedPrice,
  type FashionCartLine,
} from './fashion-cart';

const item = (overrides: Partial<FashionInventoryItem> = {}): FashionInventoryItem => ({
  _id: 'lace',
  name: 'Swiss Lace',
  category: 'fabric',
  unit: 'yards',
  quantity: 10,
  buyingPrice: 3000,
  sellingPrice: 4500,
  status: 'active',
  ...overrides,
});

const line = (quantity: number, maxQty: number): FashionCartLine => ({
  inventoryId: 'lace',
  name: 'Swiss Lace',
  category: 'fabric',
  unit: 'yards',
  buyingPrice: 0,
  sellingPrice: 0,
  quantity,
  discount: 0,
  maxQty,
});

const quantities = (cart: FashionCartLine[]) => cart.map((entry) => entry.quantity);

describe('adding an item to the fashion cart', () => {
  it('makes a line of one unit with the item copied and the stock as its limit', () => {
    expect(
      addItem([], item({ id: 'lace', _id: undefined, buyingPrice: undefined as never })),
    ).toEqual([
      {
        inventoryId: 'lace',
        name: 'Swiss Lace',
        category: 'fabric',
        unit: 'yards',
        buyingPrice: 0,
        sellingPrice: 4500,
        quantity: 1,
        discount: 0,
        maxQty: 10,
      },
    ]);
  });

  it.each([
    ['no stock', 0, []],
    ['a negative stock', -2, []],
    ['less than one unit in stock', 0.5, [0.5]],
    ['a fifth of a unit in stock', 0.2, [0.2]],
  ])('with %s starts no higher than the stock', (_case, quantity, expected) => {
    expect(quantities(addItem([], item({ quantity })))).toEqual(expected);
  });

  it.each([
    ['raises the line by one', 1, 10, 2],
    ['stops at the stock', 2.5, 3, 3],
    ['keeps a line that is above a stock that has dropped since', 4, 3, 4],
  ])('a click on an item in the cart %s', (_case, inCart, stock, expected) => {
    const cart = addItem([line(inCart, 10)], item({ quantity: stock }));
    expect(cart).toHaveLength(1);
    expect(cart[0]).toMatchObject({ quantity: expected, maxQty: stock });
  });

  it('leaves the cart alone for an item without an id', () => {
    const cart = [line(1, 5)];
    expect(addItem(cart, item({ _id: undefined }))).toBe(cart);
  });
});

describe('stepping a line by a quarter', () => {
  it.each<[string, number, number, 1 | -1, number]>([
    ['"+" adds a quarter', 1, 10, 1, 1.25],
    ['"-" takes a quarter off', 1, 10, -1, 0.75],
    ['"+" stops at the stock', 0.9, 1, 1, 1],
    ['"-" stops at a quarter', 0.25, 10, -1, 0.25],
    ['"-" from 0.4 goes to the quarter floor', 0.4, 10, -1, 0.25],
    ['"-" on half a yard in stock', 0.5, 0.5, -1, 0.25],
    ['"+" on a stock under a quarter keeps the whole stock', 0.2, 0.2, 1, 0.2],
    ['"-" on a stock under a quarter keeps the whole stock', 0.2, 0.2, -1, 0.2],
    ['"+" never lowers a line above its limit', 4, 3, 1, 4],
    ['"-" from above the limit comes down to it', 4, 3, -1, 3],
    ['steps on fractional stock carry no float noise', 0.6, 0.6, -1, 0.35],
  ])('%s', (_case, quantity, maxQty, direction, expected) => {
    expect(steppedQuantity(line(quantity, maxQty), direction)).toBe(expected);
  });
});

describe('a typed price', () => {
  it.each([
    ['1500', 1500],
    ['1500.555', 1500.56],
    ['1,500', 1500],
    ['', 0],
    ['0', 0],
    // Refused, so the line keeps its price: "1e308" was Infinity, twenty nines showed as 1e20.
    ['abc', undefined],
    ['1e308', undefined],
    ['99999999999999999999', undefined],
    ['-5', undefined],
    ['-0.01', undefined],
  ])('%j gives %j', (text, expected) => {
    expect(typedPrice(text)).toBe(expected);
  });
});

describe('the fashion sale', () => {
  const cart: FashionCartLine[] = [
    {
      ...line(2, 10),
      inventoryId: 'agbada',
      name: 'Agbada',
      sellingPrice: 1500,
      buyingPrice: 1000,
    },
    { ...line(0.5, 3), sellingPrice: 4000, buyingPrice: 3000 },
  ];

  it('totals price × quantity and the profit over cost', () => {
    const sale = buildFashionSale(cart, 'transfer');
    expect(cartTotal(cart)).toBe(5000);
    expect(sale).toMatchObject({
      totalAmount: 5000,
      totalProfit: 1500,
      totalDiscount: 0,
      paymentMethod: 'transfer',
    });
    expect(sale.items).toEqual([
      {
        inventoryId: 'agbada',
        name: 'Agbada',
        category: 'fabric',
        quantity: 2,
        unit: 'yards',
        buyingPrice: 1000,
        sellingPrice: 1500,
        discount: 0,
        amount: 3000,
        profit: 1000,
      },
      expect.objectContaining({ inventoryId: 'lace', quantity: 0.5, amount: 2000, profit: 500 }),
    ]);
  });

  it('adds its lines in kobo, so the total is exactly the sum of the lines', () => {
    const thirds: FashionCartLine[] = [
      { ...line(0.25, 5), sellingPrice: 1333.33, buyingPrice: 0.1 },
      { ...line(0.75, 5), inventoryId: 'silk', sellingPrice: 0.1, buyingPrice: 0.3 },
    ];
    const sale = buildFashionSale(thirds, 'cash');
    expect(sale.items.map((entry) => [entry.amount, entry.profit])).toEqual([
      [333.33, 333.3],
      [0.08, -0.15],
    ]);
    expect(sale.totalAmount).toBe(333.41);
    expect(cartTotal(thirds)).toBe(333.41);
    expect(sale.totalProfit).toBe(333.15);
  });
});
