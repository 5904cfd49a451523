import { useId, useState, type FormEvent } from 'react';

import { serviceMessage } from '../../core/api/api-client';
import { branchId, type Branch } from '../../core/records/branch';
import type { User } from '../../core/records/user';
import { toast } from '../../core/toast/toast-store';
import { Modal } from '../../shell/widgets/Modal';
import { PasswordInput } from '../../shell/widgets/PasswordInput';
import { StaffApi } from '../api/staff-api';

import {
  branchOptionText,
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
    return value ? [{ value, text: branchOptionText(branch) }] : [];
  });

  const save = async (event: FormEvent<HTMLFormElement>) => {
    event.preventDefault();
    if (saving) return;
    setSaving(true);
    try {
      if (member) {
        await StaffApi.updateStaff(member._id ?? '', staffChanges(form));
        toast.success('Staff member updated.');
      } else {
        await StaffApi.createStaff(form);
        toast.success('Staff member added.');
      }
      onSaved();
    } catch (error) {
      toast.error(serviceMessage(error) || 'Failed to save staff member.');
      setSaving(false);
    }
  };

  return (
    <Modal
      open
      onClose={saving ? undefined : onClose}
      title={member ? 'Edit Staff Member' : 'Add New Staff Member'}
      width={420}
      footer={
        <>
          <button type="button" className="toolbar-btn" onClick={onClose} disabled={saving}>
            Cancel
          </button>
          <button
            type="submit"
            form={`${id}-form`}
            className="toolbar-btn toolbar-btn-primary"
            disabled={saving}
          >
            {saving ? 'Saving…' : 'Save Staff Member'}
          </button>
        </>
      }
    >
      <form id={`${id}-form`} className="admin-form" onSubmit={(event) => void save(event)}>
        <input
          className="input-field"
          type="text"
          value={form.name}
          onChange={set('name')}
          placeholder="Full Name"
          aria-label="Full Name"
          required
          autoComplete="off"
        />
        <input
          className="input-field"
          type="email"
          value={form.email}
          onChange={set('email')}
          placeholder="Email"
          aria-label="Email"
          required
          readOnly={member !== null}
          autoComplete="off"
        />
        <input
          className="input-field"
          type="tel"
          value={form.phone}
          onChange={set('phone')}
          placeholder="Phone"
          aria-label="Phone"
          required
          autoComplete="off"
        />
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
