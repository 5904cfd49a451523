import { readAmount } from '../../core/money/money';
import { branchRefId } from '../../core/records/branch';
import { isRecord, refId, unwrapData } from '../../core/records/readers';
import type { User } from '../../core/records/user';
import { namedValues, type NamedValue } from '../charts/named-value';

export interface TrendPoint {
  name?: string;
  total?: number;
}

export interface TopSellingItem {
  id?: string;
  name?: string;
  quantitySold?: number;
  revenue?: number;
}

/** The figures of the dashboard as the service computes them; missing numbers read as 0. */
export interface DashboardStats {
  todaySales: number;
  todayProfit: number;
  todayCount: number;
  itemCount: number;
  weeklyTrends: TrendPoint[];
  topSellingItems: TopSellingItem[];
  categoryDistribution: NamedValue[];
}

export const emptyDashboardStats: DashboardStats = {
  todaySales: 0,
  todayProfit: 0,
  todayCount: 0,
  itemCount: 0,
  weeklyTrends: [],
  topSellingItems: [],
  categoryDistribution: [],
};

function records<T>(list: unknown): T[] {
  return Array.isArray(list) ? (list.filter(isRecord) as T[]) : [];
}

/** The answer's body (or its `data`) as figures; a body that is no record gives the zero record. */
export function readDashboardStats(body: unknown): DashboardStats {
  const stats = unwrapData(body);
  if (!isRecord(stats)) return emptyDashboardStats;
  return {
    todaySales: readAmount(stats.todaySales),
    todayProfit: readAmount(stats.todayProfit),
    todayCount: readAmount(stats.todayCount),
    itemCount: readAmount(stats.itemCount),
    weeklyTrends: records<TrendPoint>(stats.weeklyTrends),
    topSellingItems: records<TopSellingItem>(stats.topSellingItems),
    categoryDistribution: namedValues(stats.categoryDistribution),
  };
}

/** The user's own branch, else the business's first; the dashboard asks the service nothing more. */
export function dashboardBranchId(user: User | null | undefined): string | undefined {
  return refId(user?.branchId) ?? branchRefId(user?.business?.branches?.[0]);
}
