import type { BarcodeSource } from '../../core/records/inventory-item';
import { ownEntry } from '../../core/records/readers';

/** What each source of an item's code is called, in the order the source filter offers them. */
export const barcodeSourceNames: Readonly<Record<BarcodeSource, string>> = {
  MANUFACTURER: 'Manufacturer',
  NORVANE_GENERATED: 'Norvane Generated',
};

export const barcodeSourceOptions = Object.entries(barcodeSourceNames).map(([value, label]) => ({
  value,
  label,
}));

/** Where an item's code came from, as the barcode list shows it. */
export function barcodeSourceLabel(source: unknown): string {
  return ownEntry(barcodeSourceNames, source) ?? '—';
}
