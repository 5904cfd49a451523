import { Search } from 'lucide-react';

import { SearchInput } from '../shell/widgets/SearchInput';

/** A search field with its icon; every keystroke is a new filter. */
export function SearchBox({
  placeholder,
  value,
  onChange,
}: {
  placeholder: string;
  value: string;
  onChange: (value: string) => void;
}) {
  return (
    <div className="fashion-search">
      <Search size={16} aria-hidden="true" />
      <SearchInput
        type="search"
        className="input-field"
        wrapperClassName="search-input-fill"
        placeholder={placeholder}
        aria-label={placeholder}
        value={value}
        onChange={onChange}
      />
    </div>
  );
}
