import { csvText } from '../../core/files/csv-text';
import { buildSale, buildSaleItem } from '../../test/msw/builders';
import { readWorkbook } from '../../test/xlsx-rows';

import { exportColumns, exportFileName, exportRow, exportXlsx } from './sales-export';

describe('the export rows', () => {
  it('writes one sale in the column order, reading populated references', () => {
    const sale = buildSale({
      invoiceNo: 'RCT-20260302-0001',
      customerName: '=HYPERLINK("http://x.example","click")',
      customerPhone: '+2348030000000',
      items: [
        buildSaleItem({ name: 'Malt drink', quantity: 2 }),
        buildSaleItem({ name: undefined, itemId: { _id: 'i2', name: 'Rice 5kg' }, quantity: 0.25 }),
      ],
      totalAmount: 1500,
      totalDiscount: undefined,
      globalDiscount: 100,
      balanceAmount: undefined,
      paymentMethod: 'family_wallet',
      cashierId: { _id: 'u1', name: 'Folasade Adebayo' } as never,
      branchId: 'branch-7',
    });
    const row = exportRow(sale);
    expect(Object.keys(row)).toEqual([...exportColumns]);
    expect(row).toMatchObject({
      Invoice: 'RCT-20260302-0001',
      Customer: '=HYPERLINK("http://x.example","click")',
      Phone: '+2348030000000',
      Items: 'Malt drink x2, Rice 5kg x0.25',
      Total: 1500,
      Discount: 100,
      Balance: 0,
      Payment: 'Family Wallet',
      Cashier: 'Folasade Adebayo',
      Branch: 'branch-7',
    });
  });

  it.each([
    ['no name', { customerName: '' }, { Customer: 'Walk-in', Invoice: 'sale-x' }],
    ['a plain cashier id', { cashierId: 'user-9' }, { Cashier: 'user-9' }],
    [
      'a populated branch',
      { branchId: { _id: 'b', branchName: 'Yaba' } as never },
      { Branch: 'Yaba' },
    ],
    ['no total', { totalAmount: undefined }, { Total: undefined }],
  ])('reads a sale with %s', (_name, fields, expected) => {
    expect(exportRow(buildSale({ _id: 'sale-x', invoiceNo: '', ...fields }))).toMatchObject(
      expected,
    );
  });

  it('never lets typed text become a formula in the CSV, and quotes as RFC 4180 says', () => {
    const rows = [
      ['=SUM(A1:A9)', '+234 803', '-5', '@cmd', '\tx', 'plain', 'say "hi", then\r\nleave', -250, 0],
    ];
    expect(csvText(rows)).toBe(
      // A phone number and a signed figure are data, not formulas: they stay as typed.
      `"'=SUM(A1:A9)",+234 803,-5,"'@cmd","'\tx",plain,"say ""hi"", then\r\nleave",-250,0\r\n`,
    );
  });
});

describe('the workbook', () => {
  it('holds one sheet of the rows, typed text kept as text and numbers as numbers', async () => {
    const row = exportRow(
      buildSale({
        invoiceNo: 'RCT-1',
        customerName: '@SUM(1+1)*cmd|x',
        totalAmount: 1500,
        items: [],
      }),
    );
    const book = readWorkbook(new Uint8Array(await exportXlsx([row]).arrayBuffer()));
    expect(book.sheetNames).toEqual(['Sales History']);
    expect(book.rows[0]).toEqual([...exportColumns]);
    expect(book.rows[1]?.slice(0, 8)).toEqual([
      'RCT-1',
      expect.any(String),
      '@SUM(1+1)*cmd|x',
      null,
      null,
      1500,
      0,
      0,
    ]);
  });
});

describe('the file name', () => {
  it.each([
    ['in the morning in Lagos', '2026-03-02T09:00:00+01:00', 'sales-history-2026-03-02.csv'],
    [
      'at 00:30 east of UTC, which is still yesterday in UTC',
      '2026-03-02T00:30:00+01:00',
      'sales-history-2026-03-01.csv',
    ],
  ])('carries the UTC date %s', (_when, at, name) => {
    expect(exportFileName('csv', new Date(at))).toBe(name);
  });

  it('takes the format as its extension', () => {
    expect(exportFileName('xlsx', new Date('2026-03-02T12:00:00Z'))).toBe(
      'sales-history-2026-03-02.xlsx',
    );
  });
});
