import { Printer } from 'lucide-react';
import { useEffect, useRef, type CSSProperties, type ReactNode } from 'react';

import { useAuthStore } from '../../core/auth/auth-store';
import { nairaText } from '../../core/money/money';
import type { Sale } from '../../core/records/sale';
import appLogoUrl from '../../shell/assets/logo.png';

import { capitaliseWords, readReceipt, readReceiptHeader, type ReceiptData } from './receipt-data';
import { sizePrintsToReceipt } from './receipt-page';
import './receipt.css';

export interface ReceiptModalProps {
  sale: Sale | null | undefined;
  onClose: () => void;
}

const rule: CSSProperties = { borderTop: '1px dashed #9ca3af', margin: '8px 0' };
const smallCaps: CSSProperties = {
  fontSize: 10,
  textTransform: 'uppercase',
  letterSpacing: 0.5,
  color: '#4b5563',
};
const right: CSSProperties = { textAlign: 'right' };
const row: CSSProperties = { display: 'flex', justifyContent: 'space-between', gap: 8 };
// Amount columns keep a clear gap, however long the figures.
const amountGap: CSSProperties = { padding: '3px 0 3px 8px' };

const styles = {
  bar: { ...row, alignItems: 'center', marginBottom: 10 },
  barButton: {
    display: 'inline-flex',
    alignItems: 'center',
    gap: 6,
    padding: '6px 12px',
    borderRadius: 6,
    border: '1px solid #d1d5db',
    background: '#fff',
    color: '#111827',
    fontSize: 13,
    fontWeight: 500,
  },
  pendingBanner: {
    marginBottom: 10,
    padding: '8px 10px',
    borderRadius: 6,
    background: '#fef3c7',
    border: '1px solid #f59e0b',
    color: '#92400e',
    fontSize: 12,
    fontWeight: 600,
    textAlign: 'center',
  },
  receipt: {
    padding: 12,
    background: '#fff',
    border: '1px solid #e5e7eb',
    color: '#111827',
    fontSize: 12,
    lineHeight: 1.4,
  },
  pill: {
    display: 'inline-block',
    marginTop: 6,
    padding: '2px 10px',
    borderRadius: 999,
    background: '#f3f4f6',
    border: '1px solid #e5e7eb',
    ...smallCaps,
  },
  totalBar: {
    ...row,
    alignItems: 'center',
    marginTop: 4,
    padding: '6px 8px',
    borderRadius: 4,
    background: '#111827',
    color: '#fff',
    fontSize: 14,
    fontWeight: 700,
  },
} satisfies Record<string, CSSProperties>;

function Rule() {
  return <div style={rule} />;
}

function AmountRow({
  label,
  value,
  style,
}: {
  label: string;
  value: string;
  style?: CSSProperties;
}) {
  return (
    <div style={{ ...row, ...style }}>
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
  const colours =
    tone === 'amber'
      ? { background: '#fffbeb', border: '#f59e0b', title: '#92400e' }
      : { background: '#fff1f2', border: '#f43f5e', title: '#9f1239' };
  return (
    <div
      style={{
        marginTop: 8,
        padding: '6px 8px',
        borderRadius: 4,
        background: colours.background,
        border: `1px solid ${colours.border}`,
      }}
    >
      <div style={{ fontWeight: 700, color: colours.title, marginBottom: 2 }}>{title}</div>
      {children}
    </div>
  );
}

function dateText(date: ReceiptData['date']): string {
  return date instanceof Date ? date.toLocaleString() : date;
}

/** One sale as a till receipt for 80 mm roll paper; the print rules print the card alone. */
export function ReceiptModal({ sale, onClose }: ReceiptModalProps) {
  const user = useAuthStore((state) => state.user);
  const businessProfile = useAuthStore((state) => state.businessProfile);
  const cardRef = useRef<HTMLDivElement>(null);
  const shown = Boolean(sale);
  useEffect(() => {
    const card = cardRef.current;
    return shown && card ? sizePrintsToReceipt(card) : undefined;
  }, [shown]);
  if (!sale) return null;

  const receipt = readReceipt(sale);
  const customerName = capitaliseWords(receipt.customerName);
  const header = readReceiptHeader(user);
  const customLogo = businessProfile?.logo || '';
  const balanceStyle: CSSProperties = { color: '#dc2626', fontWeight: 700 };

  return (
    <div className="receipt-modal-overlay">
      <div
        ref={cardRef}
        className="receipt-modal-content"
        role="dialog"
        aria-modal="true"
        aria-label="Receipt"
      >
        <div className="no-print" style={styles.bar}>
          <button type="button" style={styles.barButton} onClick={onClose}>
            Close
          </button>
          <button type="button" style={styles.barButton} onClick={() => window.print()}>
            <Printer size={14} aria-hidden="true" />
            Print Receipt
          </button>
        </div>

        {receipt.pending && (
          <div className="no-print" style={styles.pendingBanner} role="status">
            ⚠ PENDING SYNC — will upload once back online
          </div>
        )}

        <div className="printable-receipt" style={styles.receipt}>
          <div style={{ textAlign: 'center' }}>
            <img
              src={customLogo || appLogoUrl}
              alt="Logo"
              style={{ height: 48, maxWidth: '100%', objectFit: 'contain' }}
            />
            {!customLogo && (
              <div className="no-print" style={{ fontSize: 10, color: '#b45309', marginTop: 2 }}>
                Upload your logo in Settings to use your custom receipt branding.
              </div>
            )}
            <div style={{ fontSize: 16, fontWeight: 700, marginTop: 4 }}>
              {header.businessName.toUpperCase()}
            </div>
            {header.branchName && (
              <div style={{ fontSize: 13 }}>{header.branchName.toUpperCase()}</div>
            )}
            <div>{header.address}</div>
            <div>
              Tel: {header.phone}
              {header.email && ` | Email: ${header.email}`}
            </div>
            <div style={styles.pill}>Served By: {header.cashier}</div>
          </div>

          <Rule />
          {/* A long number (a pending sale's) pushes the date to a line of its own. */}
          <div style={{ ...row, flexWrap: 'wrap', columnGap: 12, rowGap: 4 }}>
            <div style={{ minWidth: 0, overflowWrap: 'anywhere' }}>
              <div style={smallCaps}>Receipt No.</div>
              <div style={{ fontWeight: 600 }}>{receipt.receiptNo}</div>
            </div>
            <div style={{ ...right, marginLeft: 'auto' }}>
              <div style={smallCaps}>Date</div>
              <div>{dateText(receipt.date)}</div>
            </div>
          </div>

          {receipt.customerName && (
            <>
              <Rule />
              <div style={row}>
                <div style={{ minWidth: 0 }}>
                  <div style={smallCaps}>Customer</div>
                  <div className="receipt-name" style={{ fontWeight: 600 }} title={customerName}>
                    {customerName}
                  </div>
                </div>
                {receipt.customerPhone && <div style={right}>{receipt.customerPhone}</div>}
              </div>
            </>
          )}

          <Rule />
          <table style={{ width: '100%', borderCollapse: 'collapse', fontSize: 12 }}>
            <thead>
              <tr style={{ ...smallCaps, whiteSpace: 'nowrap' }}>
                <th style={{ textAlign: 'left', fontWeight: 600 }}>Item</th>
                <th style={{ textAlign: 'center', fontWeight: 600 }}>Qty</th>
                <th style={{ ...right, ...amountGap, fontWeight: 600 }}>Unit</th>
                <th style={{ ...right, ...amountGap, fontWeight: 600 }}>Total</th>
              </tr>
            </thead>
            <tbody>
              {receipt.lines.map((line, index) => (
                <tr key={index} style={{ verticalAlign: 'top' }}>
                  <td style={{ padding: '3px 0', wordBreak: 'break-word' }}>
                    <div className="receipt-name" style={{ fontWeight: 700 }} title={line.name}>
                      {line.name}
                    </div>
                    <div style={smallCaps}>
                      {line.unit}
                      {line.category && ` | ${line.category}`}
                    </div>
                  </td>
                  <td style={{ textAlign: 'center', padding: '3px 4px', whiteSpace: 'nowrap' }}>
                    {line.quantity}
                  </td>
                  <td style={{ ...right, ...amountGap, whiteSpace: 'nowrap' }}>
                    {nairaText(line.unitPrice)}
                  </td>
                  <td style={{ ...right, ...amountGap, whiteSpace: 'nowrap' }}>
                    {nairaText(line.lineTotal)}
                  </td>
                </tr>
              ))}
            </tbody>
          </table>

          <Rule />
          {receipt.discount > 0 && (
            <AmountRow
              label="Total Discount"
              value={`-${nairaText(receipt.discount)}`}
              style={{ color: '#15803d', fontWeight: 600 }}
            />
          )}
          <div style={styles.totalBar}>
            <span>TOTAL</span>
            <span>{nairaText(receipt.total)}</span>
          </div>
          <div style={{ ...row, marginTop: 6 }}>
            <span style={{ fontWeight: 600, textTransform: 'uppercase' }}>
              Paid via {receipt.method}
            </span>
            {receipt.split && (
              <div style={right}>
                <div>Cash: {nairaText(receipt.split.cash)}</div>
                <div>Bank: {nairaText(receipt.split.bank)}</div>
              </div>
            )}
          </div>

          {receipt.method === 'partial' && (
            <CreditBlock title="Partial Paid" tone="amber">
              <AmountRow label="Paid" value={nairaText(receipt.amountPaid)} />
              <AmountRow label="Balance" value={nairaText(receipt.balance)} style={balanceStyle} />
            </CreditBlock>
          )}
          {receipt.method === 'debt' && (
            <CreditBlock title="Recorded as Debt" tone="rose">
              <AmountRow label="Paid so far" value={nairaText(receipt.amountPaid)} />
              <AmountRow label="Balance" value={nairaText(receipt.balance)} style={balanceStyle} />
            </CreditBlock>
          )}

          <Rule />
          <div style={{ textAlign: 'center' }}>
            <div style={{ fontWeight: 700, fontStyle: 'italic' }}>
              Thank you for your patronage!
            </div>
            <div style={smallCaps}>Please come back again.</div>
          </div>
        </div>
      </div>
    </div>
  );
}
