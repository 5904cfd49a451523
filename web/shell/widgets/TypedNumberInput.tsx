import { useId, type InputHTMLAttributes, type ReactNode } from 'react';

import { readTypedNumber, type TypedRule } from '../../core/money/typed-number';

import { Field } from './Field';

type InputProps = Omit<InputHTMLAttributes<HTMLInputElement>, 'value' | 'onChange' | 'type'>;

export interface TypedNumberInputProps extends InputProps {
  /** The text as typed: what is read is what the person sees. */
  value: string;
  onChange: (text: string) => void;
  rule: TypedRule;
}

/** Why the field's text cannot be sent; nothing while it is blank (a required field says so). */
export function shownRefusal(text: string, rule: TypedRule): string | undefined {
  return text.trim() === '' ? undefined : readTypedNumber(text, rule).refusal;
}

/**
 * An amount or count field. A text field, not the browser's number field: that one hands over
 * an empty value for "1,000" while still showing it, and takes "1e308"; this one gives the
 * reader exactly what is shown. It keeps the spin-button role of a number field.
 */
export function TypedNumberInput({ value, onChange, rule, ...input }: TypedNumberInputProps) {
  const read = readTypedNumber(value, rule);
  const refused = shownRefusal(value, rule) !== undefined;
  return (
    <input
      autoComplete="off"
      {...input}
      type="text"
      role="spinbutton"
      inputMode={rule.kind === 'pieces' ? 'numeric' : 'decimal'}
      aria-invalid={refused || undefined}
      aria-valuenow={refused ? undefined : read.value}
      value={value}
      onChange={(event) => onChange(event.target.value)}
    />
  );
}

/** A labelled amount or count field with its refusal under it. */
export function TypedNumberField({
  label,
  ...props
}: TypedNumberInputProps & { label: ReactNode }) {
  const refusalId = useId();
  const refusal = shownRefusal(props.value, props.rule);
  return (
    <Field label={label} refusal={refusal} refusalId={refusalId}>
      <TypedNumberInput {...props} aria-describedby={refusal ? refusalId : undefined} />
    </Field>
  );
}
