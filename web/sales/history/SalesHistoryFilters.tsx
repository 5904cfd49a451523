import type { Branch } from '../../core/records/branch';
import type { Category } from '../../core/records/category';
import { DateFilterInput } from '../../shell/widgets/DateFilterInput';
import { BranchFilter, CategoryFilter } from '../../shell/widgets/OptionSelect';
import { SearchInput } from '../../shell/widgets/SearchInput';

import {
  clearedFilters,
  dateModes,
  hasClearableFilters,
  type DateMode,
  type SalesFilters,
} from './sales-history-state';

const months = Array.from({ length: 12 }, (_, index) => String(index + 1));

export interface SalesHistoryFiltersProps {
  filters: SalesFilters;
  onChange: (filters: SalesFilters) => void;
  branches: readonly Branch[];
  categories: readonly Category[];
}

/** Search, branch, category and the date filter of the chosen mode. */
export function SalesHistoryFilters({
  filters,
  onChange,
  branches,
  categories,
}: SalesHistoryFiltersProps) {
  const set = <K extends keyof SalesFilters>(key: K, value: SalesFilters[K]) =>
    onChange({ ...filters, [key]: value });

  return (
    <div className="sales-history-filters">
      <SearchInput
        type="search"
        className="input-field"
        wrapperClassName="sales-list-search"
        placeholder="Search invoice, customer, item…"
        aria-label="Search invoice, customer, item"
        value={filters.search}
        onChange={(text) => set('search', text)}
      />
      <BranchFilter
        branches={branches}
        value={filters.branchId}
        onChange={(value) => set('branchId', value)}
      />
      <CategoryFilter
        categories={categories}
        value={filters.category}
        onChange={(value) => set('category', value)}
      />
      <select
        className="input-field"
        aria-label="Date filter"
        value={filters.dateMode}
        onChange={(event) => set('dateMode', event.target.value as DateMode)}
      >
        {dateModes.map((mode) => (
          <option key={mode.value} value={mode.value}>
            {mode.label}
          </option>
        ))}
      </select>
      {/* The dates go on once whole, without a wait of their own: the history waits for them. */}
      {filters.dateMode === 'date' && (
        <DateFilterInput
          className="input-field"
          aria-label="Day"
          value={filters.date}
          onChange={(day) => set('date', day)}
          settleMs={0}
        />
      )}
      {filters.dateMode === 'range' && (
        <>
          <DateFilterInput
            className="input-field"
            aria-label="Start date"
            value={filters.startDate}
            onChange={(day) => set('startDate', day)}
            settleMs={0}
          />
          <DateFilterInput
            className="input-field"
            aria-label="End date"
            value={filters.endDate}
            onChange={(day) => set('endDate', day)}
            settleMs={0}
          />
        </>
      )}
      {filters.dateMode === 'month' && (
        <>
          <select
            className="input-field"
            aria-label="Month"
            value={filters.month}
            onChange={(event) => set('month', event.target.value)}
          >
            <option value="">Month</option>
            {months.map((month) => (
              <option key={month} value={month}>
                {month}
              </option>
            ))}
          </select>
          <DateFilterInput
            kind="year"
            className="input-field sales-history-year"
            placeholder="Year"
            aria-label="Year"
            value={filters.year}
            onChange={(year) => set('year', year)}
            settleMs={0}
          />
        </>
      )}
      {hasClearableFilters(filters) && (
        <button
          type="button"
          className="toolbar-btn"
          onClick={() => onChange(clearedFilters(filters))}
        >
          Clear filters
        </button>
      )}
    </div>
  );
}
