import { branchDisplayName, branchId, type Branch } from '../core/records/branch';
import type { Category } from '../core/records/category';

export interface Option {
  value: string;
  label: string;
}

export const branchOptions = (branches: readonly Branch[]): Option[] =>
  branches.map((branch) => ({ value: branchId(branch) ?? '', label: branchDisplayName(branch) }));

export const categoryOptions = (categories: readonly Category[]): Option[] =>
  categories.map((category) => ({ value: category._id, label: category.name }));
