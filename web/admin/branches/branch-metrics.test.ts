import { readBranchMetrics } from './branch-metrics';

describe('readBranchMetrics', () => {
  it('reads the figures from `data` or the bare body, in the order received', () => {
    const metrics = {
      summary: { totalRevenue: 1500.5, totalProfit: 300, totalSales: 4, staffCount: 2 },
      weeklySales: [
        { _id: '2026-03-09', count: 3, revenue: 1000 },
        { _id: '2026-03-10', count: 1, revenue: 500.5 },
      ],
      topItems: [{ _id: 'Rice', totalQty: 2, totalRevenue: 900 }],
      recentSales: [{ _id: 's1', totalAmount: 500.5 }],
    };
    expect(readBranchMetrics({ data: metrics })).toEqual(metrics);
    expect(readBranchMetrics(metrics)).toEqual(metrics);
  });

  it('reads missing or malformed figures as zeros and missing lists as empty', () => {
    expect(
      readBranchMetrics({ summary: { totalRevenue: '12', totalSales: null }, weeklySales: 'x' }),
    ).toEqual({
      summary: { totalRevenue: 0, totalProfit: 0, totalSales: 0, staffCount: 0 },
      weeklySales: [],
      topItems: [],
      recentSales: [],
    });
    expect(readBranchMetrics({ topItems: [{ _id: 'Soap' }, null] })?.topItems).toEqual([
      { _id: 'Soap', totalQty: 0, totalRevenue: 0 },
    ]);
  });

  it.each([[null], [''], [[1, 2]]])('finds no figures in %j', (body) => {
    expect(readBranchMetrics(body)).toBeNull();
  });
});
