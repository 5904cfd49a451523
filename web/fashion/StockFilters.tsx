import { useMemo, useState, type ReactNode } from 'react';

import { capitalised } from '../shell/format/display-text';

import { FilterChips } from './FilterChips';
import { SearchBox } from './SearchBox';
import { TitleRow } from './TitleRow';
import { fashionCategories } from './api/fashion-records';

/** The search text and category of a fashion stock list: both sent, empty for all. */
export function useStockFilter() {
  const [search, setSearch] = useState('');
  const [category, setCategory] = useState('');
  const filter = useMemo(() => ({ search, category }), [search, category]);
  return { filter, setSearch, setCategory };
}

export type StockFilter = ReturnType<typeof useStockFilter>;

/**
 * The search box over the category chips, led by the chip for every category; a page's heading,
 * when given, sits beside the search box.
 */
export function StockFilters({
  stock,
  placeholder,
  allLabel,
  heading,
}: {
  stock: StockFilter;
  placeholder: string;
  allLabel: string;
  heading?: ReactNode;
}) {
  const chips = useMemo(
    () => [
      { value: '', label: allLabel },
      ...fashionCategories.map((value) => ({ value, label: capitalised(value) })),
    ],
    [allLabel],
  );
  const search = (
    <SearchBox placeholder={placeholder} value={stock.filter.search} onChange={stock.setSearch} />
  );
  return (
    <>
      {heading ? <TitleRow heading={heading}>{search}</TitleRow> : search}
      <FilterChips
        label="Categories"
        options={chips}
        chosen={stock.filter.category}
        onChoose={stock.setCategory}
      />
    </>
  );
}
