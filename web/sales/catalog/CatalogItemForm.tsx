import type { FormEvent } from 'react';

import { capitalised } from '../../shell/format/display-text';
import { Field } from '../../shell/widgets/Field';
import { FormFooter } from '../../shell/widgets/FormDialogButtons';
import { TypedNumberField } from '../../shell/widgets/TypedNumberInput';

import { catalogItemTypes, catalogPriceRule, type CatalogForm } from './catalog-item';

export interface CatalogItemFormProps {
  form: CatalogForm;
  onChange: (form: CatalogForm) => void;
  onSubmit: (event: FormEvent<HTMLFormElement>) => void;
  onCancel: () => void;
  saving: boolean;
}

export function CatalogItemForm({
  form,
  onChange,
  onSubmit,
  onCancel,
  saving,
}: CatalogItemFormProps) {
  const set = <K extends keyof CatalogForm>(key: K, value: CatalogForm[K]) =>
    onChange({ ...form, [key]: value });

  return (
    <form className="form-stack" onSubmit={onSubmit}>
      <Field label="Name">
        <input
          className="input-field"
          required
          value={form.name}
          onChange={(event) => set('name', event.target.value)}
        />
      </Field>
      <Field label="Description (optional)">
        <textarea
          className="input-field catalog-description"
          rows={2}
          value={form.description}
          onChange={(event) => set('description', event.target.value)}
        />
      </Field>
      <div className="catalog-types" role="group" aria-label="Type">
        {catalogItemTypes.map((type) => (
          <button
            key={type}
            type="button"
            className={form.type === type ? 'toolbar-btn toolbar-btn-primary' : 'toolbar-btn'}
            aria-pressed={form.type === type}
            onClick={() => set('type', type)}
          >
            {capitalised(type)}
          </button>
        ))}
      </div>
      <div className="catalog-row">
        <TypedNumberField
          label="Price"
          rule={catalogPriceRule}
          className="input-field"
          required
          value={form.price}
          onChange={(text) => set('price', text)}
        />
        <Field label="Unit (e.g. piece, hour)">
          <input
            className="input-field"
            value={form.unit}
            onChange={(event) => set('unit', event.target.value)}
          />
        </Field>
        <Field label="Currency">
          <input
            className="input-field"
            value={form.currency}
            onChange={(event) => set('currency', event.target.value.toUpperCase())}
          />
        </Field>
      </div>
      <FormFooter busy={saving} submitLabel="Save Item" busyLabel="Saving…" onCancel={onCancel} />
    </form>
  );
}
