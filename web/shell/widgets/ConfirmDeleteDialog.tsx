import { useState } from 'react';

import { Modal } from './Modal';

export interface ConfirmDeleteDialogProps {
  open: boolean;
  onClose: () => void;
  /** The deletion; a rejection keeps the dialog open so the user can retry or cancel. */
  onConfirm: () => Promise<unknown>;
  title?: string;
  message?: string;
  /** The confirming button, and its text while the action runs. */
  confirmLabel?: string;
  busyLabel?: string;
}

export function ConfirmDeleteDialog({
  open,
  onClose,
  onConfirm,
  title = 'Delete item',
  message = 'This action cannot be undone. Are you sure you want to continue?',
  confirmLabel = 'Delete',
  busyLabel = 'Deleting…',
}: ConfirmDeleteDialogProps) {
  const [busy, setBusy] = useState(false);

  const confirm = async () => {
    setBusy(true);
    try {
      await onConfirm();
    } catch {
      // The caller's action has already reported the failure (the API client toasts it).
      setBusy(false);
      return;
    }
    setBusy(false);
    onClose();
  };

  return (
    <Modal
      open={open}
      onClose={busy ? undefined : onClose}
      title={title}
      width={420}
      footer={
        <>
          <button type="button" className="toolbar-btn" onClick={onClose} disabled={busy}>
            Cancel
          </button>
          <button
            type="button"
            className="toolbar-btn toolbar-btn-danger"
            onClick={() => void confirm()}
            disabled={busy}
          >
            {busy ? busyLabel : confirmLabel}
          </button>
        </>
      }
    >
      <p className="confirm-delete-message">{message}</p>
    </Modal>
  );
}
