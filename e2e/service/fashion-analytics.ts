// A fashion studio's counter sales count in the sales analytics beside the shop's own: the
// fashion menu shows the same screen. Studio sales belong to no branch.

import type { BusinessCalendar } from './dates';
import type { Db } from './db';
import { round2 } from './money';
import { inPeriod, type Period, type SoldItemRow } from './reports';

export function fashionSoldItems(
  db: Db,
  businessId: string,
  calendar: BusinessCalendar,
  period: Period,
): SoldItemRow[] {
  const rows = new Map<string, SoldItemRow>();
  const sales = db.fashionSales.where(
    (sale) => sale.businessId === businessId && inPeriod(calendar, sale.createdAt, period),
  );
  for (const sale of sales) {
    for (const line of sale.items) {
      const row = rows.get(line.inventoryId) ?? {
        _id: line.inventoryId,
        name: line.name,
        category: line.category,
        sellingPrice: db.fashionItems.get(line.inventoryId)?.sellingPrice ?? line.sellingPrice,
        quantitySold: 0,
        sumAmount: 0,
        sumProfit: 0,
      };
      row.quantitySold = round2(row.quantitySold + line.quantity);
      row.sumAmount = round2(row.sumAmount + line.amount);
      row.sumProfit = round2(row.sumProfit + line.profit);
      rows.set(line.inventoryId, row);
    }
  }
  return [...rows.values()];
}
