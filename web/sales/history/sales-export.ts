import { utcIsoDate } from '../../core/dates/calendar-day';
import { csvText, type CsvCell } from '../../core/files/csv-text';
import { saveFile } from '../../core/files/save-file';
import { xlsxWorkbook } from '../../core/files/xlsx';
import { firstNumber, firstText, refText } from '../../core/records/readers';
import {
  paymentMethodLabel,
  saleBranchName,
  saleInvoiceNo,
  saleItemName,
  saleItemQuantity,
  type Sale,
} from '../../core/records/sale';
import { dateTimeText } from '../../shell/format/display-text';

export const exportColumns = [
  'Invoice',
  'Date',
  'Customer',
  'Phone',
  'Items',
  'Total',
  'Discount',
  'Balance',
  'Payment',
  'Cashier',
  'Branch',
] as const;

export type ExportColumn = (typeof exportColumns)[number];
export type ExportRow = Record<ExportColumn, string | number | undefined>;
export type ExportFormat = 'xlsx' | 'csv';

export const exportSheetName = 'Sales History';

/** One loaded sale as the export writes it. */
export function exportRow(sale: Sale): ExportRow {
  return {
    Invoice: saleInvoiceNo(sale),
    Date: sale.createdAt ? dateTimeText(sale.createdAt) : '',
    Customer: firstText(sale.customerName) ?? 'Walk-in',
    Phone: sale.customerPhone ?? '',
    Items: (sale.items ?? [])
      .map((line) => `${saleItemName(line)} x${saleItemQuantity(line)}`)
      .join(', '),
    Total: sale.totalAmount,
    Discount: firstNumber(sale.totalDiscount, sale.globalDiscount) ?? 0,
    Balance: firstNumber(sale.balanceAmount) ?? 0,
    Payment: paymentMethodLabel(sale.paymentMethod),
    Cashier: refText(sale.cashierId, 'name') ?? '',
    Branch: saleBranchName(sale) ?? '',
  };
}

/** sales-history-<UTC date>.<format> */
export function exportFileName(format: ExportFormat, now: Date = new Date()): string {
  return `sales-history-${utcIsoDate(now)}.${format}`;
}

function cells(row: ExportRow): CsvCell[] {
  return exportColumns.map((column) => row[column]);
}

export function exportCsv(rows: readonly ExportRow[]): Blob {
  const text = csvText([[...exportColumns], ...rows.map(cells)]);
  return new Blob([text], { type: 'text/csv;charset=utf-8' });
}

export function exportXlsx(rows: readonly ExportRow[]): Blob {
  return xlsxWorkbook(exportSheetName, [[...exportColumns], ...rows.map(cells)]);
}

/** Writes the shown sales to a file in the chosen format and hands it to the web view. */
export function exportSales(sales: readonly Sale[], format: ExportFormat, now: Date = new Date()) {
  const rows = sales.map(exportRow);
  saveFile(format === 'xlsx' ? exportXlsx(rows) : exportCsv(rows), exportFileName(format, now));
}
