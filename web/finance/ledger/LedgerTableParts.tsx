import type { ReactNode } from 'react';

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
