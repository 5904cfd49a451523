import type { InputHTMLAttributes } from 'react';

import { Field } from '../../shell/widgets/Field';
import { TypedNumberField } from '../../shell/widgets/TypedNumberInput';

import { ledgerAmountRule } from './form-checks';

/** What each kind of field is: a required line of text, a naira amount, or a calendar date. */
const inputKinds = {
  text: { autoComplete: 'off' },
  // Read by the ledger's amount rule; a refusal shows under the field and nothing is sent.
  amount: {},
  date: { type: 'date' },
} satisfies Record<string, InputHTMLAttributes<HTMLInputElement>>;

interface FieldProps {
  label: string;
  value: string;
  onChange: (value: string) => void;
}

export function InputField({
  kind,
  label,
  value,
  onChange,
}: FieldProps & { kind: keyof typeof inputKinds }) {
  if (kind === 'amount') {
    return (
      <TypedNumberField
        label={label}
        rule={ledgerAmountRule}
        className="input-field"
        value={value}
        onChange={onChange}
        required
      />
    );
  }
  return (
    <Field label={label}>
      <input
        className="input-field"
        {...inputKinds[kind]}
        value={value}
        onChange={(event) => onChange(event.target.value)}
        required
      />
    </Field>
  );
}

/** Free text over two lines, never required. */
export function NoteField({ label, value, onChange }: FieldProps) {
  return (
    <Field label={label}>
      <textarea
        className="input-field ledger-note-input"
        rows={2}
        value={value}
        onChange={(event) => onChange(event.target.value)}
      />
    </Field>
  );
}
