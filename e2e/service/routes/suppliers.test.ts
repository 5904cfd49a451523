import { describe, expect, it } from 'vitest';

import { serviceHarness } from '../test-harness';

const { call, signIn } = serviceHarness();

const supplier = {
  name: 'Adekunle Stores',
  category: 'Beverages',
  address: '3 Broad St, Lagos Island',
  contactPerson: 'Adekunle Bello',
  phone: '08030001122',
  email: 'Orders@Adekunle.example.ng',
};

describe('suppliers', () => {
  it('keeps what is stored: create, find, change and delete', async () => {
    const { accessToken } = await signIn();
    const created = await call('POST', '/suppliers', accessToken, supplier);
    expect(created.status).toBe(201);
    expect(created.body).toMatchObject({ ...supplier, email: 'orders@adekunle.example.ng' });
    const id = created.body._id;

    const found = await call('GET', '/suppliers?page=1&limit=20&search=adekunle', accessToken);
    expect(found.body.data.map((s: { _id: string }) => s._id)).toEqual([id]);
    expect(found.body.meta).toEqual({ page: 1, limit: 20, total: 1, lastPage: 1 });

    const changed = await call('PATCH', `/suppliers/${id}`, accessToken, {
      ...supplier,
      phone: '',
    });
    expect(changed.body).toMatchObject({ name: 'Adekunle Stores', phone: '' });
    expect((await call('GET', `/suppliers/${id}`, accessToken)).body.phone).toBe('');

    expect((await call('DELETE', `/suppliers/${id}`, accessToken)).status).toBe(200);
    expect((await call('GET', `/suppliers/${id}`, accessToken)).status).toBe(404);
  });

  it('pages the demo suppliers in name order', async () => {
    const { accessToken } = await signIn();
    const first = await call('GET', '/suppliers?page=1&limit=2', accessToken);
    const second = await call('GET', '/suppliers?page=2&limit=2', accessToken);
    expect(first.body.meta).toEqual({ page: 1, limit: 2, total: 5, lastPage: 3 });
    const names = [...first.body.data, ...second.body.data].map((s: { name: string }) => s.name);
    expect(names).toEqual([...names].sort((a, b) => a.localeCompare(b)));
  });

  it.each([
    ['without a name', { ...supplier, name: '  ' }, 400],
    ['with a bad e-mail address', { ...supplier, email: 'not-an-address' }, 400],
    ['under a name another supplier has', { ...supplier, name: 'ikeja beverage depot' }, 409],
  ])('refuses a supplier %s', async (_name, body, status) => {
    const { accessToken } = await signIn();
    expect((await call('POST', '/suppliers', accessToken, body)).status).toBe(status);
  });

  it('refuses renaming a supplier to the name of another', async () => {
    const { accessToken } = await signIn();
    const created = await call('POST', '/suppliers', accessToken, supplier);
    const renamed = await call('PATCH', `/suppliers/${created.body._id}`, accessToken, {
      name: 'Oyingbo Grains Market',
    });
    expect(renamed.status).toBe(409);
  });

  it('lets staff who may only view suppliers read them but not change them', async () => {
    const { accessToken } = await signIn('manager');
    expect((await call('GET', '/suppliers', accessToken)).body.data.length).toBeGreaterThan(0);
    expect((await call('POST', '/suppliers', accessToken, supplier)).status).toBe(403);
  });

  it("finds a supplier's payables by name, with those of every name containing it", async () => {
    const owner = await signIn();
    for (const [partyName, amount] of [
      ['Ade', 1000],
      ['Adekunle Stores', 5000],
    ] as const) {
      await call('POST', '/debts', owner.accessToken, {
        type: 'PAYABLE',
        partyName,
        amount,
        dateIncurred: '2026-03-01',
        dueDate: '2026-03-31',
      });
    }
    const answer = await call('GET', '/debts?type=PAYABLE&search=Ade&limit=100', owner.accessToken);
    expect(answer.body.data.map((d: { partyName: string }) => d.partyName).sort()).toEqual([
      'Ade',
      'Adekunle Stores',
    ]);
  });
});
