import { describe, expect, it } from 'vitest';

import { counterSale } from './counter-sale';
import { ServiceError } from './errors';
import { saleTotals, settle, type SaleInput } from './sales';

const line = (sellingPrice: number, quantity: number, discount = 0) => ({
  itemId: 'item',
  packageType: 'piece' as const,
  sellingPrice,
  quantity,
  discount,
});

const sale = (fields: Partial<SaleInput>): SaleInput =>
  counterSale({ branchId: 'branch', ...fields });

function refusal(run: () => unknown): ServiceError | undefined {
  try {
    run();
  } catch (error) {
    if (error instanceof ServiceError) return error;
    throw error;
  }
  return undefined;
}

describe('sale totals', () => {
  it('takes line discounts and the whole-sale discount off the lines', () => {
    expect(saleTotals([line(500, 2, 50), line(300, 1)], 100)).toEqual({
      subtotal: 1300,
      totalDiscount: 150,
      totalAmount: 1150,
    });
  });

  it('never charges less than nothing and counts only the discount used', () => {
    expect(saleTotals([line(1000, 1)], 1500)).toEqual({
      subtotal: 1000,
      totalDiscount: 1000,
      totalAmount: 0,
    });
  });

  it('keeps kobo exact for quarter quantities', () => {
    expect(saleTotals([line(333.33, 0.75)], 0).totalAmount).toBe(250);
  });
});

describe('settling the payment', () => {
  it('accepts split parts that match the total in whole naira', () => {
    const split = sale({
      paymentMethod: 'bank',
      isSplitPayment: true,
      splitPayment: { cash: 600, bank: 400 },
    });
    expect(settle(split, 1000.4, false)).toMatchObject({
      amountPaid: 1000.4,
      balanceAmount: 0,
      isSplitPayment: true,
    });
  });

  it('refuses split parts that fall short, naming both amounts', () => {
    const split = sale({
      paymentMethod: 'bank',
      isSplitPayment: true,
      splitPayment: { cash: 600, bank: 399 },
    });
    const error = refusal(() => settle(split, 1000.4, false));
    expect(error?.status).toBe(422);
    expect(error?.message).toBe('Split amounts (₦999) must add up to the total (₦1,000.4).');
  });

  it('leaves the rest of a partial payment owed', () => {
    expect(settle(sale({ paymentMethod: 'partial', amountPaid: 400 }), 1000, true)).toMatchObject({
      amountPaid: 400,
      balanceAmount: 600,
    });
  });

  it.each([
    ['nothing paid', 0],
    ['everything paid', 1000],
  ])('refuses a partial payment with %s', (_name, amountPaid) => {
    expect(
      refusal(() => settle(sale({ paymentMethod: 'partial', amountPaid }), 1000, true))?.status,
    ).toBe(422);
  });

  it('needs a known customer before selling on credit', () => {
    const error = refusal(() => settle(sale({ paymentMethod: 'debt' }), 1000, false));
    expect(error?.message).toMatch(
      /A customer \(name \+ phone, or an existing customer\) is required/,
    );
    expect(settle(sale({ paymentMethod: 'debt' }), 1000, true)).toMatchObject({
      amountPaid: 0,
      balanceAmount: 1000,
    });
  });
});
