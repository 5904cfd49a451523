import type { Sale } from '../../core/records/sale';
import type { User } from '../../core/records/user';

import { capitaliseWords, categoryText, readReceipt, readReceiptHeader } from './receipt-data';

const now = new Date('2026-03-01T10:00:00Z');
const read = (fields: Record<string, unknown>) => readReceipt(fields as unknown as Sale, now);

describe('receipt fields', () => {
  it.each<[string, Record<string, unknown>, string]>([
    ['shows the invoice number', { _id: 'x', invoiceNo: 'RCT-0001', id: 'zzz' }, 'RCT-0001'],
    ['falls back on the end of the id, upper-cased', { _id: '65f0a91e4f5a6b' }, '1E4F5A6B'],
    ['prefers id to _id', { _id: 'aaaaaaaaaaaa', id: 'x-1e4f5a6b' }, '1E4F5A6B'],
    ['shows nothing without either', {}, ''],
  ])('receipt number: %s', (_name, sale, number) => {
    expect(read(sale).receiptNo).toBe(number);
  });

  it.each<[string, Record<string, unknown>, Partial<ReturnType<typeof read>>]>([
    ['reads total before totalAmount', { total: 10, totalAmount: 20 }, { total: 10 }],
    ['reads subtotal last', { subtotal: '30' }, { total: 30 }],
    ['reads no total as 0', {}, { total: 0, discount: 0, amountPaid: 0, balance: 0 }],
    [
      'reads the whole-sale discount first',
      { globalDiscount: 5, totalDiscount: 9 },
      { discount: 5 },
    ],
    ['falls back on the service discount', { totalDiscount: 9 }, { discount: 9 }],
    [
      'reads the method in lower case',
      { method: 'BANK', paymentMethod: 'cash' },
      { method: 'bank' },
    ],
    ['pays via cash without a method', {}, { method: 'cash' }],
    [
      'shows split parts only for a split sale',
      { isSplitPayment: false, splitPayment: { cash: 1, bank: 2 } },
      { split: null },
    ],
    [
      'shows both split parts',
      { isSplitPayment: true, splitPayment: { cash: 600, bank: 400 } },
      { split: { cash: 600, bank: 400 } },
    ],
    [
      'reads the name from customer first',
      { customer: 'ada obi', customerName: 'X' },
      { customerName: 'ada obi' },
    ],
    ['leaves the customer out without a name', {}, { customerName: '', customerPhone: '' }],
    [
      'takes the stored balance',
      { _id: 'PENDING-1', total: 100, amountPaid: 30, balanceAmount: 5 },
      { balance: 5 },
    ],
    [
      'works out the balance of a pending sale',
      { _id: 'PENDING-1', totalAmount: 1200, amountPaid: 500 },
      { pending: true, balance: 700 },
    ],
    [
      'never owes more than nothing',
      { _id: 'PENDING-1', totalAmount: 100, amountPaid: 500 },
      { balance: 0 },
    ],
    [
      'does not work out a balance for a stored sale',
      { _id: 's1', totalAmount: 1200, amountPaid: 500 },
      { pending: false, balance: 0 },
    ],
  ])('%s', (_name, sale, expected) => {
    expect(read(sale)).toMatchObject(expected);
  });

  it('reads the date from date, then createdAt, else now', () => {
    expect(read({ date: '2026-01-02T03:04:05Z', createdAt: '2020-01-01' }).date).toEqual(
      new Date('2026-01-02T03:04:05Z'),
    );
    expect(read({ createdAt: '2026-01-05T00:00:00Z' }).date).toEqual(
      new Date('2026-01-05T00:00:00Z'),
    );
    expect(read({}).date).toBe(now);
    expect(read({ createdAt: 'yesterday' }).date).toBe('yesterday');
  });
});

describe('receipt lines', () => {
  it.each<[string, Record<string, unknown>, Record<string, unknown>]>([
    [
      'prices a quarter unit',
      { name: 'Rice', packageType: 'carton', quantity: 0.25, sellingPrice: 1000 },
      { name: 'Rice', unit: 'carton', quantity: 0.25, unitPrice: 1000, lineTotal: 250 },
    ],
    [
      'takes the line discount off',
      { quantity: 2, price: 500, discount: 100 },
      { unitPrice: 500, lineTotal: 900 },
    ],
    [
      'reads qty and a missing quantity as 1',
      { qty: 3, price: 10 },
      { quantity: 3, lineTotal: 30 },
    ],
    ['counts a missing quantity as 1', { sellingPrice: 10 }, { quantity: 1, lineTotal: 10 }],
    [
      'names the populated item',
      { itemId: { _id: 'i', name: 'Milo', category: { name: 'Drinks' } } },
      { name: 'Milo', category: 'Drinks' },
    ],
    [
      'says Item without any name',
      { itemId: 'i1' },
      { name: 'Item', unit: '', category: '', unitPrice: 0 },
    ],
    [
      'reads a category sent as JSON text',
      { category: '{"name":"Grains"}' },
      { category: 'Grains' },
    ],
    ['reads NAME of a category record', { category: { NAME: 'Oils' } }, { category: 'Oils' }],
    [
      'leaves out category JSON that does not parse',
      { category: '{name: Grains' },
      { category: '' },
    ],
    ['shows a plain category text as it is', { category: 'Soaps' }, { category: 'Soaps' }],
    ['adds up without float noise', { quantity: 3, sellingPrice: 0.1 }, { lineTotal: 0.3 }],
  ])('%s', (_name, item, expected) => {
    expect(read({ items: [item] }).lines[0]).toMatchObject(expected);
  });

  it('has no lines when items is not a list', () => {
    expect(read({ items: 'x' }).lines).toEqual([]);
  });
});

describe('receipt header', () => {
  it('falls back on fixed texts for a user without business details', () => {
    expect(readReceiptHeader({} as User)).toEqual({
      businessName: 'My Business',
      branchName: '',
      address: 'Business Address',
      phone: 'N/A',
      email: '',
      cashier: 'Cashier',
    });
    expect(readReceiptHeader(null).businessName).toBe('My Business');
  });

  it('uses the user own branch of the business, else its first', () => {
    const business = {
      name: 'Adebayo Stores',
      phone: '0800',
      email: 'shop@x.ng',
      branches: [
        { id: 'b1', name: 'Yaba', location: 'Yaba Market' },
        { _id: 'b2', name: 'Ikeja', address: '1 Allen Ave', phone: '0801', email: 'ikeja@x.ng' },
      ],
    };
    expect(readReceiptHeader({ business, branchId: 'b2', firstName: 'Tunde' })).toEqual({
      businessName: 'Adebayo Stores',
      branchName: 'Ikeja',
      address: '1 Allen Ave',
      phone: '0801',
      email: 'ikeja@x.ng',
      cashier: 'Tunde',
    });
    expect(readReceiptHeader({ business, branchId: 'gone', name: 'Ada' })).toMatchObject({
      branchName: 'Yaba',
      address: 'Yaba Market',
      phone: '0800',
      email: 'shop@x.ng',
      cashier: 'Ada',
    });
  });

  it('falls back on the user branch name and address', () => {
    expect(
      readReceiptHeader({
        businessName: 'Bola Ventures',
        branchName: 'Main',
        branchAddress: '2 Broad St',
      }),
    ).toMatchObject({ businessName: 'Bola Ventures', branchName: 'Main', address: '2 Broad St' });
  });
});

describe('receipt text helpers', () => {
  it.each([
    ['ada obi', 'Ada Obi'],
    ['walk-in customer', 'Walk-in Customer'],
    ['', ''],
  ])('capitalises %j as %j', (text, shown) => {
    expect(capitaliseWords(text)).toBe(shown);
  });

  it('reads nothing from a number or null category', () => {
    expect(categoryText(null)).toBe('');
    expect(categoryText(42)).toBe('');
  });
});
