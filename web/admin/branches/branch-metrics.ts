import { readList } from '../../core/records/list-response';
import { firstNumber, isRecord, unwrapData } from '../../core/records/readers';
import type { Sale } from '../../core/records/sale';

export interface BranchMetrics {
  summary: { totalRevenue: number; totalProfit: number; totalSales: number; staffCount: number };
  weeklySales: { _id: string; count: number; revenue: number }[];
  topItems: { _id: string; totalQty: number; totalRevenue: number }[];
  recentSales: Sale[];
}

const count = (value: unknown) => firstNumber(value) ?? 0;
const label = (value: unknown) =>
  typeof value === 'string' || typeof value === 'number' ? String(value) : '';
const entries = (value: unknown) => readList<unknown>(value).filter(isRecord);

/**
 * A branch's figures from the metrics answer (its `data`, or the body): missing numbers read as
 * 0 and missing lists as empty; null when the answer holds no record at all.
 */
export function readBranchMetrics(body: unknown): BranchMetrics | null {
  const metrics = unwrapData(body);
  if (!isRecord(metrics)) return null;
  const summary = isRecord(metrics.summary) ? metrics.summary : {};
  return {
    summary: {
      totalRevenue: count(summary.totalRevenue),
      totalProfit: count(summary.totalProfit),
      totalSales: count(summary.totalSales),
      staffCount: count(summary.staffCount),
    },
    weeklySales: entries(metrics.weeklySales).map((day) => ({
      _id: label(day._id),
      count: count(day.count),
      revenue: count(day.revenue),
    })),
    topItems: entries(metrics.topItems).map((item) => ({
      _id: label(item._id),
      totalQty: count(item.totalQty),
      totalRevenue: count(item.totalRevenue),
    })),
    recentSales: entries(metrics.recentSales) as unknown as Sale[],
  };
}
