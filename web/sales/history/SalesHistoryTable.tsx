import { nairaText } from '../../core/money/money';
import { firstNumber, firstText } from '../../core/records/readers';
import { paymentMethodLabel, saleInvoiceNo, type Sale } from '../../core/records/sale';
import { capitalised, dateTimeText } from '../../shell/format/display-text';
import { RowActions } from '../../shell/widgets/RowActions';

import { saleStatusBadge } from './sale-badges';
import type { PendingSaleRow } from './sales-history-state';

export interface SalesHistoryTableProps {
  pending: readonly PendingSaleRow[];
  rows: readonly Sale[];
  /** Whether the user may delete sales (process_refund). */
  canDelete: boolean;
  onDetails: (sale: Sale) => void;
  onReceipt: (sale: Sale) => void;
  onDelete: (sale: Sale) => void;
  onDeletePending: (row: PendingSaleRow) => void;
}

function customerText(sale: Sale): string {
  const name = firstText(sale.customerName) ?? 'Walk-in Customer';
  return sale.customerPhone ? `${name} · ${sale.customerPhone}` : name;
}

/** The sales still waiting to be uploaded on top, then the service's page. */
export function SalesHistoryTable({
  pending,
  rows,
  canDelete,
  onDetails,
  onReceipt,
  onDelete,
  onDeletePending,
}: SalesHistoryTableProps) {
  return (
    <table className="data-table">
      <thead>
        <tr>
          <th>Transaction ID</th>
          <th>Date &amp; Time</th>
          <th>Customer</th>
          <th>Items</th>
          <th>Total Amount</th>
          <th>Payment</th>
          <th>Status</th>
          <th>Actions</th>
        </tr>
      </thead>
      <tbody>
        {pending.map((row) => (
          <tr key={row.tempId} className="sales-history-pending">
            <td className="list-strong sales-history-id">{row.tempId}</td>
            <td className="list-stacked sales-history-when">{dateTimeText(row.createdAt)}</td>
            <td className="sales-history-customer">{row.customerName}</td>
            <td>{row.itemCount} items</td>
            <td className="list-strong">{nairaText(row.amount)}</td>
            <td>{row.payment}</td>
            <td>
              <span className="badge badge-warning">Pending Sync</span>
            </td>
            <td>
              {canDelete && (
                <RowActions
                  actions={[{ label: 'Delete', onClick: () => onDeletePending(row), danger: true }]}
                />
              )}
            </td>
          </tr>
        ))}
        {rows.map((sale) => {
          const balance = firstNumber(sale.balanceAmount) ?? 0;
          const badge = saleStatusBadge(sale);
          return (
            <tr key={sale._id}>
              <td className="sales-list-accent sales-history-id">{saleInvoiceNo(sale)}</td>
              <td className="list-stacked sales-history-when">{dateTimeText(sale.createdAt)}</td>
              <td className="sales-history-customer">{customerText(sale)}</td>
              <td>{Array.isArray(sale.items) ? `${sale.items.length} item(s)` : ''}</td>
              <td className="list-stacked">
                <div className="list-strong">{nairaText(firstNumber(sale.totalAmount) ?? 0)}</div>
                {balance > 0 && (
                  <div className="sales-history-balance">Bal: {nairaText(balance)}</div>
                )}
              </td>
              <td>{capitalised(paymentMethodLabel(sale.paymentMethod))}</td>
              <td>
                <span className={badge.className}>{badge.text}</span>
              </td>
              <td>
                <RowActions
                  actions={[
                    { label: 'Details', onClick: () => onDetails(sale) },
                    { label: 'View / Print', onClick: () => onReceipt(sale) },
                    canDelete && { label: 'Delete', onClick: () => onDelete(sale), danger: true },
                  ]}
                />
              </td>
            </tr>
          );
        })}
      </tbody>
    </table>
  );
}
