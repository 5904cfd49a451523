import { readAmount } from '../../core/money/money';
import { branchNameOf } from '../../core/records/branch';
import {
  packageTypeLabels,
  packageTypes,
  packageUnitFields,
  type InventoryItem,
} from '../../core/records/inventory-item';
import { isRecord, refText } from '../../core/records/readers';
import { barcodeSourceNames } from '../barcodes/barcode-source';

export interface ItemStats {
  totalAdjustments?: number;
  totalIncreased?: number;
  totalDecreased?: number;
}

export type ItemDetails = InventoryItem & { stats?: ItemStats };

export interface StockAdjustmentRecord {
  _id: string;
  adjustmentType?: string;
  previousQuantity?: number;
  updatedQuantity?: number;
  reason?: string;
  notes?: string;
  updatedBy?: { name?: string } | string | null;
  createdAt?: string;
}

export interface UnitRow {
  unit: string;
  quantity: number;
  buyingPrice: number;
  sellingPrice: number;
}

/** The units the item is kept or priced in; box prices are left to the stock form. */
export function itemUnitRows(item: InventoryItem): UnitRow[] {
  return packageTypes
    .map((unit) => {
      const fields = packageUnitFields(unit);
      return {
        unit: packageTypeLabels[unit],
        quantity: readAmount(item[fields.quantity]),
        buyingPrice: readAmount(item[fields.buyingPrice]),
        sellingPrice: readAmount(item[fields.sellingPrice]),
      };
    })
    .filter((row) => row.quantity !== 0 || row.buyingPrice !== 0 || row.sellingPrice !== 0);
}

/** The identity line under the item's name. */
export function identityParts(item: InventoryItem): string[] {
  // A branch sent as a bare id is left out: the page loads no branch list to name it.
  const branch = isRecord(item.branchId) ? branchNameOf(item.branchId, []) : '—';
  // A code of no known source counts as the maker's, unlike the barcode list's "—".
  const source =
    barcodeSourceNames[
      item.barcodeSource === 'NORVANE_GENERATED' ? 'NORVANE_GENERATED' : 'MANUFACTURER'
    ];
  return [
    `Category: ${refText(item.category, 'name') || 'Uncategorized'}`,
    ...(branch !== '—' ? [`Branch: ${branch}`] : []),
    ...(item.size ? [`Size: ${item.size}`] : []),
    item.barcode ? `Barcode: ${item.barcode} (${source})` : 'Barcode: Not set',
  ];
}
