// Sales change stock too: each sale, and each deleted sale, leaves an entry in the history of
// every item whose total it changed, beside the entries of the adjustment screen.

import type { Db } from './db';
import type { AdjustmentType } from './records';
import { totalPieces } from './stock';

export interface StockChange {
  businessId: string;
  adjustmentType: AdjustmentType;
  reason: string;
  /** The user who made the change. */
  by: string;
  at: string;
}

/** The items' totals now, to compare with once the change has been made. */
export function stockTotals(db: Db, itemIds: readonly string[]): Map<string, number> {
  const totals = new Map<string, number>();
  for (const id of itemIds) {
    const item = db.items.get(id);
    if (item) totals.set(id, totalPieces(item));
  }
  return totals;
}

/** One history entry per item whose total now differs from its total `before`. */
export function logStockChanges(
  db: Db,
  before: ReadonlyMap<string, number>,
  change: StockChange,
): void {
  for (const [itemId, previousQuantity] of before) {
    const item = db.items.get(itemId);
    const updatedQuantity = item ? totalPieces(item) : previousQuantity;
    if (updatedQuantity === previousQuantity) continue;
    db.adjustments.insert({
      _id: db.ids.next(),
      businessId: change.businessId,
      itemId,
      adjustmentType: change.adjustmentType,
      quantity: Math.abs(updatedQuantity - previousQuantity),
      previousQuantity,
      updatedQuantity,
      reason: change.reason,
      notes: '',
      updatedBy: change.by,
      createdAt: change.at,
    });
  }
}
