import { useId, type ReactElement } from 'react';

export interface LedgerFieldProps {
  label: string;
  /** Given the id that ties the label to it. */
  children: (id: string) => ReactElement;
}

/** A labelled field of the finance forms. */
export function LedgerField({ label, children }: LedgerFieldProps) {
  const id = useId();
  return (
    <div className="ledger-field">
      <label htmlFor={id}>{label}</label>
      {children(id)}
    </div>
  );
}
