import { useId, type FormEvent } from 'react';

import { Field } from '../../shell/widgets/Field';
import { FormFooter } from '../../shell/widgets/FormDialogButtons';
import { TypedNumberField } from '../../shell/widgets/TypedNumberInput';

import { documentAmountRule, type DocumentForm, type DocumentKind } from './document-kinds';

export interface DocumentDialogProps {
  kind: DocumentKind;
  form: DocumentForm;
  onChange: (form: DocumentForm) => void;
  onSave: () => void;
  onCancel: () => void;
}

/** The create dialog over the page (not the window); only "Cancel" or saving closes it. */
export function DocumentDialog({ kind, form, onChange, onSave, onCancel }: DocumentDialogProps) {
  const titleId = useId();
  const set = (key: keyof DocumentForm, value: string) => onChange({ ...form, [key]: value });
  const submit = (event: FormEvent<HTMLFormElement>) => {
    event.preventDefault();
    onSave();
  };

  return (
    <div className="document-layer">
      <div className="document-panel" role="dialog" aria-modal="true" aria-labelledby={titleId}>
        <h2 id={titleId} className="document-title">
          {kind.dialogTitle}
        </h2>
        <form className="form-stack" onSubmit={submit}>
          <Field label="Client Name">
            <input
              className="input-field"
              required
              value={form.client}
              onChange={(event) => set('client', event.target.value)}
            />
          </Field>
          <TypedNumberField
            label="Amount (₦)"
            rule={documentAmountRule}
            className="input-field"
            required
            value={form.amount}
            onChange={(text) => set('amount', text)}
          />
          <div className="document-row">
            <Field label="Date">
              <input
                className="input-field"
                type="date"
                required
                value={form.date}
                onChange={(event) => set('date', event.target.value)}
              />
            </Field>
            <Field label={kind.term.label}>
              <input
                className="input-field"
                type={kind.term.input}
                required
                placeholder={kind.term.placeholder}
                value={form.term}
                onChange={(event) => set('term', event.target.value)}
              />
            </Field>
          </div>
          <Field label="Status">
            <select
              className="input-field"
              value={form.status}
              onChange={(event) => set('status', event.target.value)}
            >
              {kind.statuses.map((status) => (
                <option key={status} value={status}>
                  {status}
                </option>
              ))}
            </select>
          </Field>
          <FormFooter
            busy={false}
            submitLabel={kind.saveLabel}
            busyLabel={kind.saveLabel}
            onCancel={onCancel}
          />
        </form>
      </div>
    </div>
  );
}
