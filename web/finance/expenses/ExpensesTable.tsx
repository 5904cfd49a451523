import { nairaText } from '../../core/money/money';
import type { PendingRow } from '../../core/offline/list-overlay';
import { branchNameOf, type Branch } from '../../core/records/branch';
import { calendarDateText } from '../../shell/format/display-text';
import { RowActions } from '../../shell/widgets/RowActions';
import { ActionsHeader, LedgerRow, RowName } from '../ledger/LedgerTableParts';

import type { Expense } from './expense';
import { expenseCreatorName } from './expense-form';

export interface ExpensesTableProps {
  rows: readonly PendingRow<Expense>[];
  branches: readonly Branch[];
  /** Without the right to manage expenses the rows carry no actions. */
  canManage: boolean;
  onEdit: (expense: PendingRow<Expense>) => void;
  onDelete: (expense: PendingRow<Expense>) => void;
}

export function ExpensesTable({ rows, branches, canManage, onEdit, onDelete }: ExpensesTableProps) {
  return (
    <div className="ledger-table-wrap">
      <table className="data-table">
        <thead>
          <tr>
            <th>Title</th>
            <th>Category</th>
            <th>Amount</th>
            <th>Branch</th>
            <th>Created By</th>
            <th>Date</th>
            {canManage ? <ActionsHeader /> : null}
          </tr>
        </thead>
        <tbody>
          {rows.map((expense, index) => (
            <LedgerRow key={`${expense._id}-${index}`} pending={expense._pendingSync}>
              <td>
                <RowName name={expense.title} pending={expense._pendingSync} />
                {expense.description ? (
                  <div className="ledger-note">{expense.description}</div>
                ) : null}
              </td>
              <td>
                <span className="badge badge-info">{expense.category}</span>
              </td>
              <td>
                <strong>{nairaText(expense.amount)}</strong>
              </td>
              <td>{branchNameOf(expense.branchId, branches)}</td>
              <td>{expenseCreatorName(expense)}</td>
              <td className="ledger-nowrap">{calendarDateText(expense.date)}</td>
              {canManage ? (
                <td className="ledger-actions">
                  <RowActions
                    actions={[
                      { label: 'Edit', onClick: () => onEdit(expense) },
                      { label: 'Delete', onClick: () => onDelete(expense), danger: true },
                    ]}
                  />
                </td>
              ) : null}
            </LedgerRow>
          ))}
        </tbody>
      </table>
    </div>
  );
}
