import type { Branch } from './branch';
import type { Category } from './category';

export type PackageType = 'carton' | 'roll' | 'pack' | 'piece';

export const packageTypes: readonly PackageType[] = ['carton', 'roll', 'pack', 'piece'];

export const packageTypeLabels: Record<PackageType, string> = {
  carton: 'Carton',
  roll: 'Roll',
  pack: 'Pack',
  piece: 'Piece',
};

type UnitName = 'Carton' | 'Roll' | 'Pack' | 'Piece';

/** The stock item fields that count and price one selling unit. */
export function packageUnitFields(unit: PackageType): {
  quantity: `quantityIn${UnitName}`;
  buyingPrice: `buyingPricePer${UnitName}`;
  sellingPrice: `sellingPricePer${UnitName}`;
} {
  const name = packageTypeLabels[unit] as UnitName;
  return {
    quantity: `quantityIn${name}`,
    buyingPrice: `buyingPricePer${name}`,
    sellingPrice: `sellingPricePer${name}`,
  };
}

export type BarcodeSource = 'MANUFACTURER' | 'NORVANE_GENERATED';

export interface InventoryItem {
  _id: string;
  name: string;
  /** The branch id, or the branch filled in by the service. */
  branchId?: string | Branch;
  /** The category id, or the category filled in by the service. */
  category?: string | Category;
  size?: string;
  totalQuantity?: number;
  quantityInCarton?: number;
  quantityInRoll?: number;
  quantityInPack?: number;
  quantityInPiece?: number;
  itemsPerCarton?: number;
  itemsPerRoll?: number;
  itemsPerPack?: number;
  itemsPerBox?: number;
  buyingPricePerCarton?: number;
  buyingPricePerRoll?: number;
  buyingPricePerPack?: number;
  buyingPricePerBox?: number;
  buyingPricePerPiece?: number;
  sellingPricePerCarton?: number;
  sellingPricePerRoll?: number;
  sellingPricePerPack?: number;
  sellingPricePerBox?: number;
  sellingPricePerPiece?: number;
  barcode?: string | null;
  barcodeSource?: BarcodeSource | null;
}

/** The fields of a stock item that the create and update requests send. */
export type InventoryItemInput = Partial<
  Omit<InventoryItem, '_id' | 'branchId' | 'category'> & { branchId: string; category: string }
>;

export type AdjustmentType = 'increase' | 'decrease' | 'reset';

/** The body of a stock adjustment: pieces added, taken away or set as the new total. */
export interface StockAdjustment {
  adjustmentType: AdjustmentType;
  quantity: number;
  reason: string;
  notes?: string;
}
