import { describe, expect, it } from 'vitest';

import { createBranch, createBusiness } from './accounts';
import { aggregatedReports } from './aggregated-reports';
import { counterSale } from './counter-sale';
import { BusinessCalendar } from './dates';
import { Db } from './db';
import type { ExpenseRecord, PaymentMethod, SaleRecord } from './records';
import { serviceHarness } from './test-harness';

const now = Date.parse('2026-03-10T12:00:00Z');
const harness = serviceHarness({ now: () => now });

/** A shop opened on the given day with two branches, and nothing sold yet. */
function shop(openedOn = '2026-01-15') {
  const db = new Db(7);
  const at = `${openedOn}T08:00:00.000Z`;
  const business = createBusiness(
    db,
    { name: 'Ada Stores', email: 'a@a.ng', phone: '0803', address: 'Yaba', businessType: 'POS' },
    at,
  );
  const branch = (branchName: string) =>
    createBranch(
      db,
      business._id,
      { branchName, location: '', address: '', email: '', phone: '' },
      at,
    )._id;
  const yaba = branch('Yaba');
  const ikeja = branch('Ikeja');

  const sell = (
    createdAt: string,
    totalAmount: number,
    cost: number,
    extra: Partial<SaleRecord> = {},
  ) =>
    db.sales.insert({
      _id: db.ids.next(),
      businessId: business._id,
      invoiceNo: 'RCT',
      createdAt,
      customerId: null,
      customerName: 'Walk-in Customer',
      customerPhone: '',
      customerEmail: '',
      customerType: 'NORMAL',
      // One piece whose buying price is the sale's cost.
      items: [
        {
          itemId: 'i',
          name: 'Item',
          quantity: 1,
          packageType: 'piece',
          sellingPrice: totalAmount,
          discount: 0,
          category: '',
          pieces: 1,
          buyingPricePerPiece: cost,
        },
      ],
      subtotal: totalAmount,
      totalDiscount: 0,
      globalDiscount: 0,
      totalAmount,
      paymentMethod: 'cash' as PaymentMethod,
      amountPaid: totalAmount,
      balanceAmount: 0,
      isSplitPayment: false,
      splitPayment: null,
      cashierId: 'u',
      salesperson: 'Ada',
      branchId: yaba,
      status: 'Completed',
      debtId: null,
      ...extra,
    });
  const spend = (date: string, amount: number, extra: Partial<ExpenseRecord> = {}) =>
    db.expenses.insert({
      _id: db.ids.next(),
      businessId: business._id,
      title: 'Spend',
      amount,
      category: 'utility',
      description: '',
      date,
      branchId: yaba,
      createdBy: 'u',
      createdAt: `${date}T09:00:00.000Z`,
      ...extra,
    });
  const lagos = new BusinessCalendar('Africa/Lagos');
  const report = (branchId?: string) => aggregatedReports(db, business, branchId, lagos, now);
  return { yaba, ikeja, sell, spend, report };
}

describe('aggregated reports', () => {
  it('lists the periods newest first, none before the shop opened', () => {
    const { report } = shop('2026-01-15');
    const figures = report();
    expect(figures.monthlyData.map((row) => row.month)).toEqual([
      'Mar 2026',
      'Feb 2026',
      'Jan 2026',
    ]);
    expect(figures.quarterly3Data).toEqual(figures.monthlyData);
    expect(figures.yearlyData.map((row) => row.year)).toEqual([2026]);
    expect(figures.dailyData).toHaveLength(30);
    expect(figures.dailyData[0]?.date).toBe('2026-03-10');
    expect(figures.dailyData.at(-1)?.date).toBe('2026-02-09');
  });

  it('runs months and years back across the turn of the year', () => {
    const { report } = shop('2025-11-20');
    const figures = report();
    expect(figures.quarterly6Data.map((row) => row.month)).toEqual([
      'Mar 2026',
      'Feb 2026',
      'Jan 2026',
      'Dec 2025',
      'Nov 2025',
    ]);
    expect(figures.quarterly3Data).toHaveLength(3);
    expect(figures.yearlyData.map((row) => row.year)).toEqual([2026, 2025]);
  });

  it('counts a period sales less the goods cost and the expenses dated in it', () => {
    const { sell, spend, report } = shop();
    sell('2026-03-10T09:00:00.000Z', 5000, 3000);
    sell('2026-03-09T18:00:00.000Z', 1000.5, 400);
    sell('2026-02-02T10:00:00.000Z', 2000, 1500);
    spend('2026-03-09', 700);
    spend('2026-01-20', 250);
    const figures = report();
    expect(figures.dailyData.slice(0, 2)).toEqual([
      { date: '2026-03-10', sales: 5000, expenses: 0, profit: 2000 },
      { date: '2026-03-09', sales: 1000.5, expenses: 700, profit: -99.5 },
    ]);
    expect(figures.monthlyData).toEqual([
      { month: 'Mar 2026', sales: 6000.5, expenses: 700, profit: 1900.5 },
      { month: 'Feb 2026', sales: 2000, expenses: 0, profit: 500 },
      { month: 'Jan 2026', sales: 0, expenses: 250, profit: -250 },
    ]);
    expect(figures.summary).toEqual({
      totalGrossSales: 8000.5,
      totalExpenses: 950,
      totalNetProfit: 2150.5,
      salesCount: 3,
    });
  });

  it('narrows every figure to one branch', () => {
    const { yaba, ikeja, sell, spend, report } = shop();
    sell('2026-03-10T09:00:00.000Z', 5000, 3000);
    sell('2026-03-10T10:00:00.000Z', 800, 500, { branchId: ikeja });
    spend('2026-03-10', 100, { branchId: ikeja });
    expect(report(ikeja).summary).toEqual({
      totalGrossSales: 800,
      totalExpenses: 100,
      totalNetProfit: 200,
      salesCount: 1,
    });
    expect(report(yaba).summary.salesCount).toBe(1);
    expect(report().summary.salesCount).toBe(2);
  });

  it('shares the takings out by payment method, a split sale by its cash and bank parts', () => {
    const { sell, spend, report } = shop();
    sell('2026-03-10T09:00:00.000Z', 3000, 0);
    sell('2026-03-10T09:05:00.000Z', 5000, 0, {
      paymentMethod: 'bank',
      isSplitPayment: true,
      splitPayment: { cash: 2000, bank: 3000 },
    });
    sell('2026-03-10T09:10:00.000Z', 1000, 0, { paymentMethod: 'partial', amountPaid: 400 });
    spend('2026-03-10', 700, { category: 'salaries' });
    spend('2026-03-09', 300, { category: 'utility' });
    spend('2026-03-08', 200, { category: 'utility' });
    const figures = report();
    expect(figures.paymentMethods).toEqual([
      { name: 'cash', value: 5000 },
      { name: 'bank', value: 3000 },
      { name: 'partial', value: 1000 },
    ]);
    expect(figures.expenseCategories).toEqual([
      { name: 'utility', value: 500 },
      { name: 'salaries', value: 700 },
    ]);
  });
});

describe('GET /analytics/aggregated-reports', () => {
  const report = (token: string, query = '') =>
    harness.call('GET', `/analytics/aggregated-reports${query}`, token);

  it('answers the demo shop from its stored sales and expenses, then a new sale too', async () => {
    const { accessToken } = await harness.signIn('owner');
    const { state } = harness.service;
    const before = (await report(accessToken)).body;
    expect(before.summary.salesCount).toBe(state.db.sales.all().length);
    expect(before.summary.totalExpenses).toBe(
      state.db.expenses.all().reduce((sum, expense) => sum + expense.amount, 0),
    );

    const item = state.db.items.all().find((entry) => entry.sellingPricePerPiece > 0);
    const sold = await harness.call(
      'POST',
      '/sales',
      accessToken,
      counterSale({
        items: [
          {
            itemId: item?._id,
            quantity: 1,
            packageType: 'piece',
            sellingPrice: item?.sellingPricePerPiece,
            discount: 0,
          },
        ],
        branchId: item?.branchId,
      }),
    );
    expect(sold.status).toBe(201);
    const after = (await report(accessToken)).body;
    expect(after.summary.salesCount).toBe(before.summary.salesCount + 1);
    expect(after.dailyData[0].sales).toBeCloseTo(
      before.dailyData[0].sales + (item?.sellingPricePerPiece ?? 0),
    );
  });

  it.each([
    ['an attendant without view_reports', 'attendant', '', 403],
    ['a branch of no business of the user', 'owner', '?branchId=ffffffffffffffffffffffff', 404],
  ] as const)('refuses %s', async (_name, who, query, status) => {
    const { accessToken } = await harness.signIn(who);
    expect((await report(accessToken, query)).status).toBe(status);
  });
});
