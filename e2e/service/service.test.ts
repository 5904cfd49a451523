import { describe, expect, it } from 'vitest';

import { counterSale } from './counter-sale';
import { serviceHarness } from './test-harness';

// The service's clock, moved by the tests.
let now = Date.parse('2026-03-10T12:00:00Z');

const tokenLifetimeMs = 60_000;

const harness = serviceHarness({ tokenLifetimeMs, now: () => now });
const { call, signIn } = harness;

async function findItem(token: string, name: string) {
  const answer = await call('GET', `/inventory?search=${encodeURIComponent(name)}`, token);
  return answer.body.data[0];
}

function checkout(
  item: { _id: string; branchId: { _id: string } },
  lines: object[],
  extra: object = {},
) {
  return counterSale({
    items: lines.map((line) => ({ itemId: item._id, discount: 0, ...line })),
    branchId: item.branchId._id,
    ...extra,
  });
}

describe('recording a sale', () => {
  it('deducts the selling units from stock and adds the sale to the day', async () => {
    const { accessToken } = await signIn();
    // 6 cartons of 48 and 20 loose tins.
    const milk = await findItem(accessToken, 'Evaporated Milk');
    expect([milk.quantityInCarton, milk.quantityInPiece, milk.totalQuantity]).toEqual([6, 20, 308]);
    const before = await call('GET', '/sales?limit=1', accessToken);

    const sold = await call(
      'POST',
      '/sales',
      accessToken,
      checkout(
        milk,
        [
          { quantity: 2, packageType: 'carton', sellingPrice: 27600 },
          { quantity: 0.25, packageType: 'carton', sellingPrice: 27600, discount: 400 },
          { quantity: 3, packageType: 'piece', sellingPrice: 600 },
        ],
        { globalDiscount: 1000 },
      ),
    );
    expect(sold.status).toBe(201);
    expect(sold.body).toMatchObject({
      subtotal: 63900,
      totalDiscount: 1400,
      totalAmount: 62500,
      amountPaid: 62500,
      balanceAmount: 0,
      invoiceNo: expect.stringMatching(/^RCT-20260310-\d{4}$/),
      cashierId: { name: 'Folasade Adebayo' },
    });

    // 2 cartons whole; a quarter carton (12) and 3 tins from the 20 loose ones.
    const after = (await call('GET', `/inventory/${milk._id}`, accessToken)).body;
    expect([after.quantityInCarton, after.quantityInPiece, after.totalQuantity]).toEqual([
      4, 5, 197,
    ]);

    const day = await call('GET', '/sales?limit=1', accessToken);
    expect(day.body.todayTransactions).toBe(before.body.todayTransactions + 1);
    expect(day.body.todayRevenue).toBe(before.body.todayRevenue + 62500);
    expect(day.body.data[0]._id).toBe(sold.body._id);

    expect((await call('DELETE', `/sales/${sold.body._id}`, accessToken)).status).toBe(200);
    const restored = (await call('GET', `/inventory/${milk._id}`, accessToken)).body;
    expect(restored.totalQuantity).toBe(308);
  });

  it('refuses a sale the shelf cannot fill and changes nothing', async () => {
    const { accessToken } = await signIn();
    const milk = await findItem(accessToken, 'Evaporated Milk');
    const sold = await call(
      'POST',
      '/sales',
      accessToken,
      checkout(milk, [
        { quantity: 1, packageType: 'piece', sellingPrice: 600 },
        { quantity: 7, packageType: 'carton', sellingPrice: 27600 },
      ]),
    );
    expect(sold.status).toBe(422);
    expect(sold.body.message).toBe(
      'Insufficient stock for Evaporated Milk Tin 160g: 307 pieces available, 336 needed.',
    );
    expect((await call('GET', `/inventory/${milk._id}`, accessToken)).body.totalQuantity).toBe(308);
  });

  it('opens a receivable for the unpaid part of a partial sale, repaid down to PAID', async () => {
    const { accessToken } = await signIn();
    const rice = await findItem(accessToken, 'Parboiled Rice 5kg');
    const sold = await call(
      'POST',
      '/sales',
      accessToken,
      checkout(rice, [{ quantity: 2, packageType: 'piece', sellingPrice: 9500 }], {
        paymentMethod: 'partial',
        amountPaid: 5000,
        customerName: 'Adaeze Okafor',
        customerPhone: '08030000001',
        saveAsCustomer: true,
      }),
    );
    expect(sold.body).toMatchObject({ totalAmount: 19000, amountPaid: 5000, balanceAmount: 14000 });
    expect(sold.body.customerId).toEqual(expect.any(String));

    const debts = await call('GET', '/debts?type=RECEIVABLE&search=Adaeze', accessToken);
    const debt = debts.body.data[0];
    expect(debt).toMatchObject({
      amount: 14000,
      remainingAmount: 14000,
      status: 'UNPAID',
      dueDate: '2026-04-09',
    });

    const entry = { amount: 15000, date: '2026-03-11' };
    const over = await call('PATCH', `/debts/${debt._id}/repay`, accessToken, entry);
    expect(over.status).toBe(422);
    const part = await call('PATCH', `/debts/${debt._id}/repay`, accessToken, {
      ...entry,
      amount: 4000,
    });
    expect(part.body).toMatchObject({
      paidAmount: 4000,
      remainingAmount: 10000,
      status: 'PARTIALLY_PAID',
    });
    const rest = await call('PATCH', `/debts/${debt._id}/repay`, accessToken, {
      ...entry,
      amount: 10000,
    });
    expect(rest.body).toMatchObject({ remainingAmount: 0, status: 'PAID' });
    const more = await call('PATCH', `/debts/${debt._id}/add-debt`, accessToken, {
      ...entry,
      amount: 500,
    });
    expect(more.body).toMatchObject({
      amount: 14500,
      remainingAmount: 500,
      status: 'PARTIALLY_PAID',
    });
  });

  it('lists every problem of a malformed checkout in one answer', async () => {
    const { accessToken } = await signIn();
    const answer = await call('POST', '/sales', accessToken, {
      items: [{ itemId: 'x', quantity: 0.3, packageType: 'crate', sellingPrice: 100 }],
    });
    expect(answer.status).toBe(400);
    expect(answer.body.message).toEqual([
      'items.0.quantity must be a multiple of 0.25',
      'items.0.packageType must be one of: carton, roll, pack, piece',
      'paymentMethod is required',
      'branchId is required',
    ]);
  });

  it('keeps the counter from refunds it is not allowed', async () => {
    const owner = await signIn();
    const attendant = await signIn('attendant');
    const sale = (await call('GET', '/sales?limit=1', owner.accessToken)).body.data[0];
    const answer = await call('DELETE', `/sales/${sale._id}`, attendant.accessToken);
    expect(answer.status).toBe(403);
    expect(answer.body.message).toMatch(/process_refund/);
  });
});

describe('sessions', () => {
  it('refuses a wrong password with a message', async () => {
    const { email } = harness.service.state.settings.demo.owner;
    const answer = await call('POST', '/auth/login', undefined, { email, password: 'not-it' });
    expect(answer).toEqual({
      status: 401,
      body: { statusCode: 401, message: 'Invalid email or password', error: 'Unauthorized' },
    });
  });

  it('expires access tokens and renews them once per refresh token', async () => {
    const session = await signIn();
    expect((await call('GET', '/branches', session.accessToken)).status).toBe(200);

    now += tokenLifetimeMs + 1;
    const expired = await call('GET', '/branches', session.accessToken);
    expect(expired).toMatchObject({ status: 401, body: { message: 'Access token expired' } });

    const renewal = { userId: session.user._id, refreshToken: session.refreshToken };
    const renewed = await call('POST', '/auth/refresh', undefined, renewal);
    expect(renewed.status).toBe(200);
    const { accessToken, refreshToken } = renewed.body.data;
    expect(refreshToken).not.toBe(session.refreshToken);
    expect((await call('GET', '/branches', accessToken)).status).toBe(200);

    // The spent refresh token is worthless, even to its own user.
    expect((await call('POST', '/auth/refresh', undefined, renewal)).status).toBe(401);
    expect(
      (await call('POST', '/auth/refresh', undefined, { ...renewal, refreshToken })).status,
    ).toBe(200);
  });

  it('ends every session on request: access only, or renewal too', async () => {
    const session = await signIn();
    await harness.control.expireTokens();
    expect((await call('GET', '/branches', session.accessToken)).status).toBe(401);
    const renewal = { userId: session.user._id, refreshToken: session.refreshToken };
    const renewed = await call('POST', '/auth/refresh', undefined, renewal);
    expect(renewed.status).toBe(200);

    await harness.control.expireTokens(true);
    const again = { userId: session.user._id, refreshToken: renewed.body.data.refreshToken };
    expect((await call('POST', '/auth/refresh', undefined, again)).status).toBe(401);
  });

  it('resets a forgotten password with the mailed code', async () => {
    const { email } = harness.service.state.settings.demo.attendant;
    await call('POST', '/auth/forgot-password', undefined, { email });
    const [mail] = await harness.control.outbox(email);
    expect(mail?.kind).toBe('otp');
    const code = mail?.secret ?? '';
    expect(
      (await call('POST', '/auth/verify-otp', undefined, { email, otp: '000000x' })).status,
    ).toBe(400);
    expect((await call('POST', '/auth/verify-otp', undefined, { email, otp: code })).status).toBe(
      200,
    );
    const reset = await call('POST', '/auth/reset-password', undefined, {
      email,
      otp: code,
      password: 'New-pass-99',
    });
    expect(reset.status).toBe(200);
    expect(
      (await call('POST', '/auth/login', undefined, { email, password: 'New-pass-99' })).status,
    ).toBe(200);
  });
});

describe('fault controls', () => {
  it('answers a chosen status for the next matching requests only', async () => {
    const { accessToken } = await signIn();
    await harness.control.fail({ status: 503, count: 2, path: '/sales', method: 'GET' });
    expect((await call('GET', '/branches', accessToken)).status).toBe(200);
    expect((await call('GET', '/sales', accessToken)).status).toBe(503);
    expect((await call('GET', '/sales', accessToken)).body.message).toBe('Injected failure (503)');
    expect((await call('GET', '/sales', accessToken)).status).toBe(200);
  });

  it.each(['reset', 'refuse'] as const)(
    'gives no answer at all while offline (%s)',
    async (mode) => {
      const { accessToken } = await signIn();
      await harness.control.offline(mode);
      await expect(call('GET', '/branches', accessToken)).rejects.toThrow('fetch failed');
      await harness.control.online();
      expect((await call('GET', '/branches', accessToken)).status).toBe(200);
    },
  );

  it('gives a single request no answer', async () => {
    const { accessToken } = await signIn();
    await harness.control.giveNoAnswer({ path: '/sales', method: 'POST' });
    await expect(call('POST', '/sales', accessToken, {})).rejects.toThrow('terminated');
    expect((await call('POST', '/sales', accessToken, {})).status).toBe(400);
  });

  it('logs each request with its headers and body', async () => {
    const { accessToken } = await signIn();
    await harness.control.clearRequests();
    await call('POST', '/debts', accessToken, { type: 'PAYABLE' });
    const [logged] = await harness.control.requests({ path: '/debts' });
    expect(logged).toMatchObject({
      method: 'POST',
      url: '/api/v1/debts',
      body: { type: 'PAYABLE' },
      headers: { authorization: `Bearer ${accessToken}` },
    });
  });
});

describe('cross-origin access', () => {
  async function preflight(origin: string) {
    const response = await fetch(harness.service.apiUrl + '/sales', {
      method: 'OPTIONS',
      headers: {
        origin,
        'access-control-request-method': 'POST',
        'access-control-request-headers': 'authorization,content-type',
      },
    });
    return {
      origin: response.headers.get('access-control-allow-origin'),
      headers: response.headers.get('access-control-allow-headers'),
    };
  }

  it.each(['norvane://localhost', 'http://127.0.0.1:41234'])(
    'lets %s send the bearer token',
    async (origin) => {
      expect(await preflight(origin)).toEqual({ origin, headers: 'Authorization, Content-Type' });
    },
  );

  it('names no other origin', async () => {
    expect((await preflight('https://example.com')).origin).toBeNull();
  });
});
