import type { Branch } from '../../core/records/branch';
import type { Category } from '../../core/records/category';

import { branchOptions, categoryOptions, type Option } from './lookup-options';

export interface OptionSelectProps {
  label: string;
  value: string;
  onChange: (value: string) => void;
  options: readonly Option[];
  /** The first choice, valued "" ("All Branches", "Select Category"…). */
  first?: string;
  required?: boolean;
}

/** A select over fixed or loaded choices, named for screen readers by `label`. */
export function OptionSelect({
  label,
  value,
  onChange,
  options,
  first,
  required,
}: OptionSelectProps) {
  return (
    <select
      className="input-field"
      aria-label={label}
      value={value}
      required={required}
      onChange={(event) => onChange(event.target.value)}
    >
      {first !== undefined && <option value="">{first}</option>}
      {options.map((option) => (
        <option key={option.value} value={option.value}>
          {option.label}
        </option>
      ))}
    </select>
  );
}

interface FilterProps {
  value: string;
  onChange: (value: string) => void;
}

/** "All Branches", then each branch. */
export function BranchFilter({
  branches,
  ...props
}: FilterProps & { branches: readonly Branch[] }) {
  return (
    <OptionSelect
      label="Branch"
      first="All Branches"
      options={branchOptions(branches)}
      {...props}
    />
  );
}

/** "All Categories", then each category. */
export function CategoryFilter({
  categories,
  ...props
}: FilterProps & { categories: readonly Category[] }) {
  return (
    <OptionSelect
      label="Category"
      first="All Categories"
      options={categoryOptions(categories)}
      {...props}
    />
  );
}
