import { useEffect, useState } from 'react';

import { BranchesApi } from '../../core/domain/branches-api';
import { CategoriesApi } from '../../core/domain/categories-api';
import type { Branch } from '../../core/records/branch';
import type { Category } from '../../core/records/category';
import { readList } from '../../core/records/list-response';

/** A list loaded once when the screen opens; a failure (toasted by the client) leaves it empty. */
function useOnceLoaded<T>(load: () => Promise<unknown>): T[] {
  const [rows, setRows] = useState<T[]>([]);
  useEffect(() => {
    let live = true;
    load()
      .then((body) => live && setRows(readList<T>(body)))
      .catch(() => {});
    return () => {
      live = false;
    };
    // Loaded once per screen; the loader never changes.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, []);
  return rows;
}

/** The business's branches, for a screen's filters and names. */
export const useBranches = () => useOnceLoaded<Branch>(() => BranchesApi.getBranches());

/** The business's categories, for a screen's filters and names. */
export const useCategories = () =>
  useOnceLoaded<Category>(() => CategoriesApi.getBusinessCategories());
