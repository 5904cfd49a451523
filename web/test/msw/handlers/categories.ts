import type { Category } from '../../../core/records/category';
import { buildCategory } from '../builders';

import { collectionHandlers } from './collection';

/** The business's categories: the whole list as an array, updated with PUT. */
export function categoriesHandlers(initial: Category[] = [buildCategory()]) {
  return collectionHandlers('/categories/business', initial, {
    listAs: 'array',
    updateVerb: 'put',
    idPrefix: 'category',
  });
}
