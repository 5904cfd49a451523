import type { ReactNode } from 'react';

export interface ListBodyProps {
  loading: boolean;
  empty: boolean;
  emptyText: string;
  children: ReactNode;
}

/** A list's place on the page: "Loading…", its empty text, or the list itself. */
export function ListBody({ loading, empty, emptyText, children }: ListBodyProps) {
  if (loading) return <p className="admin-note">Loading…</p>;
  if (empty) return <p className="admin-note">{emptyText}</p>;
  return <>{children}</>;
}

export interface FormDialogFooterProps {
  formId: string;
  busy: boolean;
  submitLabel: string;
  busyLabel: string;
  onCancel: () => void;
}

/** "Cancel" and the primary button that submits the dialog's form; both wait while it runs. */
export function FormDialogFooter({
  formId,
  busy,
  submitLabel,
  busyLabel,
  onCancel,
}: FormDialogFooterProps) {
  return (
    <>
      <button type="button" className="toolbar-btn" onClick={onCancel} disabled={busy}>
        Cancel
      </button>
      <button
        type="submit"
        form={formId}
        className="toolbar-btn toolbar-btn-primary"
        disabled={busy}
      >
        {busy ? busyLabel : submitLabel}
      </button>
    </>
  );
}

/** A list page's header: its title, and the primary button that adds to the list. */
export function ListPageHeader({
  title,
  addLabel,
  onAdd,
}: {
  title: string;
  addLabel: string;
  onAdd: () => void;
}) {
  return (
    <div className="page-header">
      <h1 className="page-title">{title}</h1>
      <button type="button" className="toolbar-btn toolbar-btn-primary" onClick={onAdd}>
        {addLabel}
      </button>
    </div>
  );
}
