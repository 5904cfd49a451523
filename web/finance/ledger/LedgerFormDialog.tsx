import { useId, type FormEvent, type ReactNode } from 'react';

import { FormDialogButtons } from '../../shell/widgets/FormDialogButtons';
import { Modal } from '../../shell/widgets/Modal';

export interface LedgerFormDialogProps {
  title: string;
  width: number;
  submitLabel: string;
  /** While a change is being sent the buttons are disabled and the dialog stays. */
  saving: boolean;
  onSubmit: () => void;
  onClose: () => void;
  /** The form's fields. */
  children: ReactNode;
}

/** A finance form in a dialog: its fields, then "Cancel" and the submit button. */
export function LedgerFormDialog({
  title,
  width,
  submitLabel,
  saving,
  onSubmit,
  onClose,
  children,
}: LedgerFormDialogProps) {
  const formId = useId();
  const submit = (event: FormEvent<HTMLFormElement>) => {
    event.preventDefault();
    onSubmit();
  };
  return (
    <Modal
      open
      onClose={saving ? undefined : onClose}
      title={title}
      width={width}
      footer={
        <FormDialogButtons
          formId={formId}
          busy={saving}
          submitLabel={submitLabel}
          busyLabel="Saving…"
          onCancel={onClose}
        />
      }
    >
      <form id={formId} className="form-stack" onSubmit={submit}>
        {children}
      </form>
    </Modal>
  );
}
