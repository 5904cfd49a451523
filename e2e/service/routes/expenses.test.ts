import { describe, expect, it } from 'vitest';

import { serviceHarness } from '../test-harness';

const { call, signIn } = serviceHarness();

async function firstBranchId(token: string): Promise<string> {
  const answer = await call('GET', '/branches', token);
  const branches = Array.isArray(answer.body) ? answer.body : answer.body.data;
  return branches[0]._id;
}

describe('expenses', () => {
  it('stores an expense and lists it back by category and search, branch and author filled in', async () => {
    const { accessToken, user } = await signIn();
    const branchId = await firstBranchId(accessToken);
    const body = {
      title: 'Gate padlock',
      amount: 4500.5,
      category: 'maintenance',
      description: 'back store',
      date: '2026-03-09',
      branchId,
    };
    const created = await call('POST', '/expenses', accessToken, body);
    expect(created.status).toBe(201);

    const listed = await call('GET', '/expenses?category=maintenance&search=PADLOCK', accessToken);
    expect(listed.body.data).toEqual([
      expect.objectContaining({
        ...body,
        _id: created.body._id,
        branchId: expect.objectContaining({ _id: branchId, branchName: expect.any(String) }),
        createdBy: expect.objectContaining({ _id: user._id, name: expect.any(String) }),
      }),
    ]);
    expect(
      (await call('GET', '/expenses?category=utility&search=padlock', accessToken)).body.data,
    ).toEqual([]);

    await call('PATCH', `/expenses/${created.body._id}`, accessToken, { ...body, amount: 5000 });
    expect((await call('GET', `/expenses/${created.body._id}`, accessToken)).body.amount).toBe(
      5000,
    );
    expect((await call('DELETE', `/expenses/${created.body._id}`, accessToken)).status).toBe(200);
    expect((await call('GET', `/expenses/${created.body._id}`, accessToken)).status).toBe(404);
  });

  it.each([0, -100])('refuses an expense of %s', async (amount) => {
    const { accessToken } = await signIn();
    const expense = await call('POST', '/expenses', accessToken, {
      title: 'Fuel',
      amount,
      category: 'operations',
      date: '2026-03-09',
      branchId: await firstBranchId(accessToken),
    });
    expect(expense.status).toBe(400);
    expect(expense.body.message).toEqual(['amount must be greater than 0']);
  });
});
