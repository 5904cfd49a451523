// Figures the service computes for the dashboard, analytics screens, expiry tracking and alerts.

import { addDays, daysBetween, type BusinessCalendar } from './dates';
import type { Db } from './db';
import { round2 } from './money';
import type { InventoryRecord, SaleRecord } from './records';
import { lineAmount } from './sales';
import { piecesPerUnit, totalPieces } from './stock';

export const lowStockThreshold = 20;

export interface Period {
  startDate?: string;
  endDate?: string;
}

/** Whether a moment falls on a business day of the period (its ends included). */
export function inPeriod(calendar: BusinessCalendar, createdAt: string, period: Period): boolean {
  return dayInPeriod(calendar.dayOf(createdAt), period);
}

export function dayInPeriod(day: string, period: Period): boolean {
  if (period.startDate && day < period.startDate) return false;
  if (period.endDate && day > period.endDate) return false;
  return true;
}

export function saleCost(sale: SaleRecord): number {
  return round2(sale.items.reduce((sum, line) => sum + line.pieces * line.buyingPricePerPiece, 0));
}

export function saleProfit(sale: SaleRecord): number {
  return round2(sale.totalAmount - saleCost(sale));
}

function salesOf(db: Db, businessId: string, branchId?: string): SaleRecord[] {
  return db.sales.where(
    (sale) => sale.businessId === businessId && (!branchId || sale.branchId === branchId),
  );
}

/** The sales of one business day. */
function salesOfDay(calendar: BusinessCalendar, sales: SaleRecord[], day: string): SaleRecord[] {
  return sales.filter((sale) => calendar.dayOf(sale.createdAt) === day);
}

export function todayFigures(
  db: Db,
  businessId: string,
  branchId: string | undefined,
  calendar: BusinessCalendar,
  now: number,
) {
  const sales = salesOfDay(calendar, salesOf(db, businessId, branchId), calendar.dayOf(now));
  return {
    todayRevenue: round2(sales.reduce((sum, sale) => sum + sale.totalAmount, 0)),
    todayTransactions: sales.length,
  };
}

const weekdayNames = ['Sun', 'Mon', 'Tue', 'Wed', 'Thu', 'Fri', 'Sat'];

function lastSevenDays(today: string): string[] {
  return Array.from({ length: 7 }, (_, index) => addDays(today, index - 6));
}

/** Each line of a sale with what it brought in: its amount less its part of the sale's discount. */
function netLines(sale: SaleRecord) {
  // The whole-sale discount is shared out over the lines by their amounts.
  const gross = sale.items.reduce((sum, line) => sum + lineAmount(line), 0);
  const share = gross > 0 ? sale.totalAmount / gross : 0;
  return sale.items.map((line) => ({ line, amount: lineAmount(line) * share }));
}

/** The best sellers by revenue: pieces sold (whatever unit they went in) and what they fetched. */
function topItems(sales: SaleRecord[], limit: number) {
  const byItem = new Map<
    string,
    { id: string; name: string; quantitySold: number; revenue: number }
  >();
  for (const sale of sales) {
    for (const { line, amount } of netLines(sale)) {
      const entry = byItem.get(line.itemId) ?? {
        id: line.itemId,
        name: line.name,
        quantitySold: 0,
        revenue: 0,
      };
      entry.quantitySold = round2(entry.quantitySold + line.pieces);
      entry.revenue = round2(entry.revenue + amount);
      byItem.set(line.itemId, entry);
    }
  }
  return [...byItem.values()].sort((a, b) => b.revenue - a.revenue).slice(0, limit);
}

export function dashboardStats(
  db: Db,
  businessId: string,
  branchId: string | undefined,
  calendar: BusinessCalendar,
  now: number,
) {
  const sales = salesOf(db, businessId, branchId);
  const today = calendar.dayOf(now);
  const todays = salesOfDay(calendar, sales, today);
  const days = lastSevenDays(today);
  const weekSales = sales.filter((sale) => calendar.dayOf(sale.createdAt) >= (days[0] ?? today));
  const items = db.items.where(
    (item) => item.businessId === businessId && (!branchId || item.branchId === branchId),
  );
  const perCategory = new Map<string, number>();
  for (const item of items) {
    const name = (item.category && db.categories.get(item.category)?.name) || 'Uncategorized';
    perCategory.set(name, (perCategory.get(name) ?? 0) + 1);
  }
  return {
    todaySales: round2(todays.reduce((sum, sale) => sum + sale.totalAmount, 0)),
    todayProfit: round2(todays.reduce((sum, sale) => sum + saleProfit(sale), 0)),
    todayCount: todays.length,
    itemCount: items.length,
    weeklyTrends: days.map((day) => ({
      name: weekdayNames[new Date(`${day}T00:00:00Z`).getUTCDay()] ?? day,
      total: round2(
        salesOfDay(calendar, weekSales, day).reduce((sum, sale) => sum + sale.totalAmount, 0),
      ),
    })),
    topSellingItems: topItems(weekSales, 5),
    categoryDistribution: [...perCategory].map(([name, value]) => ({ name, value })),
  };
}

export function branchMetrics(
  db: Db,
  businessId: string,
  branchId: string,
  calendar: BusinessCalendar,
  now: number,
) {
  const sales = salesOf(db, businessId, branchId);
  const days = lastSevenDays(calendar.dayOf(now));
  return {
    summary: {
      totalRevenue: round2(sales.reduce((sum, sale) => sum + sale.totalAmount, 0)),
      totalProfit: round2(sales.reduce((sum, sale) => sum + saleProfit(sale), 0)),
      totalSales: sales.length,
      staffCount: db.users.where((u) => u.businessId === businessId && u.branchId === branchId)
        .length,
    },
    weeklySales: days.map((day) => {
      const ofDay = salesOfDay(calendar, sales, day);
      return {
        _id: day,
        count: ofDay.length,
        revenue: round2(ofDay.reduce((sum, sale) => sum + sale.totalAmount, 0)),
      };
    }),
    topItems: topItems(sales, 5).map((item) => ({
      _id: item.name,
      totalQty: item.quantitySold,
      totalRevenue: item.revenue,
    })),
    recentSales: [...sales].sort((a, b) => b.createdAt.localeCompare(a.createdAt)).slice(0, 10),
  };
}

function categoryName(db: Db, item: Pick<InventoryRecord, 'category'>): string {
  return (item.category && db.categories.get(item.category)?.name) || '';
}

/** Per item sold in the period: pieces sold, what they fetched and what they cost. */
/** Per item sold in the period: pieces sold, what they fetched and what they cost. */
export function salesAnalytics(
  db: Db,
  businessId: string,
  branchId: string | undefined,
  calendar: BusinessCalendar,
  period: Period,
) {
  const rows = new Map<string, SoldItemRow>();
  for (const sale of salesOf(db, businessId, branchId).filter((s) =>
    inPeriod(calendar, s.createdAt, period),
  )) {
    for (const { line, amount } of netLines(sale)) {
      const item = db.items.get(line.itemId);
      const row = rows.get(line.itemId) ?? {
        _id: line.itemId,
        name: line.name,
        category: item ? categoryName(db, item) : line.category,
        sellingPrice: item?.sellingPricePerPiece ?? line.sellingPrice,
        quantitySold: 0,
        sumAmount: 0,
        sumProfit: 0,
      };
      row.quantitySold = round2(row.quantitySold + line.pieces);
      row.sumAmount = round2(row.sumAmount + amount);
      row.sumProfit = round2(row.sumProfit + amount - line.pieces * line.buyingPricePerPiece);
      rows.set(line.itemId, row);
    }
  }
  return soldItemsAnswer([...rows.values()]);
}

export interface SoldItemRow {
  _id: string;
  name: string;
  category: string;
  sellingPrice: number;
  quantitySold: number;
  sumAmount: number;
  sumProfit: number;
}

/** The sales analytics answer of its rows: best-selling first, with the totals. */
export function soldItemsAnswer(rows: SoldItemRow[]) {
  const items = [...rows].sort((a, b) => b.sumAmount - a.sumAmount);
  return {
    items,
    summary: {
      itemsCount: items.length,
      totalQuantitySold: round2(items.reduce((sum, row) => sum + row.quantitySold, 0)),
      totalSalesAmount: round2(items.reduce((sum, row) => sum + row.sumAmount, 0)),
      totalProfit: round2(items.reduce((sum, row) => sum + row.sumProfit, 0)),
    },
  };
}

/** What the stock on hand cost: each unit at its own buying price, loose pieces per piece. */
export function stockValue(item: InventoryRecord): number {
  const boxed = (['carton', 'roll', 'pack'] as const).reduce((sum, unit) => {
    const count = {
      carton: item.quantityInCarton,
      roll: item.quantityInRoll,
      pack: item.quantityInPack,
    }[unit];
    const price = {
      carton: item.buyingPricePerCarton,
      roll: item.buyingPricePerRoll,
      pack: item.buyingPricePerPack,
    }[unit];
    const perPiece = item.buyingPricePerPiece * piecesPerUnit(item, unit);
    return sum + count * (price > 0 ? price : perPiece);
  }, 0);
  return round2(boxed + item.quantityInPiece * item.buyingPricePerPiece);
}

export function stockAnalytics(db: Db, businessId: string, branchId: string | undefined) {
  const items = db.items
    .where(
      (i) =>
        i.businessId === businessId && (!branchId || i.branchId === branchId) && totalPieces(i) > 0,
    )
    .sort((a, b) => a.name.localeCompare(b.name))
    .map((item) => ({
      _id: item._id,
      name: item.name,
      category: categoryName(db, item),
      quantity: totalPieces(item),
      buyingPrice: item.buyingPricePerPiece,
      sumBuyingPrice: stockValue(item),
    }));
  return {
    items,
    summary: {
      itemsCount: items.length,
      totalQuantity: round2(items.reduce((sum, row) => sum + row.quantity, 0)),
      totalBuyingValue: round2(items.reduce((sum, row) => sum + row.sumBuyingPrice, 0)),
    },
  };
}

export const expiryRanges = ['expired', '1w', '2w', '1m', '2m', '3m'] as const;
export type ExpiryRange = (typeof expiryRanges)[number];
const rangeDays: Record<Exclude<ExpiryRange, 'expired'>, number> = {
  '1w': 7,
  '2w': 14,
  '1m': 30,
  '2m': 60,
  '3m': 90,
};

/** Whole business days from `today` to the item's expiry date. */
export function daysRemaining(item: InventoryRecord, today: string): number | null {
  return item.expiryDate ? daysBetween(today, item.expiryDate) : null;
}

/** Windows are cumulative: an item expiring in 5 days is also within 2 weeks and 3 months. */
export function inExpiryRange(days: number | null, range: ExpiryRange): boolean {
  if (days === null) return false;
  if (range === 'expired') return days < 0;
  return days >= 0 && days <= rangeDays[range];
}

export function expirySummary(items: InventoryRecord[], today: string) {
  const days = items
    .map((item) => daysRemaining(item, today))
    .filter((d): d is number => d !== null);
  const count = (range: ExpiryRange) => days.filter((d) => inExpiryRange(d, range)).length;
  return {
    totalMonitored: days.length,
    expiringIn3Months: count('3m'),
    expiringIn2Months: count('2m'),
    expiringIn1Month: count('1m'),
    expiringIn2Weeks: count('2w'),
    expiringIn1Week: count('1w'),
    expired: count('expired'),
  };
}

/** Alerts follow the stock: low or empty shelves and goods near or past their expiry date. */
export function alertsFor(db: Db, businessId: string, calendar: BusinessCalendar, now: number) {
  const alerts: Record<string, unknown>[] = [];
  const today = calendar.dayOf(now);
  // Raised when the business day began.
  const at = new Date(calendar.startOf(today)).toISOString();
  for (const item of db.items.where((i) => i.businessId === businessId)) {
    const total = totalPieces(item);
    const base = { itemId: item._id, branchId: item.branchId, isRead: false, createdAt: at };
    if (total <= 0) {
      alerts.push({
        ...base,
        _id: `out-of-stock-${item._id}`,
        type: 'OUT_OF_STOCK',
        severity: 'high',
        title: 'Out of stock',
        message: `${item.name} is out of stock.`,
      });
    } else if (total < lowStockThreshold) {
      alerts.push({
        ...base,
        _id: `low-stock-${item._id}`,
        type: 'LOW_STOCK',
        severity: 'medium',
        title: 'Low stock',
        message: `${item.name} is running low: ${total} pieces left.`,
      });
    }
    const days = daysRemaining(item, today);
    if (days !== null && days < 0) {
      alerts.push({
        ...base,
        _id: `expired-${item._id}`,
        type: 'EXPIRED',
        severity: 'high',
        title: 'Expired stock',
        message: `${item.name} expired ${-days} day(s) ago.`,
      });
    } else if (days !== null && days <= 30) {
      alerts.push({
        ...base,
        _id: `expiring-${item._id}`,
        type: 'EXPIRING_SOON',
        severity: days <= 7 ? 'high' : 'low',
        title: 'Expiring soon',
        message: `${item.name} expires in ${days} day(s).`,
      });
    }
  }
  return alerts;
}
