import { useId, useLayoutEffect, useRef, type InputHTMLAttributes, type ReactNode } from 'react';

import { readTypedNumber, type TypedRule } from '../../core/money/typed-number';

import { Field } from './Field';

type InputProps = Omit<InputHTMLAttributes<HTMLInputElement>, 'value' | 'onChange' | 'type'>;

export interface TypedNumberInputProps extends InputProps {
  /** The text as typed: what is read is what the person sees. */
  value: string;
  onChange: (text: string) => void;
  rule: TypedRule;
  /** A further reason to refuse a value the rule reads (a total it would make, say). */
  otherRefusal?: string | undefined;
}

/** Why the field's text cannot be sent; nothing while it is blank (a required field says so). */
export function shownRefusal(
  text: string,
  rule: TypedRule,
  otherRefusal?: string,
): string | undefined {
  if (text.trim() === '') return undefined;
  return readTypedNumber(text, rule).refusal ?? otherRefusal;
}

/**
 * An amount or count field. A text field, not the browser's number field: that one hands over
 * an empty value for "1,000" while still showing it, and takes "1e308"; this one gives the
 * reader exactly what is shown. It keeps the spin-button role of a number field. A refused text
 * also makes the field invalid, so that its form cannot be sent while it shows.
 */
export function TypedNumberInput({
  value,
  onChange,
  rule,
  otherRefusal,
  ...input
}: TypedNumberInputProps) {
  const read = readTypedNumber(value, rule);
  const refusal = shownRefusal(value, rule, otherRefusal);
  const refused = refusal !== undefined;
  const ref = useRef<HTMLInputElement>(null);
  useLayoutEffect(() => ref.current?.setCustomValidity(refusal ?? ''), [refusal]);
  return (
    <input
      ref={ref}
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
  const refusal = shownRefusal(props.value, props.rule, props.otherRefusal);
  return (
    <Field label={label} refusal={refusal} refusalId={refusalId}>
      <TypedNumberInput {...props} aria-describedby={refusal ? refusalId : undefined} />
    </Field>
  );
}
