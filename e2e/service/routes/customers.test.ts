import { describe, expect, it } from 'vitest';

import { counterSale } from '../counter-sale';
import { serviceHarness } from '../test-harness';

const now = Date.parse('2026-03-10T12:00:00Z');
const { call, signIn } = serviceHarness({ now: () => now });

async function newCustomer(token: string, name: string) {
  const created = await call('POST', '/customers', token, { name, phone: '', city: 'Yaba' });
  expect(created.status).toBe(201);
  return created.body as { _id: string };
}

async function sellTo(token: string, customerId: string) {
  const found = await call('GET', '/inventory?search=Evaporated%20Milk', token);
  const milk = found.body.data[0];
  const sold = await call(
    'POST',
    '/sales',
    token,
    counterSale({
      items: [
        { itemId: milk._id, quantity: 3, packageType: 'piece', sellingPrice: 600, discount: 0 },
        {
          itemId: milk._id,
          quantity: 1,
          packageType: 'carton',
          sellingPrice: 27600,
          discount: 100,
        },
      ],
      branchId: milk.branchId._id,
      customerId,
      customerName: 'ignored: the chosen customer names the sale',
    }),
  );
  expect(sold.status).toBe(201);
  return sold.body as { _id: string; totalAmount: number };
}

describe("a customer's purchase history", () => {
  it('shows a sale rung up for the customer in their sales, summary and top products', async () => {
    const { accessToken } = await signIn();
    const customer = await newCustomer(accessToken, 'Ifeoma Chukwu');
    const sale = await sellTo(accessToken, customer._id);
    const base = `/customers/${customer._id}`;

    const sales = await call('GET', `${base}/sales?page=1&limit=10`, accessToken);
    expect(sales.body.meta).toEqual({ page: 1, limit: 10, total: 1, lastPage: 1 });
    expect(sales.body.data[0]).toMatchObject({
      _id: sale._id,
      customerName: 'Ifeoma Chukwu',
      paymentMethod: 'cash',
    });

    const summary = await call('GET', `${base}/summary`, accessToken);
    expect(summary.body).toEqual({
      totalPurchases: 1,
      totalSpent: 29300,
      avgOrderValue: 29300,
      lastPurchaseDate: '2026-03-10T12:00:00.000Z',
    });

    const top = await call('GET', `${base}/top-products?limit=5`, accessToken);
    expect(top.body).toEqual([
      expect.objectContaining({
        name: 'Evaporated Milk Tin 160g',
        totalQuantity: 4,
        salesCount: 1,
        totalAmountSpent: 29300,
      }),
    ]);
  });

  it.each([
    ['the day of the sale', '2026-03-10', '2026-03-10', 1],
    ['a period before it', '2026-03-01', '2026-03-09', 0],
    ['a period after it', '2026-03-11', '2026-03-31', 0],
  ])('counts only the sales in %s', async (_name, startDate, endDate, count) => {
    const { accessToken } = await signIn();
    const customer = await newCustomer(accessToken, 'Ifeoma Chukwu');
    await sellTo(accessToken, customer._id);
    const period = `startDate=${startDate}&endDate=${endDate}`;
    const base = `/customers/${customer._id}`;
    const [sales, summary, top] = await Promise.all([
      call('GET', `${base}/sales?${period}`, accessToken),
      call('GET', `${base}/summary?${period}`, accessToken),
      call('GET', `${base}/top-products?${period}`, accessToken),
    ]);
    expect([sales.body.meta.total, summary.body.totalPurchases, top.body.length]).toEqual([
      count,
      count,
      count,
    ]);
    if (count === 0) {
      expect(summary.body).toEqual({
        totalPurchases: 0,
        totalSpent: 0,
        avgOrderValue: 0,
        lastPurchaseDate: '',
      });
    }
  });

  it('refuses to delete a customer with sales and lets them be archived instead', async () => {
    const { accessToken } = await signIn();
    const customer = await newCustomer(accessToken, 'Ifeoma Chukwu');
    await sellTo(accessToken, customer._id);

    const refused = await call('DELETE', `/customers/${customer._id}`, accessToken);
    expect(refused.status).toBe(409);
    const archived = await call('PATCH', `/customers/${customer._id}/archive`, accessToken);
    expect(archived.body.status).toBe('ARCHIVED');
    const listed = await call('GET', '/customers?status=ARCHIVED&search=Ifeoma', accessToken);
    expect(listed.body.data.map((c: { _id: string }) => c._id)).toEqual([customer._id]);

    const unsold = await newCustomer(accessToken, 'Obinna Okafor');
    expect((await call('DELETE', `/customers/${unsold._id}`, accessToken)).status).toBe(200);
    expect((await call('GET', `/customers/${unsold._id}`, accessToken)).status).toBe(404);
  });
});
