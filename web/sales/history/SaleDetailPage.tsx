import { Printer } from 'lucide-react';
import { useEffect, useState } from 'react';

import { SalesApi } from '../../core/domain/sales-api';
import { nairaText } from '../../core/money/money';
import type { Branch } from '../../core/records/branch';
import { firstNumber, firstText, populated, unwrapData } from '../../core/records/readers';
import {
  saleItemAmount,
  saleItemName,
  saleItemPrice,
  saleItemQuantity,
  type Sale,
} from '../../core/records/sale';
import { saleReceiptNo } from '../../core/records/sale-receipt-no';
import type { User } from '../../core/records/user';
import { toast } from '../../core/toast/toast-store';
import { useWorkspaceStore } from '../../core/workspace/workspace-store';
import { dateTimeText } from '../../shell/format/display-text';
import { DetailHeader } from '../../shell/widgets/DetailHeader';
import { ReceiptModal } from '../receipt/ReceiptModal';

import { paymentMethodBadge } from './sale-badges';

import './sale-detail.css';

export interface SaleDetailPageProps {
  saleId: string;
}

/** The branch's name, else its place; nothing for a branch given only by its id. */
export function saleBranchLabel(sale: Sale): string {
  const branch = populated<Branch>(sale.branchId);
  return firstText(branch?.branchName, branch?.location) ?? '—';
}

/** The cashier filled in by the service, else the name the sale was recorded with. */
export function saleCashierLabel(sale: Sale): string {
  return firstText(populated<User>(sale.cashierId)?.name, sale.salesperson) ?? '—';
}

function TotalRow({ label, value, tone }: { label: string; value: string; tone?: string }) {
  return (
    <div className={`sale-detail-total${tone ? ` ${tone}` : ''}`}>
      <span>{label}</span>
      <span>{value}</span>
    </div>
  );
}

/** One sale in a tab of its own: who, where, the lines and how it was paid. */
export function SaleDetailPage({ saleId }: SaleDetailPageProps) {
  const openTab = useWorkspaceStore((state) => state.openTab);
  // The answer for the sale asked for; an answer for another id means this one is loading.
  const [loaded, setLoaded] = useState<{ saleId: string; sale: Sale | null } | null>(null);
  const [receiptOpen, setReceiptOpen] = useState(false);

  useEffect(() => {
    let live = true;
    SalesApi.getSaleById(saleId)
      .then((body) => {
        const found = unwrapData<Sale | null>(body);
        return found && typeof found === 'object' ? found : null;
      })
      .catch((error: unknown) => {
        console.error('Failed to load order details', error);
        if (live) toast.error('Failed to load order details.');
        return null;
      })
      .then((found) => {
        if (live) setLoaded({ saleId, sale: found });
      });
    return () => {
      live = false;
    };
  }, [saleId]);

  const loading = loaded?.saleId !== saleId;
  const sale = loading ? null : loaded.sale;
  if (loading) return <p className="list-note">Loading order…</p>;
  if (!sale) return <p className="list-note">Order not found.</p>;

  const items = Array.isArray(sale.items) ? sale.items : [];
  const subtotal = items.reduce(
    (sum, line) => sum + saleItemPrice(line) * saleItemQuantity(line),
    0,
  );
  const discount = firstNumber(sale.globalDiscount, sale.totalDiscount) ?? 0;
  const method = sale.paymentMethod ?? '';
  const split = sale.isSplitPayment ? sale.splitPayment : undefined;

  return (
    <div className="page sale-detail">
      <DetailHeader
        title={`Order ${saleReceiptNo(sale)}`}
        badge={method ? paymentMethodBadge(method) : null}
        onBack={() => openTab('sales_history')}
      >
        <button type="button" className="toolbar-btn" onClick={() => setReceiptOpen(true)}>
          <Printer size={14} aria-hidden="true" /> Print Receipt
        </button>
      </DetailHeader>

      <div className="finance-cards sale-detail-cards">
        <div className="finance-card">
          <div className="finance-card-label">Date</div>
          <div className="sale-detail-card-value">{dateTimeText(sale.createdAt)}</div>
        </div>
        <div className="finance-card">
          <div className="finance-card-label">Customer</div>
          <div className="sale-detail-card-value">
            {firstText(sale.customerName) ?? 'Walk-in Customer'}
          </div>
        </div>
        <div className="finance-card">
          <div className="finance-card-label">Branch</div>
          <div className="sale-detail-card-value">{saleBranchLabel(sale)}</div>
        </div>
        <div className="finance-card">
          <div className="finance-card-label">Cashier</div>
          <div className="sale-detail-card-value">{saleCashierLabel(sale)}</div>
        </div>
      </div>

      <div className="sale-detail-lines">
        <table className="data-table">
          <thead>
            <tr>
              <th>Item</th>
              <th>Package</th>
              <th>Qty</th>
              <th>Unit Price</th>
              <th>Discount</th>
              <th>Total</th>
            </tr>
          </thead>
          <tbody>
            {items.map((line, index) => {
              const lineDiscount = firstNumber(line.discount) ?? 0;
              return (
                <tr key={index}>
                  <td className="list-strong">{saleItemName(line)}</td>
                  <td>{line.packageType || '—'}</td>
                  <td>{saleItemQuantity(line)}</td>
                  <td>{nairaText(saleItemPrice(line))}</td>
                  <td>{lineDiscount !== 0 ? `-${nairaText(lineDiscount)}` : '—'}</td>
                  <td>{nairaText(saleItemAmount(line))}</td>
                </tr>
              );
            })}
          </tbody>
        </table>
      </div>

      <div className="sale-detail-totals">
        <TotalRow label="Subtotal" value={nairaText(subtotal)} />
        {discount > 0 && (
          <TotalRow label="Discount" value={`-${nairaText(discount)}`} tone="danger" />
        )}
        <TotalRow
          label="Total"
          value={nairaText(firstNumber(sale.totalAmount, sale.total) ?? 0)}
          tone="strong"
        />
        {(method === 'partial' || method === 'debt') && (
          <>
            <TotalRow label="Amount Paid" value={nairaText(firstNumber(sale.amountPaid) ?? 0)} />
            <TotalRow
              label="Balance Owed"
              value={nairaText(firstNumber(sale.balanceAmount) ?? 0)}
              tone="danger"
            />
          </>
        )}
        {split && (
          <>
            <TotalRow label="Cash" value={nairaText(firstNumber(split.cash) ?? 0)} />
            <TotalRow label="Bank" value={nairaText(firstNumber(split.bank) ?? 0)} />
          </>
        )}
      </div>

      {receiptOpen && <ReceiptModal sale={sale} onClose={() => setReceiptOpen(false)} />}
    </div>
  );
}
