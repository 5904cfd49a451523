// Stock is counted in pieces: loose pieces plus whole cartons, rolls and packs, each holding a
// number of pieces. A sale or adjustment changes the unit counts so that the total in pieces
// always equals the sum of its parts.

import type { PackageType, UnitCounts } from './records';

type BoxedUnit = Exclude<PackageType, 'piece'>;

const boxedUnits: readonly BoxedUnit[] = ['carton', 'roll', 'pack'];

const countField = {
  carton: 'quantityInCarton',
  roll: 'quantityInRoll',
  pack: 'quantityInPack',
  piece: 'quantityInPiece',
} as const satisfies Record<PackageType, keyof UnitCounts>;

const perUnitField = {
  carton: 'itemsPerCarton',
  roll: 'itemsPerRoll',
  pack: 'itemsPerPack',
} as const satisfies Record<BoxedUnit, keyof UnitCounts>;

// Quarter units of odd-sized cartons give fractions of a piece; keep them from drifting.
const round4 = (value: number): number => Math.round(value * 10_000) / 10_000;
const epsilon = 1e-9;

export class InsufficientStock extends Error {
  constructor(
    readonly available: number,
    readonly needed: number,
  ) {
    super(`only ${available} pieces in stock, ${needed} needed`);
  }
}

export function piecesPerUnit(counts: UnitCounts, unit: PackageType): number {
  if (unit === 'piece') return 1;
  const per = counts[perUnitField[unit]];
  return Number.isFinite(per) && per > 0 ? per : 1;
}

export function totalPieces(counts: UnitCounts): number {
  return round4(
    boxedUnits.reduce(
      (sum, unit) => sum + counts[countField[unit]] * piecesPerUnit(counts, unit),
      counts.quantityInPiece,
    ),
  );
}

export function piecesFor(counts: UnitCounts, unit: PackageType, quantity: number): number {
  return round4(quantity * piecesPerUnit(counts, unit));
}

function settle(counts: UnitCounts): UnitCounts {
  const next = { ...counts };
  for (const unit of [...boxedUnits, 'piece'] as const) {
    next[countField[unit]] = round4(next[countField[unit]]);
  }
  next.totalQuantity = totalPieces(next);
  return next;
}

/**
 * Takes `quantity` units of `unit` out of stock: whole units of the kind sold first, then loose
 * pieces, then opens further units (the kind sold first, then the smallest) into loose pieces.
 */
export function takeFromStock(counts: UnitCounts, unit: PackageType, quantity: number): UnitCounts {
  const available = totalPieces(counts);
  let remaining = piecesFor(counts, unit, quantity);
  if (remaining > available + epsilon) throw new InsufficientStock(available, remaining);

  const next = { ...counts };
  if (unit !== 'piece') {
    const whole = Math.max(0, Math.min(Math.floor(quantity), next[countField[unit]]));
    next[countField[unit]] -= whole;
    remaining -= whole * piecesPerUnit(next, unit);
  }
  const takeLoose = () => {
    const taken = Math.min(remaining, next.quantityInPiece);
    next.quantityInPiece -= taken;
    remaining -= taken;
  };
  takeLoose();

  const openingOrder = [...boxedUnits].sort((a, b) => {
    if (a === unit) return -1;
    if (b === unit) return 1;
    return piecesPerUnit(next, a) - piecesPerUnit(next, b);
  });
  while (remaining > epsilon) {
    const opened = openingOrder.find((candidate) => next[countField[candidate]] > epsilon);
    if (!opened) throw new InsufficientStock(available, piecesFor(counts, unit, quantity));
    const amount = Math.min(1, next[countField[opened]]);
    next[countField[opened]] -= amount;
    next.quantityInPiece += amount * piecesPerUnit(next, opened);
    takeLoose();
  }
  return settle(next);
}

/** Puts sold goods back: whole units as units, a part unit as loose pieces. */
export function returnToStock(counts: UnitCounts, unit: PackageType, quantity: number): UnitCounts {
  const next = { ...counts };
  if (unit === 'piece') {
    next.quantityInPiece += quantity;
  } else {
    const whole = Math.floor(quantity);
    next[countField[unit]] += whole;
    next.quantityInPiece += (quantity - whole) * piecesPerUnit(next, unit);
  }
  return settle(next);
}

/** Brings the total to `target` pieces, adding loose pieces or taking pieces as a sale would. */
export function setTotal(counts: UnitCounts, target: number): UnitCounts {
  const difference = round4(target - totalPieces(counts));
  if (difference >= 0)
    return settle({ ...counts, quantityInPiece: counts.quantityInPiece + difference });
  return takeFromStock(counts, 'piece', -difference);
}
