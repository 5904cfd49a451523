import { useEffect, useRef, useState, type InputHTMLAttributes } from 'react';

import { isWholeDate, isWholeMonth, isWholeYear } from '../../core/dates/calendar-day';
import { pagedListDelayMs } from '../hooks/use-paged-list';

export type DateFilterKind = 'date' | 'month' | 'year';

const isWhole: Record<DateFilterKind, (text: string) => boolean> = {
  date: isWholeDate,
  month: isWholeMonth,
  year: isWholeYear,
};

type InputProps = Omit<InputHTMLAttributes<HTMLInputElement>, 'type' | 'value' | 'onChange'>;

export interface DateFilterInputProps extends InputProps {
  /** A day (yyyy-mm-dd), a month (yyyy-mm) or a year typed as four digits. */
  kind?: DateFilterKind;
  /** The value the list is filtered by. */
  value: string;
  /** Gets a whole value, or the empty text when the field is cleared. */
  onChange: (value: string) => void;
  /** How long a value must stand before it is handed on; 0 where the list waits by itself. */
  settleMs?: number;
}

/**
 * A date field of a filter. A date field holds a new whole date at almost every key (the year
 * passes through 0002, 0020 and 0202), so what is typed goes on only once it is whole, or empty,
 * and has stood for `settleMs`: one request for one date typed, not one per key.
 */
export function DateFilterInput({
  kind = 'date',
  value,
  onChange,
  settleMs = pagedListDelayMs,
  onBlur,
  ...input
}: DateFilterInputProps) {
  const [typed, setTyped] = useState(value);
  const [applied, setApplied] = useState(value);
  // A value set from outside (a cleared filter, another mode's) replaces what was typed.
  if (value !== applied) {
    setApplied(value);
    setTyped(value);
  }

  const latest = useRef(onChange);
  useEffect(() => {
    latest.current = onChange;
  });
  const waiting = useRef<{ timer: ReturnType<typeof setTimeout>; text: string } | null>(null);
  const handOn = (text: string) => {
    waiting.current = null;
    latest.current(text);
  };
  const cancel = () => {
    if (waiting.current) clearTimeout(waiting.current.timer);
    waiting.current = null;
  };
  // A value set from outside also drops what was waiting to go.
  useEffect(() => {
    const pending = waiting.current;
    if (pending && pending.text !== value) {
      clearTimeout(pending.timer);
      waiting.current = null;
    }
  }, [value]);
  // A field that goes (another date mode chosen) still hands on the value it was waiting with.
  useEffect(
    () => () => {
      const pending = waiting.current;
      if (!pending) return;
      clearTimeout(pending.timer);
      handOn(pending.text);
    },
    [],
  );

  const type = (text: string) => {
    setTyped(text);
    cancel();
    if ((text !== '' && !isWhole[kind](text)) || text === value) return;
    if (settleMs <= 0) handOn(text);
    else waiting.current = { timer: setTimeout(() => handOn(text), settleMs), text };
  };

  return (
    <input
      {...input}
      type={kind === 'year' ? 'text' : kind}
      inputMode={kind === 'year' ? 'numeric' : input.inputMode}
      value={typed}
      onChange={(event) => type(event.target.value)}
      onBlur={(event) => {
        // Left half typed, the field shows again what the list is filtered by.
        if (typed !== '' && !isWhole[kind](typed)) setTyped(value);
        onBlur?.(event);
      }}
    />
  );
}
