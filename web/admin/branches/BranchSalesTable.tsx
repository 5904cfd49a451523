import { nairaText } from '../../core/money/money';
import { firstText } from '../../core/records/readers';
import type { Sale } from '../../core/records/sale';
import { capitalised, dateTimeText } from '../../shell/format/display-text';

export interface BranchSalesTableProps {
  sales: Sale[];
  /** What a sale without a receipt number shows: the end of its id, or a dash. */
  missingReceipt: 'id' | 'dash';
}

function receiptText(sale: Sale, missing: 'id' | 'dash'): string {
  if (sale.invoiceNo) return sale.invoiceNo;
  return missing === 'id'
    ? String(sale._id ?? '')
        .slice(-8)
        .toUpperCase()
    : '—';
}

/** A branch's sales: in the Sales History tab and under Recent Sales. */
export function BranchSalesTable({ sales, missingReceipt }: BranchSalesTableProps) {
  return (
    <table className="data-table admin-table">
      <thead>
        <tr>
          <th>Date</th>
          <th>Receipt No.</th>
          <th>Customer</th>
          <th>Payment</th>
          <th className="admin-right">Total</th>
        </tr>
      </thead>
      <tbody>
        {sales.map((sale, index) => (
          <tr key={sale._id ?? index}>
            <td>{dateTimeText(sale.createdAt)}</td>
            <td>{receiptText(sale, missingReceipt)}</td>
            <td>{sale.customerName || 'Walk-in'}</td>
            <td>{capitalised(firstText(sale.paymentMethod))}</td>
            <td className="admin-right admin-strong">{nairaText(sale.totalAmount)}</td>
          </tr>
        ))}
      </tbody>
    </table>
  );
}
