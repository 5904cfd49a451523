import { useId, useState, type FormEvent } from 'react';

import { branchDisplayName, branchId, type Branch } from '../../core/records/branch';
import type { User } from '../../core/records/user';
import { withFailureToast } from '../../core/toast/failure-toast';
import { toast } from '../../core/toast/toast-store';
import { FormDialogButtons } from '../../shell/widgets/FormDialogButtons';
import { Modal } from '../../shell/widgets/Modal';
import { PasswordInput } from '../../shell/widgets/PasswordInput';
import { StaffApi } from '../api/staff-api';

import {
  emptyStaffForm,
  staffChanges,
  staffFormOf,
  staffRoleOptions,
  type StaffForm,
} from './staff-form';

export interface StaffFormDialogProps {
  /** The member being edited; null when adding one. */
  member: User | null;
  branches: Branch[];
  onClose: () => void;
  onSaved: () => void;
}

const textFields = [
  { name: 'name', label: 'Full Name', type: 'text' },
  { name: 'email', label: 'Email', type: 'email' },
  { name: 'phone', label: 'Phone', type: 'tel' },
] as const;

/**
 * A value the choices do not offer (a role that is not offered, a branch that was not loaded) is
 * kept as a blank entry, so the choice claims nothing and saving sends the value unchanged.
 */
function KeptValue({ value, offered }: { value: string; offered: string[] }) {
  return offered.includes(value) ? null : <option value={value} hidden />;
}

/**
 * Adding or editing a staff member. Mounted only while open, so its fields (the password among
 * them) start afresh every time and go when it closes.
 */
export function StaffFormDialog({ member, branches, onClose, onSaved }: StaffFormDialogProps) {
  const [form, setForm] = useState<StaffForm>(() =>
    member ? staffFormOf(member) : emptyStaffForm,
  );
  const [saving, setSaving] = useState(false);
  const id = useId();
  const set = (field: keyof StaffForm) => (event: { target: { value: string } }) =>
    setForm((current) => ({ ...current, [field]: event.target.value }));
  const branchOptions = branches.flatMap((branch) => {
    const value = branchId(branch);
    return value ? [{ value, text: branchDisplayName(branch) }] : [];
  });

  const save = async (event: FormEvent<HTMLFormElement>) => {
    event.preventDefault();
    if (saving) return;
    setSaving(true);
    try {
      await withFailureToast(
        () =>
          member
            ? StaffApi.updateStaff(member._id ?? '', staffChanges(form))
            : StaffApi.createStaff(form),
        'Failed to save staff member.',
      );
    } catch {
      // Toasted; the dialog stays open with its input.
      setSaving(false);
      return;
    }
    toast.success(member ? 'Staff member updated.' : 'Staff member added.');
    onSaved();
  };

  return (
    <Modal
      open
      onClose={saving ? undefined : onClose}
      title={member ? 'Edit Staff Member' : 'Add New Staff Member'}
      width={420}
      footer={
        <FormDialogButtons
          formId={`${id}-form`}
          busy={saving}
          submitLabel="Save Staff Member"
          busyLabel="Saving…"
          onCancel={onClose}
        />
      }
    >
      <form
        id={`${id}-form`}
        className="form-stack admin-form"
        onSubmit={(event) => void save(event)}
      >
        {textFields.map(({ name, label, type }) => (
          <input
            key={name}
            className="input-field"
            type={type}
            value={form[name]}
            onChange={set(name)}
            placeholder={label}
            aria-label={label}
            required
            // The e-mail names the account: it stays as it is when editing.
            readOnly={name === 'email' && member !== null}
            autoComplete="off"
          />
        ))}
        {member ? null : (
          <label htmlFor={`${id}-password`} className="visually-hidden">
            Password
          </label>
        )}
        {member ? null : (
          <PasswordInput
            id={`${id}-password`}
            className="input-field"
            value={form.password}
            onChange={set('password')}
            placeholder="Password (leave blank to auto-generate)"
            // Never the owner's own saved password.
            autoComplete="new-password"
          />
        )}
        <select className="input-field" value={form.role} onChange={set('role')} aria-label="Role">
          <KeptValue value={form.role} offered={staffRoleOptions.map((option) => option.value)} />
          {staffRoleOptions.map((option) => (
            <option key={option.value} value={option.value}>
              {option.label}
            </option>
          ))}
        </select>
        <select
          className="input-field"
          value={form.branchId}
          onChange={set('branchId')}
          aria-label="Branch"
        >
          <option value="">All Branches</option>
          <KeptValue value={form.branchId} offered={['', ...branchOptions.map((o) => o.value)]} />
          {branchOptions.map((option) => (
            <option key={option.value} value={option.value}>
              {option.text}
            </option>
          ))}
        </select>
      </form>
    </Modal>
  );
}
