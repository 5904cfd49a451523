import { useEffect, useState } from 'react';

import { BranchesApi } from '../core/domain/branches-api';
import { CategoriesApi } from '../core/domain/categories-api';
import { branchId, type Branch } from '../core/records/branch';
import type { Category } from '../core/records/category';
import { readList } from '../core/records/list-response';
import { firstText, isRecord, refId } from '../core/records/readers';

export interface Option {
  value: string;
  label: string;
}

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

export const useBranches = () => useOnceLoaded<Branch>(() => BranchesApi.getBranches());
export const useCategories = () =>
  useOnceLoaded<Category>(() => CategoriesApi.getBusinessCategories());

const branchLabel = (branch: object) => {
  const { branchName, name } = branch as { branchName?: unknown; name?: unknown };
  return firstText(branchName, name) ?? '';
};

export const branchOptions = (branches: readonly Branch[]): Option[] =>
  branches.map((branch) => ({ value: branchId(branch) ?? '', label: branchLabel(branch) }));

export const categoryOptions = (categories: readonly Category[]): Option[] =>
  categories.map((category) => ({ value: category._id, label: category.name }));

/** A row's branch: the one filled in by the service, else the loaded branch with that id. */
export function branchNameOf(ref: unknown, branches: readonly Branch[]): string {
  const branch = isRecord(ref) ? ref : branches.find((b) => ref && branchId(b) === ref);
  return (branch && branchLabel(branch)) || '—';
}

/** A row's category name: filled in by the service, else the loaded one, else the raw value. */
export function categoryNameOf(ref: unknown, categories: readonly Category[]): string {
  if (isRecord(ref)) return typeof ref.name === 'string' ? ref.name : '';
  const id = refId(ref);
  return categories.find((category) => category._id === id)?.name ?? id ?? '';
}
