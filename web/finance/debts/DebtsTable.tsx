import { nairaText, readAmount } from '../../core/money/money';
import type { PendingRow } from '../../core/offline/list-overlay';
import type { Debt } from '../../core/records/debt';

import { debtStatusBadge, dueDateCell } from './debt-display';

export type DebtRowAction = 'repay' | 'add' | 'delete';

export interface DebtsTableProps {
  rows: readonly PendingRow<Debt>[];
  partyLabel: string;
  /** Without the right to manage debts the rows carry no actions. */
  canManage: boolean;
  onAction: (action: DebtRowAction, debt: PendingRow<Debt>) => void;
}

export function DebtsTable({ rows, partyLabel, canManage, onAction }: DebtsTableProps) {
  const today = new Date();
  return (
    <div className="ledger-table-wrap">
      <table className="data-table">
        <thead>
          <tr>
            <th>{partyLabel}</th>
            <th>Total</th>
            <th>Paid</th>
            <th>Remaining</th>
            <th>Status</th>
            <th>Due Date</th>
            {canManage ? <th className="ledger-actions">Actions</th> : null}
          </tr>
        </thead>
        <tbody>
          {rows.map((debt, index) => {
            const badge = debtStatusBadge(debt.status);
            const due = dueDateCell(debt, today);
            return (
              <tr
                key={`${debt._id}-${index}`}
                className={debt._pendingSync ? 'ledger-pending' : undefined}
              >
                <td>
                  <strong>{debt.partyName}</strong>
                  {debt._pendingSync ? (
                    <span className="badge badge-warning ledger-pending-badge">Pending Sync</span>
                  ) : null}
                </td>
                <td className="ledger-nowrap">{nairaText(readAmount(debt.amount))}</td>
                <td className="ledger-nowrap">{nairaText(readAmount(debt.paidAmount))}</td>
                <td className="ledger-nowrap">
                  <strong>{nairaText(readAmount(debt.remainingAmount))}</strong>
                </td>
                <td>
                  <span className={`badge ${badge.className}`}>{badge.label}</span>
                </td>
                <td
                  className="ledger-nowrap"
                  style={{ color: due.overdue ? 'var(--danger)' : 'var(--text-tertiary)' }}
                >
                  {due.text}
                </td>
                {canManage ? (
                  <td className="ledger-actions">
                    {debt.status !== 'PAID' ? (
                      <button
                        type="button"
                        className="toolbar-btn"
                        onClick={() => onAction('repay', debt)}
                      >
                        Log Repayment
                      </button>
                    ) : null}
                    <button
                      type="button"
                      className="toolbar-btn"
                      onClick={() => onAction('add', debt)}
                    >
                      Add More
                    </button>
                    <button
                      type="button"
                      className="toolbar-btn toolbar-btn-danger"
                      onClick={() => onAction('delete', debt)}
                    >
                      Delete
                    </button>
                  </td>
                ) : null}
              </tr>
            );
          })}
        </tbody>
      </table>
    </div>
  );
}
