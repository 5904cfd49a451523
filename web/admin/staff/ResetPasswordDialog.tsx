import { useId, useState, type FormEvent } from 'react';

import type { User } from '../../core/records/user';
import { withFailureToast } from '../../core/toast/failure-toast';
import { toast } from '../../core/toast/toast-store';
import { FormDialogButtons } from '../../shell/widgets/FormDialogButtons';
import { Modal } from '../../shell/widgets/Modal';
import { PasswordInput } from '../../shell/widgets/PasswordInput';
import { StaffApi } from '../api/staff-api';

export interface ResetPasswordDialogProps {
  member: User;
  onClose: () => void;
}

/**
 * Sets a member's new password. The typed password lives only in this dialog, which is mounted
 * while it is open: every opening starts empty and nothing of it outlives the dialog.
 */
export function ResetPasswordDialog({ member, onClose }: ResetPasswordDialogProps) {
  const [password, setPassword] = useState('');
  const [resetting, setResetting] = useState(false);
  const id = useId();
  const name = member.name ?? '';

  const reset = async (event: FormEvent<HTMLFormElement>) => {
    event.preventDefault();
    const newPassword = password.trim();
    if (resetting || newPassword === '') return;
    setResetting(true);
    try {
      await withFailureToast(
        () => StaffApi.resetStaffPassword(member._id ?? '', newPassword),
        'Failed to reset password.',
      );
    } catch {
      // Toasted; the dialog stays open with what was typed.
      setResetting(false);
      return;
    }
    setPassword('');
    toast.success(`Password reset for ${name}.`);
    onClose();
  };

  return (
    <Modal
      open
      onClose={resetting ? undefined : onClose}
      title={`Reset Password — ${name}`}
      width={360}
      footer={
        <FormDialogButtons
          formId={`${id}-form`}
          busy={resetting}
          submitLabel="Reset Password"
          busyLabel="Resetting…"
          onCancel={onClose}
        />
      }
    >
      <form id={`${id}-form`} onSubmit={(event) => void reset(event)}>
        <label htmlFor={`${id}-password`} className="visually-hidden">
          New password
        </label>
        <PasswordInput
          id={`${id}-password`}
          className="input-field"
          value={password}
          onChange={(event) => setPassword(event.target.value)}
          placeholder="New password"
          required
          autoComplete="new-password"
        />
      </form>
    </Modal>
  );
}
