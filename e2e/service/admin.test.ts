import { describe, expect, it } from 'vitest';

import { serviceHarness } from './test-harness';

// Branch staff lists, and the audit log the service keeps of the changes it is asked for.

let now = Date.parse('2026-03-10T12:00:00Z');

const harness = serviceHarness({ now: () => now });
const { call, signIn } = harness;

interface Entry {
  userId: { name: string; email: string } | null;
  action: string;
  module: string;
  branch: { branchName: string };
  ipAddress: string;
  createdAt: string;
}

async function entryCount(token: string): Promise<number> {
  return (await call('GET', '/audit-logs?limit=1', token)).body.meta.total as number;
}

/** The entries made since the log held `before` of them, newest first. */
async function newEntries(token: string, before: number): Promise<Entry[]> {
  const added = (await entryCount(token)) - before;
  const answer = await call('GET', `/audit-logs?limit=${Math.max(1, added)}`, token);
  expect(answer.status).toBe(200);
  return (answer.body.data as Entry[]).slice(0, added);
}

const newBranch = {
  branchName: 'Lekki Branch',
  location: 'Lekki, Lagos',
  address: '',
  email: '',
  phone: '',
};

describe('the audit log', () => {
  it('records each carried-out change with who made it, where and from which address', async () => {
    const { accessToken, user } = await signIn();
    const before = await entryCount(accessToken);

    const branch = await call('POST', '/branches', accessToken, newBranch);
    expect(branch.status).toBe(201);
    const member = await call('POST', '/users', accessToken, {
      name: 'Bola Ade',
      email: 'bola@adebayo-stores.ng',
      phone: '08030000001',
      password: '',
      role: 'SHOP_ATTENDANT',
      branchId: branch.body._id,
    });
    expect(member.status).toBe(201);
    now += 60_000;
    const memberPath = `/users/${member.body._id}`;
    await call('PATCH', `${memberPath}/reset-password`, accessToken, {
      newPassword: 'Fresh-Pass-1',
    });
    await call('PATCH', `${memberPath}/disable`, accessToken);
    // Reads, refusals and canned fault answers change nothing and leave no entry.
    await call('GET', '/users', accessToken);
    expect((await call('PATCH', `${memberPath}/reset-password`, accessToken, {})).status).toBe(400);
    await harness.control.fail({ status: 200, method: 'DELETE', path: '/users/*' });
    await call('DELETE', memberPath, accessToken);
    // The member's name stays on the entries after the account is gone.
    expect((await call('DELETE', memberPath, accessToken)).status).toBe(200);

    const entries = await newEntries(accessToken, before);
    expect(entries.map((entry) => [entry.action, entry.module, entry.branch.branchName])).toEqual([
      ['Removed staff member Bola Ade', 'staff', 'Lekki Branch'],
      ['Disabled access of staff member Bola Ade', 'staff', 'Lekki Branch'],
      ['Reset the password of staff member Bola Ade', 'staff', 'Lekki Branch'],
      ['Added staff member Bola Ade', 'staff', 'Lekki Branch'],
      ['Created branch Lekki Branch', 'branches', 'Lekki Branch'],
    ]);
    const owner = (
      await harness.control.data<{ _id: string; name: string; email: string }>('users')
    ).find((row) => row._id === user._id);
    expect(entries[0]).toMatchObject({
      userId: { name: owner?.name, email: owner?.email },
      ipAddress: '127.0.0.1',
      createdAt: new Date(now).toISOString(),
    });
    expect(entries[4]?.createdAt).toBe(new Date(now - 60_000).toISOString());
  });

  it('names a deleted branch, and "N/A" for a change that concerns no branch', async () => {
    const { accessToken } = await signIn();
    const before = await entryCount(accessToken);
    const branch = await call('POST', '/branches', accessToken, newBranch);
    await call('DELETE', `/branches/${branch.body._id}`, accessToken);
    await call('PATCH', '/business/update-profile', accessToken, { website: 'https://shop.ng' });

    const entries = await newEntries(accessToken, before);
    expect(entries.map((entry) => [entry.action, entry.branch.branchName])).toEqual([
      ['Updated the business branding', 'N/A'],
      ['Deleted branch Lekki Branch', 'Lekki Branch'],
      ['Created branch Lekki Branch', 'Lekki Branch'],
    ]);
  });

  it('finds entries by any part of their action, in any case, page by page', async () => {
    const { accessToken } = await signIn();
    const all = (await call('GET', '/audit-logs?action=SALE&limit=5&page=2', accessToken)).body;
    expect(all.data).toHaveLength(5);
    expect(all.meta).toMatchObject({ page: 2, limit: 5 });
    expect(all.meta.total).toBeGreaterThan(10);
    expect(all.data.every((entry: Entry) => /sale/i.test(entry.action))).toBe(true);

    const none = (await call('GET', '/audit-logs?action=no-such-change', accessToken)).body;
    expect(none).toEqual({ data: [], meta: { page: 1, limit: 20, total: 0, lastPage: 1 } });
  });

  it('holds the demo shop’s week, newest first, each entry by a member of the shop', async () => {
    const { accessToken } = await signIn();
    const entries = (await call('GET', '/audit-logs?limit=200', accessToken)).body.data as Entry[];
    const times = entries.map((entry) => entry.createdAt);
    expect(times).toEqual([...times].sort().reverse());
    expect(entries.at(-1)?.action).toMatch(/^Created branch /);
    expect(entries.some((entry) => entry.action.startsWith('Recorded sale '))).toBe(true);
    expect(entries.every((entry) => entry.userId?.name && entry.ipAddress)).toBe(true);
  });

  it('is open to the owner only', async () => {
    const { accessToken } = await signIn('manager');
    const answer = await call('GET', '/audit-logs', accessToken);
    expect(answer.status).toBe(403);
  });
});

describe('the staff of a branch', () => {
  it('lists its own members and those of every branch, never another branch’s', async () => {
    const { accessToken } = await signIn();
    const branches = (await call('GET', '/branches', accessToken)).body as {
      _id: string;
      branchName: string;
    }[];
    const yaba = branches.find((branch) => branch.branchName === 'Yaba Branch');
    const staff = (await call('GET', `/users?branchId=${yaba?._id}`, accessToken)).body as {
      name: string;
      role: string;
    }[];
    // The owner works in every branch; the manager is at Ikeja.
    expect(staff.map((member) => member.role).sort()).toEqual(['BUSINESS_OWNER', 'SHOP_ATTENDANT']);
  });
});
