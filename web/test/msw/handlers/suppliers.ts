import type { Supplier } from '../../../inventory/suppliers/supplier';
import { buildSupplier } from '../builders';

import { collectionHandlers, type CollectionOptions } from './collection';

/** Suppliers held in memory; `listAs: 'array'` answers the list as a bare array. */
export function suppliersHandlers(
  initial: Supplier[] = [buildSupplier()],
  options: Pick<CollectionOptions, 'listAs'> = {},
) {
  return collectionHandlers('/suppliers', initial, { idPrefix: 'supplier', ...options });
}
