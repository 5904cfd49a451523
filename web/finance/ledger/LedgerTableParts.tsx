import type { ReactNode } from 'react';

export interface RowAction {
  label: string;
  onClick: () => void;
  danger?: boolean;
}

/** A row of a finance table; a row waiting in the queue is drawn faded. */
export function LedgerRow({ pending, children }: { pending?: boolean; children: ReactNode }) {
  return <tr className={pending ? 'ledger-pending' : undefined}>{children}</tr>;
}

/** The row's name in bold, marked while its change waits in the queue. */
export function RowName({ name, pending }: { name: ReactNode; pending?: boolean }) {
  return (
    <>
      <strong>{name}</strong>
      {pending ? (
        <span className="badge badge-warning ledger-pending-badge">Pending Sync</span>
      ) : null}
    </>
  );
}

export function ActionsHeader() {
  return <th className="ledger-actions">Actions</th>;
}

export function RowActions({ actions }: { actions: readonly RowAction[] }) {
  return (
    <td className="ledger-actions">
      {actions.map((action) => (
        <button
          key={action.label}
          type="button"
          className={action.danger ? 'toolbar-btn toolbar-btn-danger' : 'toolbar-btn'}
          onClick={action.onClick}
        >
          {action.label}
        </button>
      ))}
    </td>
  );
}
