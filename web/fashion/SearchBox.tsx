import { Search } from 'lucide-react';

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
      <input
        type="search"
        className="input-field"
        placeholder={placeholder}
        aria-label={placeholder}
        value={value}
        onChange={(event) => onChange(event.target.value)}
      />
    </div>
  );
}
