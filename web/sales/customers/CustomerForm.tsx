import { useId, type FormEvent, type ReactNode } from 'react';

import type { CustomerFormData } from './customer-form-data';
import './customer-form.css';

export interface CustomerFormProps {
  formData: CustomerFormData;
  onChange: (next: CustomerFormData) => void;
  /** The caller stops the browser's own submission. */
  onSubmit: (event: FormEvent<HTMLFormElement>) => void;
  onCancel: () => void;
  isSaving?: boolean;
  submitLabel?: string;
}

/** A customer's details, shared by the counter's quick add and the customers page. */
export function CustomerForm({
  formData,
  onChange,
  onSubmit,
  onCancel,
  isSaving = false,
  submitLabel = 'Save Client',
}: CustomerFormProps) {
  const id = useId();
  const field = (name: keyof CustomerFormData) => ({
    id: `${id}-${name}`,
    name,
    className: 'input-field',
    value: formData[name],
    onChange: (event: { target: { value: string } }) =>
      onChange({ ...formData, [name]: event.target.value }),
  });
  const labelled = (name: keyof CustomerFormData, label: string, input: ReactNode) => (
    <div className="customer-form-field">
      <label htmlFor={`${id}-${name}`} className="customer-form-label">
        {label}
      </label>
      {input}
    </div>
  );

  return (
    <form onSubmit={onSubmit} className="form-stack customer-form">
      {labelled(
        'name',
        'Client Name',
        <input {...field('name')} type="text" required autoComplete="off" />,
      )}
      {labelled(
        'phone',
        'Phone Number',
        <input {...field('phone')} type="tel" autoComplete="off" />,
      )}
      {labelled('email', 'Email', <input {...field('email')} type="email" autoComplete="off" />)}
      {labelled(
        'address',
        'Address',
        <input {...field('address')} type="text" autoComplete="off" />,
      )}
      <div className="customer-form-pair">
        {labelled('city', 'City', <input {...field('city')} type="text" autoComplete="off" />)}
        {labelled('state', 'State', <input {...field('state')} type="text" autoComplete="off" />)}
      </div>
      {labelled('notes', 'Notes (optional)', <textarea {...field('notes')} rows={2} />)}
      <div className="customer-form-actions">
        <button type="button" className="toolbar-btn" onClick={onCancel}>
          Cancel
        </button>
        <button type="submit" className="toolbar-btn toolbar-btn-primary" disabled={isSaving}>
          {isSaving ? 'Saving…' : submitLabel}
        </button>
      </div>
    </form>
  );
}
