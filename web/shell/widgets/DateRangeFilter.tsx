import { useEffect, useRef, useState } from 'react';

import { DateFilterInput } from './DateFilterInput';
import {
  emptyDateFilterValues,
  periodFor,
  type DateFilterMode,
  type DateFilterValues,
  type DatePeriod,
} from './date-period';

export interface DateRangeFilterProps {
  onChange: (period: DatePeriod) => void;
}

const modes: { value: DateFilterMode; label: string }[] = [
  { value: 'all', label: 'All Time' },
  { value: 'date', label: 'Specific Date' },
  { value: 'range', label: 'Date Range' },
  { value: 'month', label: 'Month' },
  { value: 'monthRange', label: 'Month Range' },
];

export function DateRangeFilter({ onChange }: DateRangeFilterProps) {
  const [mode, setMode] = useState<DateFilterMode>('all');
  const [values, setValues] = useState<DateFilterValues>(emptyDateFilterValues);
  const onChangeRef = useRef(onChange);

  useEffect(() => {
    onChangeRef.current = onChange;
  });

  // Reported once when the filter appears and after every change of mode or input (a typed date
  // counts once it is whole and has stood a moment).
  useEffect(() => {
    onChangeRef.current(periodFor(mode, values));
  }, [mode, values]);

  const input = (field: keyof DateFilterValues, type: 'date' | 'month', label: string) => (
    <DateFilterInput
      kind={type}
      className="input-field date-range-input"
      aria-label={label}
      value={values[field]}
      onChange={(value) => setValues((current) => ({ ...current, [field]: value }))}
    />
  );
  const to = <span className="date-range-to">to</span>;

  return (
    <div className="date-range-filter control-row">
      <select
        className="input-field date-range-mode"
        aria-label="Period"
        value={mode}
        onChange={(event) => setMode(event.target.value as DateFilterMode)}
      >
        {modes.map((m) => (
          <option key={m.value} value={m.value}>
            {m.label}
          </option>
        ))}
      </select>
      {mode === 'date' && input('date', 'date', 'Date')}
      {mode === 'range' && (
        <>
          {input('rangeStart', 'date', 'Start date')}
          {to}
          {input('rangeEnd', 'date', 'End date')}
        </>
      )}
      {mode === 'month' && input('month', 'month', 'Month')}
      {mode === 'monthRange' && (
        <>
          {input('monthStart', 'month', 'Start month')}
          {to}
          {input('monthEnd', 'month', 'End month')}
        </>
      )}
    </div>
  );
}
