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
