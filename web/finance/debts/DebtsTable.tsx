import { nairaText } from '../../core/money/money';
import type { PendingRow } from '../../core/offline/list-overlay';
import type { Debt } from '../../core/records/debt';
import { RowActions } from '../../shell/widgets/RowActions';
import { ActionsHeader, LedgerRow, RowName } from '../ledger/LedgerTableParts';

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
  // A paid debt can still take an added amount or be deleted, but not a repayment.
  const actionsFor = (debt: PendingRow<Debt>) => [
    debt.status !== 'PAID' && { label: 'Log Repayment', onClick: () => onAction('repay', debt) },
    { label: 'Add More', onClick: () => onAction('add', debt) },
    { label: 'Delete', onClick: () => onAction('delete', debt), danger: true },
  ];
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
            {canManage ? <ActionsHeader /> : null}
          </tr>
        </thead>
        <tbody>
          {rows.map((debt, index) => {
            const badge = debtStatusBadge(debt.status);
            const due = dueDateCell(debt, today);
            return (
              <LedgerRow key={`${debt._id}-${index}`} pending={debt._pendingSync}>
                <td>
                  <RowName name={debt.partyName} pending={debt._pendingSync} />
                </td>
                <td className="ledger-nowrap">{nairaText(debt.amount)}</td>
                <td className="ledger-nowrap">{nairaText(debt.paidAmount)}</td>
                <td className="ledger-nowrap">
                  <strong>{nairaText(debt.remainingAmount)}</strong>
                </td>
                <td>
                  <span className={`badge ${badge.className}`}>{badge.label}</span>
                </td>
                <td
                  className="ledger-nowrap"
                  style={{ color: due.overdue ? 'var(--danger-text)' : 'var(--text-tertiary)' }}
                >
                  {due.text}
                </td>
                {canManage ? (
                  <td className="ledger-actions">
                    <RowActions actions={actionsFor(debt)} />
                  </td>
                ) : null}
              </LedgerRow>
            );
          })}
        </tbody>
      </table>
    </div>
  );
}
