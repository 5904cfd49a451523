import { buildSale } from '../../test/msw/builders';

import { saleReceiptNo } from './sale-receipt-no';

describe("a sale's receipt number", () => {
  it.each([
    [
      'its receipt number',
      buildSale({ _id: '65f0a1b2c3d4e5f6a7b8c9d0', invoiceNo: 'RCT-7' }),
      'RCT-7',
    ],
    [
      'the last 8 characters of its id in capitals without one',
      buildSale({ _id: '65f0a1b2c3d4e5f6a7b8c9d0', invoiceNo: '' }),
      'A7B8C9D0',
    ],
  ])('shows %s', (_case, sale, receiptNo) => {
    expect(saleReceiptNo(sale)).toBe(receiptNo);
  });
});
