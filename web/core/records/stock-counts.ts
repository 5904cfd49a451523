import { readAmount } from '../money/money';

import type { InventoryItem, InventoryItemInput } from './inventory-item';

/** The fields that hold an item's stock, one per counted unit. */
export const unitCountFields = [
  'quantityInCarton',
  'quantityInRoll',
  'quantityInPack',
  'quantityInPiece',
] as const;

export type UnitCountField = (typeof unitCountFields)[number];

type Counts = Pick<
  InventoryItem,
  UnitCountField | 'itemsPerCarton' | 'itemsPerRoll' | 'itemsPerPack' | 'totalQuantity'
>;

const boxedUnits = [
  { count: 'quantityInCarton', pieces: 'itemsPerCarton' },
  { count: 'quantityInRoll', pieces: 'itemsPerRoll' },
  { count: 'quantityInPack', pieces: 'itemsPerPack' },
] as const;

function piecesPer(value: unknown): number {
  const count = readAmount(value);
  return count > 0 ? count : 1;
}

/** The stock in pieces: loose pieces plus every carton, roll and pack. */
export function itemTotalPieces(counts: Counts): number {
  return boxedUnits.reduce(
    (total, unit) => total + readAmount(counts[unit.count]) * piecesPer(counts[unit.pieces]),
    readAmount(counts.quantityInPiece),
  );
}

/**
 * The body of an item edit as it must reach the service: the unit counts the edit changed as
 * sent, every other count as `current` holds it, and the total they make. An edit made from a
 * list that was loaded before a sale would otherwise put the sold stock back.
 */
export function withCurrentCounts(
  payload: InventoryItemInput,
  current: Partial<InventoryItem>,
): InventoryItemInput {
  const merged: InventoryItemInput = { ...payload };
  for (const field of unitCountFields) {
    if (merged[field] === undefined) merged[field] = readAmount(current[field]);
  }
  merged.totalQuantity = itemTotalPieces({ ...current, ...merged });
  return merged;
}

/**
 * How an item's counts read once a waiting adjustment brings its stock to `newTotal`, for the
 * list and the edit form until the service says: added pieces are loose; pieces taken come from
 * the loose ones first, then from opened units, the smallest first.
 */
export function countsAtTotal(
  item: Counts,
  newTotal: number,
): Pick<InventoryItem, UnitCountField | 'totalQuantity'> {
  const next: Record<UnitCountField, number> = {
    quantityInCarton: readAmount(item.quantityInCarton),
    quantityInRoll: readAmount(item.quantityInRoll),
    quantityInPack: readAmount(item.quantityInPack),
    quantityInPiece: readAmount(item.quantityInPiece),
  };
  let change = newTotal - itemTotalPieces({ ...item, ...next });
  if (change >= 0) {
    next.quantityInPiece += change;
    return { ...next, totalQuantity: newTotal };
  }
  const openingOrder = [...boxedUnits].sort(
    (a, b) => piecesPer(item[a.pieces]) - piecesPer(item[b.pieces]),
  );
  while (change < 0) {
    const taken = Math.min(-change, next.quantityInPiece);
    next.quantityInPiece -= taken;
    change += taken;
    if (change >= 0) break;
    const opened = openingOrder.find((unit) => next[unit.count] >= 1);
    if (!opened) break;
    next[opened.count] -= 1;
    next.quantityInPiece += piecesPer(item[opened.pieces]);
  }
  return { ...next, totalQuantity: newTotal };
}

/** The figures of an item's stock that an edit is made over. */
export type StockCounts = Record<UnitCountField | 'totalQuantity', number>;

export function stockCountsOf(item: Partial<Counts>): StockCounts {
  return {
    quantityInCarton: readAmount(item.quantityInCarton),
    quantityInRoll: readAmount(item.quantityInRoll),
    quantityInPack: readAmount(item.quantityInPack),
    quantityInPiece: readAmount(item.quantityInPiece),
    totalQuantity: readAmount(item.totalQuantity),
  };
}

/** Stock moves in quarters of a piece at least: closer figures are the same figure. */
const sameCountMargin = 1e-6;

/**
 * Whether an item's stock changed between the reading an edit was made over and the current one:
 * a sale, an adjustment or another till's edit moves a unit count or the total. Prices, names and
 * the pieces in a unit are the edit's own and hold nothing back.
 */
export function stockChanged(opened: Partial<Counts>, current: Partial<Counts>): boolean {
  const before = stockCountsOf(opened);
  const now = stockCountsOf(current);
  return ([...unitCountFields, 'totalQuantity'] as const).some(
    (field) => Math.abs(before[field] - now[field]) > sameCountMargin,
  );
}

const unitNames: Record<UnitCountField, [string, string]> = {
  quantityInCarton: ['carton', 'cartons'],
  quantityInRoll: ['roll', 'rolls'],
  quantityInPack: ['pack', 'packs'],
  quantityInPiece: ['piece', 'pieces'],
};

/** Stock counts in words: "5 cartons and 47 pieces"; "no stock" when every count is 0. */
export function stockCountsText(item: Partial<Counts>): string {
  const counts = stockCountsOf(item);
  const parts = unitCountFields
    .filter((field) => counts[field] !== 0)
    .map((field) => {
      const [one, many] = unitNames[field];
      return `${counts[field].toLocaleString()} ${counts[field] === 1 ? one : many}`;
    });
  if (parts.length === 0) {
    return counts.totalQuantity === 0
      ? 'no stock'
      : `${counts.totalQuantity.toLocaleString()} pieces`;
  }
  return parts.length === 1 ? parts[0]! : `${parts.slice(0, -1).join(', ')} and ${parts.at(-1)!}`;
}
