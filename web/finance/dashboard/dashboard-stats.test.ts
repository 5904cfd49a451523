import type { User } from '../../core/records/user';
import { buildDashboardStats } from '../../test/msw/builders';

import { dashboardBranchId, emptyDashboardStats, readDashboardStats } from './dashboard-stats';

describe('readDashboardStats', () => {
  const stats = buildDashboardStats();

  it.each([
    ['a bare body', stats, stats],
    ['a body inside data', { data: stats }, stats],
    ['a text', 'Service unavailable', emptyDashboardStats],
    ['a list', [stats], emptyDashboardStats],
    ['nothing', null, emptyDashboardStats],
  ])('reads %s', (_name, body, expected) => {
    expect(readDashboardStats(body)).toEqual(expected);
  });

  it('counts missing numbers as 0 and missing lists as empty', () => {
    expect(readDashboardStats({ todaySales: 500, weeklyTrends: 'none' })).toEqual({
      ...emptyDashboardStats,
      todaySales: 500,
    });
  });
});

describe('dashboardBranchId', () => {
  it.each<[string, Partial<User> | null, string | undefined]>([
    ["the user's own branch", { branchId: 'b1', business: { branches: [{ id: 'b2' }] } }, 'b1'],
    ["the user's branch sent filled in", { branchId: { _id: 'b1' } }, 'b1'],
    [
      "the business's first branch by id",
      { business: { branches: [{ id: 'b2' }, { id: 'b3' }] } },
      'b2',
    ],
    ["the business's first branch by _id", { business: { branches: [{ _id: 'b4' }] } }, 'b4'],
    ['no branch anywhere', { business: { branches: [] } }, undefined],
    ['nobody signed in', null, undefined],
  ])('takes %s', (_name, user, expected) => {
    expect(dashboardBranchId(user as User | null)).toBe(expected);
  });
});
