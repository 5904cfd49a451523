import { ListHeader } from '../../shell/widgets/ListHeader';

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
    <ListHeader
      title={title}
      searchPlaceholder={searchPlaceholder}
      search={search}
      onSearch={onSearch}
      searchClassName="ledger-search"
      addLabel={addLabel}
      onAdd={onAdd}
    >
      <select
        className="input-field ledger-filter"
        aria-label={filterLabel}
        value={filter}
        onChange={(event) => onFilter(event.target.value)}
      >
        {filterChoices.map((choice) => (
          <option key={choice.value} value={choice.value}>
            {choice.label}
          </option>
        ))}
      </select>
    </ListHeader>
  );
}
