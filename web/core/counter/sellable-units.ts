import { readAmount } from '../money/money';
import type { InventoryItem, PackageType } from '../records/inventory-item';

/** The units the counter sells in, in the order the product cards show them. */
export const posUnitFields = [
  {
    key: 'carton',
    label: 'Carton',
    stockField: 'quantityInCarton',
    priceField: 'sellingPricePerCarton',
  },
  { key: 'roll', label: 'Roll', stockField: 'quantityInRoll', priceField: 'sellingPricePerRoll' },
  { key: 'pack', label: 'Pack', stockField: 'quantityInPack', priceField: 'sellingPricePerPack' },
  {
    key: 'piece',
    label: 'Piece',
    stockField: 'quantityInPiece',
    priceField: 'sellingPricePerPiece',
  },
] as const satisfies readonly {
  key: PackageType;
  label: string;
  stockField: keyof InventoryItem;
  priceField: keyof InventoryItem;
}[];

export interface SellableUnit {
  packageType: PackageType;
  label: string;
  price: number;
  availableQty: number;
}

/**
 * The units an item can be sold in now: priced above 0, and in stock unless it is the piece
 * (loose pieces may be sold short; the service decides).
 */
export function sellableUnits(item: InventoryItem): SellableUnit[] {
  return posUnitFields.flatMap(({ key, label, stockField, priceField }) => {
    const price = readAmount(item[priceField]);
    const availableQty = readAmount(item[stockField]);
    const sellable = price > 0 && (key === 'piece' || availableQty > 0);
    return sellable ? [{ packageType: key, label, price, availableQty }] : [];
  });
}
