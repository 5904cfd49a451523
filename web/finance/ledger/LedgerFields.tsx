import { LedgerField } from './LedgerField';

interface TextFieldProps {
  label: string;
  value: string;
  onChange: (value: string) => void;
}

/** A required line of text. */
export function TextField({ label, value, onChange }: TextFieldProps) {
  return (
    <LedgerField label={label}>
      {(id) => (
        <input
          id={id}
          className="input-field"
          value={value}
          onChange={(event) => onChange(event.target.value)}
          required
          autoComplete="off"
        />
      )}
    </LedgerField>
  );
}

/** A naira amount, typed as text; it is checked when the form is sent. */
export function AmountField({ label, value, onChange }: TextFieldProps) {
  return (
    <LedgerField label={label}>
      {(id) => (
        <input
          id={id}
          className="input-field"
          type="number"
          step="any"
          inputMode="decimal"
          value={value}
          onChange={(event) => onChange(event.target.value)}
          required
        />
      )}
    </LedgerField>
  );
}

export function DateField({ label, value, onChange }: TextFieldProps) {
  return (
    <LedgerField label={label}>
      {(id) => (
        <input
          id={id}
          className="input-field"
          type="date"
          value={value}
          onChange={(event) => onChange(event.target.value)}
          required
        />
      )}
    </LedgerField>
  );
}

/** Free text over two lines, never required. */
export function NoteField({ label, value, onChange }: TextFieldProps) {
  return (
    <LedgerField label={label}>
      {(id) => (
        <textarea
          id={id}
          className="input-field"
          rows={2}
          value={value}
          onChange={(event) => onChange(event.target.value)}
        />
      )}
    </LedgerField>
  );
}
