/** Where an item's code came from, as the barcode list shows it. */
export function barcodeSourceLabel(source: unknown): string {
  if (source === 'NORVANE_GENERATED') return 'Norvane Generated';
  if (source === 'MANUFACTURER') return 'Manufacturer';
  return '—';
}
