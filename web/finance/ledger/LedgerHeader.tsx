export interface FilterChoice {
  value: string;
  label: string;
}

export interface LedgerHeaderProps {
  title: string;
  /** The one filter of the list: its accessible name, its choices (the first shows everything). */
  filterLabel: string;
  filterChoices: readonly FilterChoice[];
  filter: string;
  onFilter: (value: string) => void;
  searchPlaceholder: string;
  search: string;
  onSearch: (text: string) => void;
  /** The button that opens the new-record dialog; absent without the right to add. */
  addLabel?: string;
  onAdd?: () => void;
}

/** A finance list's header: its title, its filter, its search box and its add button. */
export function LedgerHeader({
  title,
  filterLabel,
  filterChoices,
  filter,
  onFilter,
  searchPlaceholder,
  search,
  onSearch,
  addLabel,
  onAdd,
}: LedgerHeaderProps) {
  return (
    <div className="page-header">
      <h1 className="page-title">{title}</h1>
      <div className="ledger-controls">
        <select
          className="input-field"
          aria-label={filterLabel}
          value={filter}
          onChange={(event) => onFilter(event.target.value)}
          style={{ width: 140 }}
        >
          {filterChoices.map((choice) => (
            <option key={choice.value} value={choice.value}>
              {choice.label}
            </option>
          ))}
        </select>
        <input
          type="search"
          className="input-field"
          placeholder={searchPlaceholder}
          aria-label={searchPlaceholder.replace(/…$/, '')}
          value={search}
          onChange={(event) => onSearch(event.target.value)}
          style={{ width: 200 }}
        />
        {addLabel && onAdd ? (
          <button type="button" className="toolbar-btn toolbar-btn-primary" onClick={onAdd}>
            {addLabel}
          </button>
        ) : null}
      </div>
    </div>
  );
}
