import { useState } from 'react';

import { nairaText, readAmount } from '../../core/money/money';

import {
  beneficiaryOf,
  commissionCategory,
  executionId,
  localDateText,
  maskAccountNumber,
  walletStatusBadge,
} from './wallet-display';
import type { Commission, WalletEntryStatus, Withdrawal } from './wallet-records';

type WalletTab = 'earnings' | 'withdrawals';

function StatusBadge({ status }: { status: WalletEntryStatus | undefined }) {
  return <span className={`badge ${walletStatusBadge(status)}`}>{status ?? ''}</span>;
}

function EmptyRow({ text }: { text: string }) {
  return (
    <tr>
      <td colSpan={5} className="wallet-empty">
        {text}
      </td>
    </tr>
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
          <table className="data-table">
            <thead>
              <tr>
                <th>Beneficiary</th>
                <th>Category</th>
                <th>Amount</th>
                <th>Status</th>
                <th>Date</th>
              </tr>
            </thead>
            <tbody>
              {earnings.length === 0 ? (
                <EmptyRow text="No earning history yet." />
              ) : (
                earnings.map((entry) => (
                  <tr key={entry._id}>
                    <td>
                      <strong>{beneficiaryOf(entry)}</strong>
                    </td>
                    <td>{commissionCategory(entry)}</td>
                    <td>{nairaText(readAmount(entry.amount))}</td>
                    <td>
                      <StatusBadge status={entry.status} />
                    </td>
                    <td>{localDateText(entry.createdAt)}</td>
                  </tr>
                ))
              )}
            </tbody>
          </table>
        ) : (
          <table className="data-table">
            <thead>
              <tr>
                <th>Execution ID</th>
                <th>Bank / Acct</th>
                <th>Amount</th>
                <th>Status</th>
                <th>Date</th>
              </tr>
            </thead>
            <tbody>
              {withdrawals.length === 0 ? (
                <EmptyRow text="No withdrawals yet." />
              ) : (
                withdrawals.map((entry) => (
                  <tr key={entry._id}>
                    <td>
                      <strong>{executionId(entry._id)}</strong>
                    </td>
                    <td>
                      {`${entry.bankDetails?.bankName ?? ''} · ${maskAccountNumber(entry.bankDetails?.accountNumber)}`}
                    </td>
                    <td className="wallet-debit">{`-${nairaText(readAmount(entry.amount))}`}</td>
                    <td>
                      <StatusBadge status={entry.status} />
                    </td>
                    <td>{localDateText(entry.createdAt)}</td>
                  </tr>
                ))
              )}
            </tbody>
          </table>
        )}
      </div>
    </div>
  );
}
