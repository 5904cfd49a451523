import { describe, expect, it } from 'vitest';

import { loadSettings } from './config';
import { counterSale } from './counter-sale';
import { BusinessCalendar } from './dates';
import { serviceHarness } from './test-harness';

// The shop's days are Lagos days (UTC+1): a minute after midnight in Lagos is already the new
// day, month and year there, though UTC still has an hour of the old one to go.

const lastMinuteOfYear = Date.parse('2026-12-31T22:59:00Z'); // 23:59 in Lagos
const firstMinuteOfYear = Date.parse('2026-12-31T23:01:00Z'); // 00:01 in Lagos, 1 January
const morning = Date.parse('2027-01-01T07:30:00Z'); // 08:30 in Lagos
const lagosNewYear = '2026-12-31T23:00:00.000Z';

let now = lastMinuteOfYear;
// Sessions outlast the night the tests move through.
const harness = serviceHarness({ now: () => now, tokenLifetimeMs: 2 * 24 * 3_600_000 });
const { call, signIn } = harness;

interface StoredSale {
  _id: string;
  invoiceNo: string;
  createdAt: string;
  totalAmount: number;
}

async function ringUp(token: string, at: number): Promise<StoredSale> {
  now = at;
  const [item] = (await call('GET', '/inventory?search=Table%20Water', token)).body.data;
  const sold = await call(
    'POST',
    '/sales',
    token,
    counterSale({
      items: [
        { itemId: item._id, quantity: 1, packageType: 'piece', sellingPrice: 250, discount: 0 },
      ],
      branchId: item.branchId._id,
    }),
  );
  expect(sold.status).toBe(201);
  return sold.body;
}

describe('business days in Lagos', () => {
  it('books a sale at 23:59 on the old day, month and year and one at 00:01 on the new', async () => {
    now = lastMinuteOfYear;
    await harness.control.reset();
    const { accessToken } = await signIn();
    const late = await ringUp(accessToken, lastMinuteOfYear);
    const early = await ringUp(accessToken, firstMinuteOfYear);
    expect(late.invoiceNo).toMatch(/^RCT-20261231-\d{4}$/);
    expect(early.invoiceNo).toBe('RCT-20270101-0001');

    now = morning;
    const stored = await harness.control.data<StoredSale>('sales');
    const newYearsDay = stored.filter((sale) => sale.createdAt >= lagosNewYear);
    expect(newYearsDay.map((sale) => sale._id)).toEqual([early._id]);

    const dashboard = (await call('GET', '/analytics/dashboard', accessToken)).body;
    expect([dashboard.todayCount, dashboard.todaySales]).toEqual([1, 250]);
    expect(dashboard.weeklyTrends.at(-1)).toEqual({ name: 'Fri', total: 250 });
    const history = (await call('GET', '/sales?limit=1', accessToken)).body;
    expect([history.todayTransactions, history.todayRevenue]).toEqual([1, 250]);

    const onDay = async (date: string) =>
      (await call('GET', `/sales?date=${date}&limit=100`, accessToken)).body.data.map(
        (sale: StoredSale) => sale._id,
      );
    expect(await onDay('2027-01-01')).toEqual([early._id]);
    expect(await onDay('2026-12-31')).toContain(late._id);
    const inMonth = async (query: string) =>
      (await call('GET', `/sales?${query}&limit=1`, accessToken)).body.meta.total;
    expect(await inMonth('month=1&year=2027')).toBe(1);

    const report = (await call('GET', '/analytics/aggregated-reports', accessToken)).body;
    const oldYear = stored.filter((sale) => sale.createdAt < lagosNewYear);
    const lastDayTotal = oldYear
      .filter((sale) => sale.createdAt >= '2026-12-30T23:00:00.000Z')
      .reduce((sum, sale) => sum + sale.totalAmount, 0);
    expect(report.dailyData.slice(0, 2)).toMatchObject([
      { date: '2027-01-01', sales: 250 },
      { date: '2026-12-31', sales: lastDayTotal },
    ]);
    expect(report.monthlyData[0]).toMatchObject({ month: 'Jan 2027', sales: 250 });
    expect(report.monthlyData[1].month).toBe('Dec 2026');
    expect(report.yearlyData.slice(0, 2)).toMatchObject([
      { year: 2027, sales: 250 },
      { year: 2026, sales: oldYear.reduce((sum, sale) => sum + sale.totalAmount, 0) },
    ]);
  });

  it('calls the hour after Lagos midnight today, not yesterday', async () => {
    now = firstMinuteOfYear;
    await harness.control.reset();
    const { accessToken } = await signIn();
    // The demo shop has sold nothing yet on a day that began a minute ago.
    expect((await call('GET', '/analytics/dashboard', accessToken)).body.todayCount).toBe(0);
    await ringUp(accessToken, firstMinuteOfYear);
    expect((await call('GET', '/analytics/dashboard', accessToken)).body.todayCount).toBe(1);
  });
});

describe('the business calendar', () => {
  it.each([
    ['Africa/Lagos', '2026-12-31T22:59:00Z', '2026-12-31', '2026-12-30T23:00:00.000Z'],
    ['Africa/Lagos', '2026-12-31T23:01:00Z', '2027-01-01', '2026-12-31T23:00:00.000Z'],
    ['UTC', '2026-12-31T23:01:00Z', '2026-12-31', '2026-12-31T00:00:00.000Z'],
    // A zone west of UTC that moves its clocks: its day of the change has 23 hours.
    ['America/New_York', '2026-03-08T12:00:00Z', '2026-03-08', '2026-03-08T05:00:00.000Z'],
    ['America/New_York', '2026-03-09T03:59:00Z', '2026-03-08', '2026-03-08T05:00:00.000Z'],
  ])('in %s, %s falls on %s, which began at %s', (zone, moment, day, start) => {
    const calendar = new BusinessCalendar(zone);
    expect(calendar.dayOf(moment)).toBe(day);
    expect(new Date(calendar.startOf(day)).toISOString()).toBe(start);
  });

  it('is set by NORVANE_SERVICE_TIME_ZONE, Lagos when unset, and refuses an unknown zone', () => {
    expect(loadSettings({}).timeZone).toBe('Africa/Lagos');
    expect(loadSettings({ NORVANE_SERVICE_TIME_ZONE: 'Europe/London' }).timeZone).toBe(
      'Europe/London',
    );
    expect(() => loadSettings({ NORVANE_SERVICE_TIME_ZONE: 'Lagos' })).toThrow(
      'NORVANE_SERVICE_TIME_ZONE must be an IANA time zone such as Africa/Lagos, got "Lagos"',
    );
  });
});
