import { useState, type InputHTMLAttributes, type Ref } from 'react';

import { boundedSearch, longestSearchText } from '../../core/api/request-bounds';

import './search-input.css';

type InputProps = Omit<InputHTMLAttributes<HTMLInputElement>, 'value' | 'onChange'>;

export interface SearchInputProps extends InputProps {
  value: string;
  /** The text as it will be sent: never longer than the service takes. */
  onChange: (text: string) => void;
  inputRef?: Ref<HTMLInputElement>;
  /** The wrapper's class, where the field's width is set by its row. */
  wrapperClassName?: string;
}

export const searchCutNote = `Cut to the first ${longestSearchText} characters.`;

/**
 * A search or scan field. A paste longer than the service takes is cut to what it takes, and the
 * field says so, instead of sending a request that the service drops unanswered.
 */
export function SearchInput({
  value,
  onChange,
  inputRef,
  wrapperClassName,
  ...input
}: SearchInputProps) {
  const [cut, setCut] = useState(false);
  return (
    <span className={wrapperClassName ? `search-input ${wrapperClassName}` : 'search-input'}>
      <input
        ref={inputRef}
        {...input}
        value={value}
        onChange={(event) => {
          const bounded = boundedSearch(event.target.value);
          setCut(bounded.cut);
          onChange(bounded.text);
        }}
      />
      {cut && (
        <span role="status" className="search-input-note">
          {searchCutNote}
        </span>
      )}
    </span>
  );
}
