import { readAmount } from '../../core/money/money';
import type { AdjustmentType } from '../../core/records/inventory-item';
import { badgeOf, type BadgeLook, type BadgeTone } from '../../shell/format/status-badge';

export const lowStockThreshold = 20;

export type StockStatus = 'In Stock' | 'Low Stock' | 'Out of Stock';

/** An item's stock level by its total in pieces; a missing total counts as none. */
export function stockStatus(total: unknown): StockStatus {
  const pieces = readAmount(total);
  if (pieces <= 0) return 'Out of Stock';
  return pieces < lowStockThreshold ? 'Low Stock' : 'In Stock';
}

const stockTones: Record<StockStatus, BadgeTone> = {
  'In Stock': 'success',
  'Low Stock': 'warning',
  'Out of Stock': 'danger',
};

/** The badge of a stock status, every one of which has its own tone. */
export const stockStatusBadge: (status: StockStatus) => BadgeLook = badgeOf(stockTones, 'info');

/** Reasons offered as one click each; any other text may be typed. */
export const adjustmentReasons = [
  'Physical count correction',
  'Damaged/Expired goods',
  'New stock received',
  'Returned goods',
  'Theft/Loss',
] as const;

/** The total an adjustment leaves: stock never goes below 0, a reset sets the count outright. */
export function adjustedTotal(type: AdjustmentType, total: unknown, quantity: unknown): number {
  const current = readAmount(total);
  const q = readAmount(quantity);
  if (type === 'increase') return current + q;
  if (type === 'decrease') return Math.max(0, current - q);
  return q;
}
