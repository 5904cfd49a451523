export interface DialogButtonsProps {
  onCancel: () => void;
  busy: boolean;
  label: string;
  busyLabel: string;
  /** Beyond the busy state, e.g. until an account name is resolved. */
  disabled?: boolean;
}

/** "Cancel" and the submit button of a dialog's form. */
export function DialogButtons({
  onCancel,
  busy,
  label,
  busyLabel,
  disabled = false,
}: DialogButtonsProps) {
  return (
    <div className="modal-footer">
      <button type="button" className="toolbar-btn" onClick={onCancel} disabled={busy}>
        Cancel
      </button>
      <button type="submit" className="toolbar-btn toolbar-btn-primary" disabled={busy || disabled}>
        {busy ? busyLabel : label}
      </button>
    </div>
  );
}
