import type { ReactNode } from 'react';

import { nairaText } from '../../core/money/money';
import appLogoUrl from '../../shell/assets/logo.png';

import { capitaliseWords, type ReceiptData, type ReceiptHeader } from './receipt-data';
import './receipt.css';

export interface PrintableReceiptProps {
  receipt: ReceiptData;
  header: ReceiptHeader;
  /** The business's own logo; empty for the application's, with a hint to upload one. */
  logo: string;
}

function Rule() {
  return <div className="receipt-rule" />;
}

function AmountRow({
  label,
  value,
  tone,
}: {
  label: string;
  value: string;
  tone?: 'discount' | 'balance';
}) {
  return (
    <div className={tone ? `receipt-row receipt-${tone}` : 'receipt-row'}>
      <span>{label}</span>
      <span>{value}</span>
    </div>
  );
}

function CreditBlock({
  title,
  tone,
  children,
}: {
  title: string;
  tone: 'amber' | 'rose';
  children: ReactNode;
}) {
  return (
    <div className={`receipt-credit receipt-credit-${tone}`}>
      <div className="receipt-credit-title">{title}</div>
      {children}
    </div>
  );
}

function dateText(date: ReceiptData['date']): string {
  return date instanceof Date ? date.toLocaleString() : date;
}

/** What goes on the 80 mm roll: the shop, the sale's lines, its total and how it was paid. */
export function PrintableReceipt({ receipt, header, logo }: PrintableReceiptProps) {
  const customerName = capitaliseWords(receipt.customerName);
  return (
    <div className="printable-receipt">
      <div className="receipt-centred">
        <img className="receipt-logo" src={logo || appLogoUrl} alt="Logo" />
        {!logo && (
          <div className="no-print receipt-logo-hint">
            Upload your logo in Settings to use your custom receipt branding.
          </div>
        )}
        <div className="receipt-business">{header.businessName.toUpperCase()}</div>
        {header.branchName && (
          <div className="receipt-branch">{header.branchName.toUpperCase()}</div>
        )}
        <div>{header.address}</div>
        <div>
          Tel: {header.phone}
          {header.email && ` | Email: ${header.email}`}
        </div>
        <div className="receipt-caption receipt-cashier">Served By: {header.cashier}</div>
      </div>

      <Rule />
      {/* A long number (a pending sale's) pushes the date to a line of its own. */}
      <div className="receipt-row receipt-number-row">
        <div className="receipt-number">
          <div className="receipt-caption">Receipt No.</div>
          <div className="receipt-number-value">{receipt.receiptNo}</div>
        </div>
        <div className="receipt-right receipt-date">
          <div className="receipt-caption">Date</div>
          <div>{dateText(receipt.date)}</div>
        </div>
      </div>

      {receipt.customerName && (
        <>
          <Rule />
          <div className="receipt-row">
            <div className="receipt-customer">
              <div className="receipt-caption">Customer</div>
              <div className="receipt-name receipt-customer-name" title={customerName}>
                {customerName}
              </div>
            </div>
            {receipt.customerPhone && <div className="receipt-right">{receipt.customerPhone}</div>}
          </div>
        </>
      )}

      <Rule />
      <table className="receipt-lines">
        <thead>
          <tr className="receipt-caption receipt-lines-head">
            <th className="receipt-item-head">Item</th>
            <th className="receipt-qty-head">Qty</th>
            <th className="receipt-amount">Unit</th>
            <th className="receipt-amount">Total</th>
          </tr>
        </thead>
        <tbody>
          {receipt.lines.map((line, index) => (
            <tr key={index} className="receipt-line">
              <td className="receipt-item">
                <div className="receipt-name receipt-item-name" title={line.name}>
                  {line.name}
                </div>
                <div className="receipt-caption">
                  {line.unit}
                  {line.category && ` | ${line.category}`}
                </div>
              </td>
              <td className="receipt-qty">{line.quantity}</td>
              <td className="receipt-amount">{nairaText(line.unitPrice)}</td>
              <td className="receipt-amount">{nairaText(line.lineTotal)}</td>
            </tr>
          ))}
        </tbody>
      </table>

      <Rule />
      {receipt.discount > 0 && (
        <AmountRow
          label="Total Discount"
          value={`-${nairaText(receipt.discount)}`}
          tone="discount"
        />
      )}
      <div className="receipt-row receipt-total">
        <span>TOTAL</span>
        <span>{nairaText(receipt.total)}</span>
      </div>
      <div className="receipt-row receipt-paid">
        <span className="receipt-method">Paid via {receipt.method}</span>
        {receipt.split && (
          <div className="receipt-right">
            <div>Cash: {nairaText(receipt.split.cash)}</div>
            <div>Bank: {nairaText(receipt.split.bank)}</div>
          </div>
        )}
      </div>

      {receipt.method === 'partial' && (
        <CreditBlock title="Partial Paid" tone="amber">
          <AmountRow label="Paid" value={nairaText(receipt.amountPaid)} />
          <AmountRow label="Balance" value={nairaText(receipt.balance)} tone="balance" />
        </CreditBlock>
      )}
      {receipt.method === 'debt' && (
        <CreditBlock title="Recorded as Debt" tone="rose">
          <AmountRow label="Paid so far" value={nairaText(receipt.amountPaid)} />
          <AmountRow label="Balance" value={nairaText(receipt.balance)} tone="balance" />
        </CreditBlock>
      )}

      <Rule />
      <div className="receipt-centred">
        <div className="receipt-thanks">Thank you for your patronage!</div>
        <div className="receipt-caption">Please come back again.</div>
      </div>
    </div>
  );
}
