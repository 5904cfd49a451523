import { describe, expect, it } from 'vitest';

import { serviceHarness } from '../test-harness';

const { call, signIn } = serviceHarness({ now: () => Date.parse('2026-03-10T12:00:00Z') });

describe('the catalog', () => {
  it('keeps what is created, changes only the fields an edit sends, and deletes', async () => {
    const { accessToken } = await signIn();
    const before = (await call('GET', '/catalog', accessToken)).body.data.length;

    const created = await call('POST', '/catalog', accessToken, {
      name: 'Tailoring consult',
      description: '',
      price: 1500,
      type: 'service',
      unit: 'hour',
      currency: 'usd',
    });
    expect(created.status).toBe(201);
    const id = created.body.data._id;
    expect(created.body.data).toMatchObject({ price: 1500, type: 'service', currency: 'USD' });

    const edited = await call('PATCH', `/catalog/${id}`, accessToken, { price: 0 });
    expect(edited.body.data).toMatchObject({ name: 'Tailoring consult', price: 0, unit: 'hour' });
    const listed = (await call('GET', '/catalog', accessToken)).body.data;
    expect(listed).toHaveLength(before + 1);
    expect(listed.find((item: { _id: string }) => item._id === id)).not.toHaveProperty(
      'businessId',
    );

    expect((await call('DELETE', `/catalog/${id}`, accessToken)).status).toBe(200);
    expect((await call('GET', `/catalog/${id}`, accessToken)).status).toBe(404);
  });

  it.each([
    ['no name', { price: 10 }, 'name is required'],
    ['a negative price', { name: 'X', price: -1 }, 'price must not be less than 0'],
    ['an unknown type', { name: 'X', type: 'bundle' }, 'type must be one of: product, service'],
    [
      'a currency that is no code',
      { name: 'X', currency: 'naira' },
      'currency must be a three-letter code',
    ],
  ])('refuses an item with %s', async (_name, body, message) => {
    const { accessToken } = await signIn();
    const refused = await call('POST', '/catalog', accessToken, body);
    expect(refused.status).toBe(400);
    expect(refused.body.message).toContain(message);
  });

  it('lets only staff with the right change it', async () => {
    // The demo attendant holds neither view_catalog nor manage_catalog.
    const { accessToken } = await signIn('attendant');
    expect((await call('GET', '/catalog', accessToken)).status).toBe(403);
    expect((await call('POST', '/catalog', accessToken, { name: 'X' })).status).toBe(403);
  });
});
