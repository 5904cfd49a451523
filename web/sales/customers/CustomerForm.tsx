import { useId, type FormEvent } from 'react';

import type { CustomerFormData } from './customer-form-data';

export interface CustomerFormProps {
  formData: CustomerFormData;
  onChange: (next: CustomerFormData) => void;
  /** The caller stops the browser's own submission. */
  onSubmit: (event: FormEvent<HTMLFormElement>) => void;
  onCancel: () => void;
  isSaving?: boolean;
  submitLabel?: string;
}

const fieldStyle = { display: 'flex', flexDirection: 'column', gap: 4 } as const;
const labelStyle = { fontSize: 12, fontWeight: 600, color: 'var(--text-secondary)' } as const;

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

  return (
    <form onSubmit={onSubmit} style={{ display: 'flex', flexDirection: 'column', gap: 12 }}>
      <div style={fieldStyle}>
        <label htmlFor={`${id}-name`} style={labelStyle}>
          Client Name
        </label>
        <input {...field('name')} type="text" required autoComplete="off" />
      </div>
      <div style={fieldStyle}>
        <label htmlFor={`${id}-phone`} style={labelStyle}>
          Phone Number
        </label>
        <input {...field('phone')} type="tel" autoComplete="off" />
      </div>
      <div style={fieldStyle}>
        <label htmlFor={`${id}-email`} style={labelStyle}>
          Email
        </label>
        <input {...field('email')} type="email" autoComplete="off" />
      </div>
      <div style={fieldStyle}>
        <label htmlFor={`${id}-address`} style={labelStyle}>
          Address
        </label>
        <input {...field('address')} type="text" autoComplete="off" />
      </div>
      <div style={{ display: 'grid', gridTemplateColumns: '1fr 1fr', gap: 12 }}>
        <div style={fieldStyle}>
          <label htmlFor={`${id}-city`} style={labelStyle}>
            City
          </label>
          <input {...field('city')} type="text" autoComplete="off" />
        </div>
        <div style={fieldStyle}>
          <label htmlFor={`${id}-state`} style={labelStyle}>
            State
          </label>
          <input {...field('state')} type="text" autoComplete="off" />
        </div>
      </div>
      <div style={fieldStyle}>
        <label htmlFor={`${id}-notes`} style={labelStyle}>
          Notes (optional)
        </label>
        <textarea {...field('notes')} rows={2} style={{ resize: 'vertical' }} />
      </div>
      <div style={{ display: 'flex', justifyContent: 'flex-end', gap: 8 }}>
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
