import type { FormEvent } from 'react';

import { Field } from './Field';
import { FormFooter } from './FormDialogButtons';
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
  const field = (name: keyof CustomerFormData) => ({
    name,
    className: 'input-field',
    value: formData[name],
    onChange: (event: { target: { value: string } }) =>
      onChange({ ...formData, [name]: event.target.value }),
  });
  return (
    <form onSubmit={onSubmit} className="form-stack customer-form">
      <Field label="Client Name">
        <input {...field('name')} type="text" required autoComplete="off" />
      </Field>
      <Field label="Phone Number">
        <input {...field('phone')} type="tel" autoComplete="off" />
      </Field>
      <Field label="Email">
        <input {...field('email')} type="email" autoComplete="off" />
      </Field>
      <Field label="Address">
        <input {...field('address')} type="text" autoComplete="off" />
      </Field>
      <div className="customer-form-pair">
        <Field label="City">
          <input {...field('city')} type="text" autoComplete="off" />
        </Field>
        <Field label="State">
          <input {...field('state')} type="text" autoComplete="off" />
        </Field>
      </div>
      <Field label="Notes (optional)">
        <textarea {...field('notes')} rows={2} />
      </Field>
      <FormFooter
        busy={isSaving}
        submitLabel={submitLabel}
        busyLabel="Saving…"
        onCancel={onCancel}
      />
    </form>
  );
}
