import type { SheetCell } from './xlsx';

/** The cells of a CSV file are those of a sheet. */
export type CsvCell = SheetCell;

/**
 * Text that a spreadsheet would read as a formula (or that starts with a control character a
 * spreadsheet may strip before reading it) gets a leading apostrophe, so it opens as text.
 */
function guardFormula(text: string): string {
  return /^[=+\-@\t\r]/.test(text) ? `'${text}` : text;
}

function csvField(cell: CsvCell): string {
  if (cell === null || cell === undefined) return '';
  if (typeof cell === 'number') return Number.isFinite(cell) ? String(cell) : '';
  const text = guardFormula(cell);
  return /[",\r\n]/.test(text) || text !== cell ? `"${text.replaceAll('"', '""')}"` : text;
}

/** CSV as RFC 4180 writes it: CRLF between records, fields quoted where they need it. */
export function csvText(rows: readonly (readonly CsvCell[])[]): string {
  return rows.map((row) => row.map(csvField).join(',')).join('\r\n') + '\r\n';
}
