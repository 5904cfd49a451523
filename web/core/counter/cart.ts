import { largestAmount, typedRefusals } from '../money/typed-number';
import type { InventoryItem, PackageType } from '../records/inventory-item';
import { lineTotal, saleAmounts, type SaleAmounts } from '../records/sale';

import type { SellableUnit } from './sellable-units';

/** One line of the cart: one item in one selling unit. */
export interface CartLine {
  key: string;
  itemId: string;
  name: string;
  packageType: PackageType;
  /** The unit price when the line was made; later price changes do not reach it. */
  sellingPrice: number;
  /** A multiple of 0.25, at least 0.25. */
  quantity: number;
  /** Naira off the line; the counter makes every line with 0. */
  discount: number;
  availableQty: number;
}

export const quantityStep = 0.25;

export function lineKey(itemId: string, packageType: PackageType): string {
  return `${itemId}-${packageType}`;
}

/** A unit button or a scan: one more whole unit on the item's line, or a new line of 1. */
export function addUnit(cart: CartLine[], item: InventoryItem, unit: SellableUnit): CartLine[] {
  const key = lineKey(item._id, unit.packageType);
  if (cart.some((line) => line.key === key)) {
    return cart.map((line) => (line.key === key ? { ...line, quantity: line.quantity + 1 } : line));
  }
  return [
    ...cart,
    {
      key,
      itemId: item._id,
      name: item.name,
      packageType: unit.packageType,
      sellingPrice: unit.price,
      quantity: 1,
      discount: 0,
      availableQty: unit.availableQty,
    },
  ];
}

function toQuarter(quantity: number): number {
  return Math.max(quantityStep, Math.round(quantity * 4) / 4);
}

/** "+" and "−": a quarter up or down, never below a quarter. */
export function stepQuantity(quantity: number, direction: 1 | -1): number {
  return toQuarter(quantity + direction * quantityStep);
}

/** Keeps digits and one dot; a second dot typed is dropped. */
export function filterQuantityText(text: string): string {
  const kept = text.replace(/[^\d.]/g, '');
  const dots = kept.split('.').length - 1;
  if (dots < 2) return kept;
  const last = kept.lastIndexOf('.');
  return kept.slice(0, last) + kept.slice(last + 1);
}

/** The quantity a typed text gives when the field is left: its leading number to a quarter. */
export function committedQuantity(text: string): number {
  const typed = Number.parseFloat(text);
  return Number.isFinite(typed) && typed > 0 ? toQuarter(typed) : quantityStep;
}

/** Past this a line's amount would no longer be exact. */
export const quantityTooLarge = typedRefusals({ kind: 'quarters', noun: 'a quantity' }).tooLarge;

/**
 * Why a typed quantity cannot be taken: only a figure past the largest count. Anything else
 * the commit mends (to a quarter, at least one), as it always has.
 */
export function typedQuantityRefusal(text: string): string | undefined {
  return Number.parseFloat(text) > largestAmount ? quantityTooLarge : undefined;
}

export function quantityLabel(quantity: number): string {
  return Number.isInteger(quantity) ? String(quantity) : quantity.toFixed(2);
}

export function updateLine(
  cart: CartLine[],
  key: string,
  change: (line: CartLine) => Partial<CartLine>,
): CartLine[] {
  return cart.map((line) => (line.key === key ? { ...line, ...change(line) } : line));
}

/** Price × quantity − discount of one line, to the kobo. */
export function lineAmount(line: Pick<CartLine, 'sellingPrice' | 'quantity' | 'discount'>): number {
  return lineTotal(line);
}

/** The counter's subtotal, whole-sale discount and "Total to Pay". */
export type CartTotals = SaleAmounts;

export function cartTotals(
  cart: readonly Pick<CartLine, 'sellingPrice' | 'quantity' | 'discount'>[],
  globalDiscount: unknown,
): CartTotals {
  return saleAmounts(cart, globalDiscount);
}
