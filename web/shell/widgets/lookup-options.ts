import { branchDisplayName, branchId, type Branch } from '../../core/records/branch';
import type { Category } from '../../core/records/category';

export interface Option {
  value: string;
  label: string;
}

/** A branch without a name is offered by its id, so that no choice reads blank. */
export const branchOptions = (branches: readonly Branch[]): Option[] =>
  branches.map((branch) => {
    const id = branchId(branch) ?? '';
    return { value: id, label: branchDisplayName(branch) || id };
  });

export const categoryOptions = (categories: readonly Category[]): Option[] =>
  categories.map((category) => ({ value: category._id, label: category.name }));
