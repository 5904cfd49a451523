import { buildSaleItem } from '../../test/msw/builders';

import { historyQueries, itemsSummaryText, itemsTooltip, readSummary } from './customer-history';

describe("the queries of a customer's history", () => {
  const march = { startDate: '2026-03-01', endDate: '2026-03-31' };

  it.each([
    [
      'all time: no dates at all',
      {},
      2,
      10,
      { summary: {}, topProducts: { limit: 5 }, sales: { page: 2, limit: 10 } },
    ],
    [
      'a period: both dates in every query',
      march,
      1,
      20,
      {
        summary: march,
        topProducts: { ...march, limit: 5 },
        sales: { ...march, page: 1, limit: 20 },
      },
    ],
    [
      'a single day: the same date twice',
      { startDate: '2026-03-05', endDate: '2026-03-05' },
      1,
      10,
      {
        summary: { startDate: '2026-03-05', endDate: '2026-03-05' },
        topProducts: { startDate: '2026-03-05', endDate: '2026-03-05', limit: 5 },
        sales: { startDate: '2026-03-05', endDate: '2026-03-05', page: 1, limit: 10 },
      },
    ],
    [
      'a half-filled period: no dates, never one alone',
      { startDate: '2026-03-01', endDate: '' } as never,
      1,
      10,
      { summary: {}, topProducts: { limit: 5 }, sales: { page: 1, limit: 10 } },
    ],
  ])('%s', (_case, period, page, limit, expected) => {
    expect(historyQueries(period, page, limit)).toEqual(expected);
  });
});

describe('a sale in the purchases table', () => {
  const line = (name: string | undefined, itemId: unknown = 'i1') =>
    buildSaleItem({ name, itemId: itemId as string });

  it.each([
    ['no lines', undefined, '—', ''],
    ['an empty list of lines', [], '—', ''],
    ['one line', [line('Rice')], 'Rice', 'Rice'],
    ['three lines', [line('Rice'), line('Beans'), line('Oil')], 'Rice +2 more', 'Rice, Beans, Oil'],
    [
      'lines named by their populated item, or not at all',
      [line(undefined, { _id: 'i1', name: 'Garri' }), line(undefined)],
      'Garri +1 more',
      'Garri, Item',
    ],
  ])('summarises %s', (_case, items, text, tooltip) => {
    expect(itemsSummaryText(items)).toBe(text);
    expect(itemsTooltip(items)).toBe(tooltip);
  });
});

describe("a customer's summary", () => {
  it('reads missing or unusable figures as nothing bought', () => {
    expect(readSummary({ totalSpent: '900', lastPurchaseDate: null })).toEqual({
      totalPurchases: 0,
      totalSpent: 0,
      avgOrderValue: 0,
      lastPurchaseDate: '',
    });
    expect(readSummary(undefined).totalPurchases).toBe(0);
  });
});
