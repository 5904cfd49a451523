import { describe, expect, it } from 'vitest';

import type { SaleRecord } from '../records';
import { serviceHarness, type Answer } from '../test-harness';

const now = Date.parse('2026-03-03T12:00:00Z');
const harness = serviceHarness({ now: () => now });
const { call, signIn } = harness;

const day = (sale: SaleRecord) => sale.createdAt.slice(0, 10);

async function listed(
  token: string,
  query: string,
): Promise<{ ids: string[]; body: Answer['body'] }> {
  const answer = await call('GET', `/sales?limit=200&${query}`, token);
  expect(answer.status).toBe(200);
  return { ids: answer.body.data.map((sale: { _id: string }) => sale._id), body: answer.body };
}

const idsOf = (sales: SaleRecord[]) =>
  [...sales].sort((a, b) => b.createdAt.localeCompare(a.createdAt)).map((sale) => sale._id);

describe('the sales list', () => {
  it('filters by day, range, month, branch, category and search as the stored sales say', async () => {
    const { accessToken } = await signIn();
    const stored = await harness.control.data<SaleRecord>('sales');
    // The demo week runs from late February into March.
    expect(new Set(stored.map((sale) => day(sale).slice(0, 7)))).toEqual(
      new Set(['2026-02', '2026-03']),
    );

    const checks: [string, (sale: SaleRecord) => boolean][] = [
      ['date=2026-03-02', (sale) => day(sale) === '2026-03-02'],
      [
        'startDate=2026-02-27&endDate=2026-03-01',
        (s) => day(s) >= '2026-02-27' && day(s) <= '2026-03-01',
      ],
      ['month=2&year=2026', (sale) => day(sale).startsWith('2026-02')],
      [`branchId=${stored[0]?.branchId}`, (sale) => sale.branchId === stored[0]?.branchId],
      ['search=rice', (sale) => sale.items.some((line) => /rice/i.test(line.name))],
    ];
    for (const [query, keep] of checks) {
      expect((await listed(accessToken, query)).ids, query).toEqual(idsOf(stored.filter(keep)));
    }

    const items = await harness.control.data<{ _id: string; category: string }>('items');
    const category = items[0]?.category ?? '';
    const inCategory = new Set(
      items.filter((item) => item.category === category).map((i) => i._id),
    );
    expect((await listed(accessToken, `category=${category}`)).ids).toEqual(
      idsOf(stored.filter((sale) => sale.items.some((line) => inCategory.has(line.itemId)))),
    );
  });

  it("counts today's revenue and transactions from the stored sales, a new one included", async () => {
    const { accessToken } = await signIn();
    const today = (await harness.control.data<SaleRecord>('sales')).filter(
      (s) => day(s) === '2026-03-03',
    );
    const { body } = await listed(accessToken, 'page=1');
    expect(body.todayTransactions).toBe(today.length);
    expect(body.todayRevenue).toBeCloseTo(
      today.reduce((sum, sale) => sum + sale.totalAmount, 0),
      2,
    );
    expect(body.meta).toMatchObject({ page: 1, limit: 200 });
  });

  it('refuses a month without its year', async () => {
    const { accessToken } = await signIn();
    expect((await call('GET', '/sales?month=3', accessToken)).status).toBe(400);
  });

  it('gives one sale populated, and deletes it only for staff with the refund right', async () => {
    const [sale] = await harness.control.data<SaleRecord>('sales');
    const attendant = await signIn('attendant');
    const owner = await signIn();
    const detail = await call('GET', `/sales/${sale?._id}`, attendant.accessToken);
    expect(detail.body).toMatchObject({
      _id: sale?._id,
      branchId: { _id: sale?.branchId, branchName: expect.any(String) },
      cashierId: { _id: sale?.cashierId, name: expect.any(String) },
    });
    expect((await call('DELETE', `/sales/${sale?._id}`, attendant.accessToken)).status).toBe(403);
    expect((await call('DELETE', `/sales/${sale?._id}`, owner.accessToken)).status).toBe(200);
    expect((await call('GET', `/sales/${sale?._id}`, owner.accessToken)).status).toBe(404);
  });
});

describe('invoices and estimates', () => {
  it('keeps each document under its own id and deletes only that one', async () => {
    const { accessToken } = await signIn();
    const invoice = (id: string) => ({
      id,
      client: 'Ada',
      amount: 0,
      date: '2026-03-03',
      due: '2026-03-10',
      status: 'Pending',
    });
    for (const id of ['INV-a', 'INV-b']) {
      expect((await call('POST', '/invoices', accessToken, invoice(id))).status).toBe(201);
    }
    expect((await call('POST', '/invoices', accessToken, invoice('INV-a'))).status).toBe(409);
    expect((await call('DELETE', '/invoices/INV-a', accessToken)).status).toBe(200);
    expect((await harness.control.data<{ id: string }>('invoices')).map((doc) => doc.id)).toEqual([
      'INV-b',
    ]);
    expect(
      (
        await call('POST', '/estimates', accessToken, {
          id: 'EST-a',
          client: 'Ada',
          date: '2026-03-03',
        })
      ).status,
    ).toBe(400);
  });
});
