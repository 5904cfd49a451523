import { useId } from 'react';

import './page-size-select.css';

export interface PageSizeSelectProps {
  /** The rows per page now; a size the choices do not hold is offered after them. */
  value: number;
  sizes: readonly number[];
  onChange: (size: number) => void;
}

/** "Rows per page" and its select, for a list's pager. */
export function PageSizeSelect({ value, sizes, onChange }: PageSizeSelectProps) {
  const selectId = useId();
  const options = sizes.includes(value) ? sizes : [...sizes, value];
  return (
    <>
      <label htmlFor={selectId}>Rows per page</label>
      <select
        id={selectId}
        className="input-field page-size-select"
        value={value}
        onChange={(event) => onChange(Number(event.target.value))}
      >
        {options.map((size) => (
          <option key={size} value={size}>
            {size}
          </option>
        ))}
      </select>
    </>
  );
}
