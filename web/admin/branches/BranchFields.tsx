import { useId } from 'react';

import type { BranchForm } from './branch-form';

export interface BranchFieldsProps {
  form: BranchForm;
  onChange: (next: BranchForm) => void;
  /** Labels above the fields; without them the placeholders name the fields. */
  labelled?: boolean;
}

const fields: { name: keyof BranchForm; label: string; type: string; required?: boolean }[] = [
  { name: 'branchName', label: 'Branch Name', type: 'text', required: true },
  { name: 'location', label: 'Location', type: 'text', required: true },
  { name: 'address', label: 'Address', type: 'text' },
  { name: 'phone', label: 'Phone', type: 'tel' },
  { name: 'email', label: 'Email', type: 'email' },
];

/** The five fields of a branch, shared by the add and edit dialog and the details tab. */
export function BranchFields({ form, onChange, labelled = false }: BranchFieldsProps) {
  const id = useId();
  return fields.map(({ name, label, type, required }) => {
    const input = (
      <input
        id={`${id}-${name}`}
        className="input-field"
        type={type}
        value={form[name]}
        onChange={(event) => onChange({ ...form, [name]: event.target.value })}
        placeholder={label}
        aria-label={labelled ? undefined : label}
        required={required}
        autoComplete="off"
      />
    );
    if (!labelled) return <div key={name}>{input}</div>;
    return (
      <div key={name} className="admin-field">
        <label htmlFor={`${id}-${name}`} className="admin-field-label">
          {label}
        </label>
        {input}
      </div>
    );
  });
}
