import { InventoryApi } from '../../core/domain/inventory-api';
import { saveFile } from '../../core/files/save-file';

export const labelFailedMessage = 'Failed to generate barcode label.';
export const maxLabelCopies = 100;

/**
 * Text as part of a file name: characters that no file system takes in a name, and controls,
 * become "-", so a name can never reach another folder; very long names are cut.
 */
function fileNamePart(text: string): string {
  return text
    .replace(/\s+/g, ' ')
    .replace(/[\\/:*?"<>|\p{Cc}]/gu, '-')
    .trim()
    .slice(0, 100)
    .trim();
}

/** "barcode-<name>.pdf"; the item's id stands in for a name with nothing usable in it. */
export function labelFileName(name: string | undefined, itemId: string): string {
  return `barcode-${fileNamePart(name ?? '') || fileNamePart(itemId)}.pdf`;
}

/** A copy count as the service takes it: a whole number from 1 to 100. */
export function clampCopies(value: number): number {
  if (!Number.isFinite(value)) return 1;
  return Math.min(maxLabelCopies, Math.max(1, Math.round(value)));
}

/** Fetches the item's label document and saves it; a failure is the caller's to report. */
export async function downloadBarcodeLabel(itemId: string, name?: string, copies = 1) {
  const pdf = await InventoryApi.getBarcodeLabelPdf(itemId, clampCopies(copies));
  saveFile(pdf, labelFileName(name, itemId));
}
