import { salesQueryKey } from '../../core/offline/query-keys';

import {
  clearedFilters,
  emptySalesFilters,
  hasClearableFilters,
  pendingSaleRow,
  readSalesPage,
  salesPageQuery,
  type SalesFilters,
} from './sales-history-state';

const filters = (overrides: Partial<SalesFilters>): SalesFilters => ({
  ...emptySalesFilters,
  ...overrides,
});

describe('the sales query', () => {
  it.each([
    ['no filter', {}, { page: 1, limit: 20 }],
    [
      'search, branch and category in that order',
      { category: 'cat-1', search: 'ada ', branchId: 'b-1' },
      { page: 1, limit: 20, search: 'ada ', branchId: 'b-1', category: 'cat-1' },
    ],
    [
      'a single day',
      { dateMode: 'date', date: '2026-03-02' },
      { page: 1, limit: 20, date: '2026-03-02' },
    ],
    [
      'a range with only its start',
      { dateMode: 'range', startDate: '2026-03-01' },
      { page: 1, limit: 20 },
    ],
    [
      'a whole range',
      { dateMode: 'range', startDate: '2026-03-01', endDate: '2026-03-09' },
      { page: 1, limit: 20, startDate: '2026-03-01', endDate: '2026-03-09' },
    ],
    [
      'no day while its year is still being typed',
      { dateMode: 'date', date: '0202-03-02' },
      { page: 1, limit: 20 },
    ],
    [
      'no range while one end is half typed',
      { dateMode: 'range', startDate: '2026-03-01', endDate: '0020-03-09' },
      { page: 1, limit: 20 },
    ],
    [
      'no month while its year is still being typed',
      { dateMode: 'month', month: '3', year: '202' },
      { page: 1, limit: 20 },
    ],
    ['a month without a year', { dateMode: 'month', month: '3', year: '' }, { page: 1, limit: 20 }],
    [
      'a month and year',
      { dateMode: 'month', month: '3', year: '2026' },
      { page: 1, limit: 20, month: 3, year: '2026' },
    ],
    [
      'dates typed in another mode',
      { dateMode: 'none', date: '2026-03-02', month: '3', year: '2026' },
      { page: 1, limit: 20 },
    ],
  ] as const)('sends %s', (_name, chosen, expected) => {
    expect(salesPageQuery(filters(chosen), 1, 20)).toEqual(expected);
  });

  it('keys the kept page by the query in its fixed order', () => {
    const query = salesPageQuery(
      filters({ dateMode: 'month', year: '2026', month: '3', search: 'x' }),
      2,
      50,
    );
    expect(salesQueryKey(query)).toBe(
      'sales:{"page":2,"limit":50,"search":"x","month":3,"year":"2026"}',
    );
    expect(salesQueryKey(salesPageQuery(emptySalesFilters, 1, 20))).toBe(
      'sales:{"page":1,"limit":20}',
    );
  });
});

describe('clearing the filters', () => {
  it('shows only while a branch, a category or a date mode is set', () => {
    expect(hasClearableFilters(filters({ search: 'ada', date: '2026-03-02' }))).toBe(false);
    expect(hasClearableFilters(filters({ branchId: 'b-1' }))).toBe(true);
    expect(hasClearableFilters(filters({ dateMode: 'month' }))).toBe(true);
  });

  it('keeps the search text and the typed dates', () => {
    const set = filters({
      search: 'ada',
      branchId: 'b',
      category: 'c',
      dateMode: 'date',
      date: '2026-03-02',
    });
    expect(clearedFilters(set)).toEqual(filters({ search: 'ada', date: '2026-03-02' }));
  });
});

describe('reading a page', () => {
  it("takes the service's paging and today's figures, 0 when they are missing", () => {
    const meta = { page: 2, limit: 10, total: 14, lastPage: 2 };
    expect(readSalesPage({ data: [], meta, todayRevenue: 2500 }, 10, false)).toEqual({
      rows: [],
      meta,
      todayRevenue: 2500,
      todayTransactions: 0,
      fromCache: false,
    });
  });

  it('counts the rows of a kept page that has no paging', () => {
    const page = readSalesPage({ data: [{ _id: 'a' }, { _id: 'b' }] }, 20, true);
    expect(page.meta).toEqual({ total: 2, page: 1, lastPage: 1, limit: 20 });
  });
});

describe('a sale waiting offline', () => {
  it('shows the request lines and what the counter charged', () => {
    const row = pendingSaleRow({
      tempId: 'PENDING-1700000000000',
      createdAt: '2026-03-02T10:00:00.000Z',
      payload: {
        items: [
          { itemId: 'a', quantity: 2, packageType: 'piece', sellingPrice: 500, discount: 0 },
          { itemId: 'b', quantity: 1, packageType: 'piece', sellingPrice: 300, discount: 0 },
        ],
        paymentMethod: 'cash',
        isSplitPayment: false,
        branchId: 'b-1',
        customerName: '',
        customerPhone: '',
        customerEmail: '',
        globalDiscount: 100,
        customerType: 'NORMAL',
        saveAsCustomer: false,
      },
    });
    expect(row).toMatchObject({
      customerName: 'Walk-in Customer',
      itemCount: 2,
      amount: 1200,
      payment: 'Cash',
    });
  });
});
