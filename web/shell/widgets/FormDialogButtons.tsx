export interface FormDialogButtonsProps {
  /** The form the submit button sends, when the buttons stand outside it in the dialog's footer. */
  formId?: string;
  /** While the form is being sent both buttons wait and the submit button reads `busyLabel`. */
  busy: boolean;
  submitLabel: string;
  busyLabel: string;
  /** Beyond the busy state, e.g. until an account name is resolved. */
  disabled?: boolean;
  onCancel: () => void;
}

/** "Cancel" and the primary button that submits the dialog's form. */
export function FormDialogButtons({
  formId,
  busy,
  submitLabel,
  busyLabel,
  disabled = false,
  onCancel,
}: FormDialogButtonsProps) {
  return (
    <>
      <button type="button" className="toolbar-btn" onClick={onCancel} disabled={busy}>
        Cancel
      </button>
      <button
        type="submit"
        form={formId}
        className="toolbar-btn toolbar-btn-primary"
        disabled={busy || disabled}
      >
        {busy ? busyLabel : submitLabel}
      </button>
    </>
  );
}

/** The same buttons in the dialog's footer strip, for a form that holds its own buttons. */
export function FormFooter(props: Omit<FormDialogButtonsProps, 'formId'>) {
  return (
    <div className="modal-footer">
      <FormDialogButtons {...props} />
    </div>
  );
}
