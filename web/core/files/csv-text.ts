import type { SheetCell } from './xlsx';

/** The cells of a CSV file are those of a sheet. */
export type CsvCell = SheetCell;

// A sign before a plain figure or a phone number ("-2", "+2348012345678", "+234 803 000 0001")
// makes a spreadsheet read the figure itself: nothing runs, so the cell keeps what it holds.
const plainSigned = /^[+-](?:\d+(?:\.\d+)?|\.\d+|\d+(?: \d+)+)$/;

/**
 * Text that a spreadsheet would run as a formula (or that starts with a control character a
 * spreadsheet may strip before reading it) gets a leading apostrophe, so it opens as text.
 * Only such text: the guard must not turn a phone number or a signed figure into other data.
 */
export function guardFormula(text: string): string {
  if (!/^[=+\-@\t\r]/.test(text) || plainSigned.test(text)) return text;
  return `'${text}`;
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
