import type { ReactNode } from 'react';

/** A labelled control of a dialog's form: the label above, the control below it. */
export function Field({ label, children }: { label: ReactNode; children: ReactNode }) {
  return (
    <label className="form-field">
      <span className="form-field-label">{label}</span>
      {children}
    </label>
  );
}
