import { isRecord, refId } from './readers';

export interface Category {
  _id: string;
  name: string;
  description?: string;
  isActive?: boolean;
}

/** Only an explicit false makes a category inactive. */
export function isCategoryActive(category: Pick<Category, 'isActive'> | null | undefined): boolean {
  return category?.isActive !== false;
}

/** A row's category name: filled in by the service, else the loaded one, else the raw value. */
export function categoryNameOf(ref: unknown, categories: readonly Category[]): string {
  if (isRecord(ref)) return typeof ref.name === 'string' ? ref.name : '';
  const id = refId(ref);
  return categories.find((category) => category._id === id)?.name ?? id ?? '';
}
