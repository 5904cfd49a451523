import type { FormEvent } from 'react';

import { FormFooter } from '../../shell/widgets/FormDialogButtons';

import type { SupplierFormData } from './supplier';

export interface SupplierFormProps {
  formData: SupplierFormData;
  onChange: (next: SupplierFormData) => void;
  /** The caller stops the browser's own submission. */
  onSubmit: (event: FormEvent<HTMLFormElement>) => void;
  onCancel: () => void;
  isSaving: boolean;
}

const fields: { name: keyof SupplierFormData; placeholder: string; type?: string }[] = [
  { name: 'name', placeholder: 'Supplier Name' },
  { name: 'contactPerson', placeholder: 'Contact Person' },
  { name: 'phone', placeholder: 'Phone Number', type: 'tel' },
  { name: 'email', placeholder: 'Email', type: 'email' },
  { name: 'address', placeholder: 'Address' },
  { name: 'category', placeholder: 'Category (e.g. Beverages)' },
];

/** A supplier's details in single-line boxes named by their placeholders. */
export function SupplierForm({
  formData,
  onChange,
  onSubmit,
  onCancel,
  isSaving,
}: SupplierFormProps) {
  return (
    <form className="form-stack" onSubmit={onSubmit}>
      {fields.map((field) => (
        <input
          key={field.name}
          className="input-field"
          type={field.type ?? 'text'}
          name={field.name}
          placeholder={field.placeholder}
          aria-label={field.placeholder}
          required={field.name === 'name'}
          autoComplete="off"
          value={formData[field.name]}
          onChange={(event) => onChange({ ...formData, [field.name]: event.target.value })}
        />
      ))}
      <FormFooter
        busy={isSaving}
        submitLabel="Save Supplier"
        busyLabel="Saving…"
        onCancel={onCancel}
      />
    </form>
  );
}
