import { describe, expect, it } from 'vitest';

import { serviceHarness } from '../test-harness';

const now = Date.parse('2026-03-10T12:00:00Z');
const harness = serviceHarness({ now: () => now });
const { call, signIn } = harness;

interface Item {
  _id: string;
  name: string;
  quantity: number;
  buyingPrice: number;
  sellingPrice: number;
}

async function studio() {
  const { accessToken } = await signIn('fashion');
  const items = (await call('GET', '/fashion/inventory', accessToken)).body.data as Item[];
  const item = (name: string) => {
    const found = items.find((entry) => entry.name === name);
    if (!found) throw new Error(`the studio has no ${name}`);
    return found;
  };
  return { token: accessToken, item };
}

const line = (item: Item, quantity: number, sellingPrice = item.sellingPrice) => ({
  inventoryId: item._id,
  quantity,
  sellingPrice,
  discount: 0,
});

describe('the fashion studio', () => {
  it('signs its owner in as a fashion business, with stock, clients and orders of its own', async () => {
    const session = await signIn('fashion');
    expect(session.user).toMatchObject({ onboardingBusinessType: 'FASHION' });
    const { accessToken: shopToken } = await signIn('owner');
    for (const path of ['/fashion/inventory', '/fashion/customers', '/fashion/orders']) {
      expect((await call('GET', path, session.accessToken)).body.data.length).toBeGreaterThan(0);
      expect((await call('GET', path, shopToken)).body.data).toEqual([]);
    }
  });

  it.each([
    ['a category', 'category=caps', ['Fila Cap (Abeti Aja)']],
    ['a search by SKU', 'search=mat-btn', ['Gold Buttons (card of 12)']],
    ['inactive items', 'status=inactive', ['Brocade Remnant']],
    ['empty filters, as the screens send them', 'search=&category=&status=', null],
  ])('lists its stock by %s', async (_case, query, names) => {
    const { token } = await studio();
    const answer = await call('GET', `/fashion/inventory?${query}`, token);
    expect(answer.status).toBe(200);
    const found = (answer.body.data as Item[]).map((entry) => entry.name);
    if (names) expect(found).toEqual(names);
    else expect(found).toHaveLength(15);
  });
});

describe('a fashion counter sale', () => {
  it('takes fractional quantities out of stock and prices the profit at the item’s own cost', async () => {
    const { token, item } = await studio();
    const aso = item('Aso-Oke Strip');
    const cap = item('Fila Cap (Abeti Aja)');
    const sold = await call('POST', '/fashion/sales', token, {
      items: [line(aso, 1.25, 7600), line(cap, 2)],
      totalAmount: 16500,
      totalProfit: 0,
      totalDiscount: 0,
      paymentMethod: 'transfer',
    });
    expect(sold.status).toBe(201);
    expect(sold.body).toMatchObject({
      transactionNo: 'FSN-20260310-0001',
      totalAmount: 16500,
      // 1.25 × (7,600 − 5,200) + 2 × (3,500 − 1,800)
      totalProfit: 6400,
      paymentMethod: 'transfer',
    });
    expect(sold.body.businessId).toBeUndefined();

    const after = await studio();
    expect(after.item('Aso-Oke Strip').quantity).toBe(3.25);
    expect(after.item('Fila Cap (Abeti Aja)').quantity).toBe(20);
    const sales = await call('GET', '/fashion/sales', token);
    expect(sales.body.data.map((sale: { _id: string }) => sale._id)).toEqual([sold.body._id]);
  });

  it.each<[string, (item: (name: string) => Item) => object, number, string | string[]]>([
    [
      'more than the stock over two lines',
      (item) => ({
        items: [line(item('Senator Cashmere'), 0.25), line(item('Senator Cashmere'), 0.5)],
      }),
      422,
      'Insufficient stock for Senator Cashmere: 0.5 yards available, 0.75 needed.',
    ],
    [
      'an item taken off the counter',
      (item) => ({ items: [line(item('Brocade Remnant'), 1)] }),
      422,
      'Brocade Remnant is not on sale.',
    ],
    [
      'a total that is not what the lines come to',
      (item) => ({ items: [line(item('Gele Headtie'), 1)], totalAmount: 7000 }),
      422,
      'totalAmount (₦7,000) is not what the items come to (₦7,500).',
    ],
    [
      'a negative price and no quantity',
      (item) => ({
        items: [{ inventoryId: item('Gele Headtie')._id, quantity: 0, sellingPrice: -1 }],
      }),
      400,
      ['items.0.quantity must be greater than 0', 'items.0.sellingPrice must not be less than 0'],
    ],
    ['an empty sale', () => ({ items: [] }), 400, ['items must contain at least 1 element']],
    [
      'an item of another business',
      () => ({ items: [{ inventoryId: 'not-ours', quantity: 1, sellingPrice: 1 }] }),
      404,
      'Item not-ours not found',
    ],
  ])('is refused for %s, and changes no stock', async (_case, body, status, message) => {
    const { token, item } = await studio();
    const before = await harness.control.data('fashionItems');
    const answer = await call('POST', '/fashion/sales', token, {
      paymentMethod: 'cash',
      ...body(item),
    });
    expect(answer).toMatchObject({ status, body: { message } });
    expect(await harness.control.data('fashionItems')).toEqual(before);
    expect(await harness.control.data('fashionSales')).toEqual([]);
  });
});

describe('tailoring orders', () => {
  it('filter by state and show the client filled in, a walk-in by name', async () => {
    const { token } = await studio();
    const ready = await call('GET', '/fashion/orders?status=ready_for_pickup', token);
    expect(
      ready.body.data.map(
        (order: { orderNumber: string; customerId: unknown; customerName: string }) => [
          order.orderNumber,
          order.customerId,
          order.customerName,
        ],
      ),
    ).toEqual([
      ['ORD-1007', null, ''],
      ['ORD-1006', expect.objectContaining({ name: 'Funmilayo Adeyemi' }), 'Funmilayo Adeyemi'],
    ]);
    const all = await call('GET', '/fashion/orders?status=', token);
    expect(all.body.data).toHaveLength(8);
  });

  it('move from any state to any other, delivered back to received too', async () => {
    const { token } = await studio();
    const delivered = (await call('GET', '/fashion/orders?status=delivered', token)).body.data[0];
    const path = `/fashion/orders/${delivered._id}/status`;
    const moved = await call('PATCH', path, token, { status: 'order_received' });
    expect(moved).toMatchObject({ status: 200, body: { status: 'order_received' } });
    expect((await call('GET', '/fashion/orders?status=delivered', token)).body.data).toEqual([]);
    expect((await call('PATCH', path, token, { status: 'shipped' })).status).toBe(400);
    expect((await call('PATCH', path, token, {})).status).toBe(400);
    const { accessToken: shopToken } = await signIn('owner');
    expect((await call('PATCH', path, shopToken, { status: 'sewing' })).status).toBe(404);
  });

  it('are created with the next number, named after the client on file', async () => {
    const { token } = await studio();
    const clients = (await call('GET', '/fashion/customers?search=halima', token)).body.data;
    const created = await call('POST', '/fashion/orders', token, {
      customerId: clients[0]._id,
      customerName: 'someone else',
      totalAmount: 45000,
    });
    expect(created).toMatchObject({
      status: 201,
      body: {
        orderNumber: 'ORD-1009',
        customerName: 'Halima Yusuf',
        status: 'order_received',
        customerId: { name: 'Halima Yusuf' },
      },
    });
  });
});

describe('fashion clients and measurements', () => {
  it('search clients by name, phone or e-mail', async () => {
    const { token } = await studio();
    const names = async (search: string) =>
      (await call('GET', `/fashion/customers?search=${search}`, token)).body.data.map(
        (client: { name: string }) => client.name,
      );
    expect(await names('eze')).toEqual(['Ngozi Eze']);
    expect(await names('0806778')).toEqual(['Chukwuemeka Obi']);
    expect(await names('halima.yusuf@')).toEqual(['Halima Yusuf']);
    expect(await names('')).toHaveLength(6);
  });

  it("list a client's measurement sets newest first, and a client without any gets none", async () => {
    const { token } = await studio();
    const clients = (await call('GET', '/fashion/customers', token)).body.data as {
      _id: string;
      name: string;
    }[];
    const idOf = (name: string) => clients.find((client) => client.name === name)?._id;
    const sets = await call(
      'GET',
      `/fashion/measurements/customer/${idOf('Chukwuemeka Obi')}`,
      token,
    );
    expect(sets.body.data).toHaveLength(2);
    expect(sets.body.data[0].values).toMatchObject({ inseam_length: 30, upper_arm_round: 14 });

    const saved = await call('POST', '/fashion/measurements', token, {
      customerId: idOf('Tosin Bakare'),
      values: { chest: 40, waist: 34 },
    });
    expect(saved.status).toBe(201);
    const tosin = await call(
      'GET',
      `/fashion/measurements/customer/${idOf('Tosin Bakare')}`,
      token,
    );
    expect(tosin.body.data.map((set: { values: object }) => set.values)).toEqual([
      { chest: 40, waist: 34 },
    ]);
    expect(
      (
        await call('POST', '/fashion/measurements', token, {
          customerId: idOf('Tosin Bakare'),
          values: { chest: -1 },
        })
      ).status,
    ).toBe(400);
    expect((await call('GET', '/fashion/measurements/customer/nobody', token)).status).toBe(404);
  });
});

describe("the studio's audit log", () => {
  it('names each fashion change after the record it touched', async () => {
    const { token, item } = await studio();
    await call('POST', '/fashion/sales', token, {
      items: [line(item('Gele Headtie'), 1)],
      paymentMethod: 'cash',
    });
    const order = (await call('GET', '/fashion/orders?status=cutting', token)).body.data[0];
    await call('PATCH', `/fashion/orders/${order._id}/status`, token, { status: 'sewing' });
    const entries = (await call('GET', '/audit-logs?limit=5', token)).body.data as {
      action: string;
      module: string;
    }[];
    expect(entries.map((entry) => [entry.action, entry.module])).toEqual([
      ['Moved the production state of order ORD-1003', 'fashion'],
      ['Recorded fashion sale FSN-20260310-0001', 'fashion'],
    ]);
  });
});
