import { useState, type ReactNode } from 'react';

import { nairaText } from '../../core/money/money';
import { dateText } from '../../shell/format/display-text';

import { BankAccountText } from './BankAccountText';
import {
  beneficiaryOf,
  commissionCategory,
  executionId,
  walletStatusBadge,
} from './wallet-display';
import type { Commission, WalletEntryStatus, Withdrawal } from './wallet-records';

type WalletTab = 'earnings' | 'withdrawals';

function StatusBadge({ status }: { status: WalletEntryStatus | undefined }) {
  return <span className={`badge ${walletStatusBadge(status)}`}>{status ?? ''}</span>;
}

/** A five-column history table; one cell across the row says when there is nothing yet. */
function HistoryTable<T extends { _id: string }>({
  className,
  headings,
  rows,
  empty,
  cells,
}: {
  className: string;
  headings: readonly string[];
  rows: readonly T[];
  empty: string;
  cells: (row: T) => ReactNode;
}) {
  return (
    <table className={`data-table ${className}`}>
      <thead>
        <tr>
          {headings.map((heading) => (
            <th key={heading}>{heading}</th>
          ))}
        </tr>
      </thead>
      <tbody>
        {rows.length === 0 ? (
          <tr>
            <td colSpan={headings.length} className="wallet-empty">
              {empty}
            </td>
          </tr>
        ) : (
          rows.map((row, index) => <tr key={row._id ?? index}>{cells(row)}</tr>)
        )}
      </tbody>
    </table>
  );
}

/** The earning log and the withdrawals, one at a time under two tab buttons. */
export function WalletTables({
  earnings,
  withdrawals,
}: {
  earnings: readonly Commission[];
  withdrawals: readonly Withdrawal[];
}) {
  const [tab, setTab] = useState<WalletTab>('earnings');
  const tabButton = (id: WalletTab, label: string) => (
    <button
      type="button"
      role="tab"
      aria-selected={tab === id}
      className={tab === id ? 'wallet-tab active' : 'wallet-tab'}
      onClick={() => setTab(id)}
    >
      {label}
    </button>
  );

  return (
    <div className="wallet-history">
      <div className="wallet-tabs" role="tablist">
        {tabButton('earnings', 'Earning Logs')}
        {tabButton('withdrawals', 'Withdrawals')}
      </div>
      <div className="wallet-table" role="tabpanel">
        {tab === 'earnings' ? (
          <HistoryTable
            className="wallet-earnings"
            headings={['Beneficiary', 'Category', 'Amount', 'Status', 'Date']}
            rows={earnings}
            empty="No earning history yet."
            cells={(entry) => (
              <>
                <td>
                  <strong>{beneficiaryOf(entry)}</strong>
                </td>
                <td>{commissionCategory(entry)}</td>
                <td>{nairaText(entry.amount)}</td>
                <td>
                  <StatusBadge status={entry.status} />
                </td>
                <td>{dateText(entry.createdAt, '')}</td>
              </>
            )}
          />
        ) : (
          <HistoryTable
            className="wallet-withdrawals"
            headings={['Execution ID', 'Bank / Acct', 'Amount', 'Status', 'Date']}
            rows={withdrawals}
            empty="No withdrawals yet."
            cells={(entry) => (
              <>
                <td>
                  <strong>{executionId(entry._id)}</strong>
                </td>
                <td>
                  <BankAccountText
                    bankName={entry.bankDetails?.bankName}
                    accountNumber={entry.bankDetails?.accountNumber}
                  />
                </td>
                <td className="wallet-debit">{`-${nairaText(entry.amount)}`}</td>
                <td>
                  <StatusBadge status={entry.status} />
                </td>
                <td>{dateText(entry.createdAt, '')}</td>
              </>
            )}
          />
        )}
      </div>
    </div>
  );
}
