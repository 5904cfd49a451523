import type { PendingRow } from '../../core/offline/list-overlay';
import {
  mutationDescriptors,
  type DisplaySnapshot,
  type MutationDescriptor,
} from '../../core/offline/mutation-descriptors';
import { useMutationQueue } from '../../core/offline/mutation-queue';
import type {
  InventoryItem,
  InventoryItemInput,
  StockAdjustment,
} from '../../core/records/inventory-item';

type ListedItem = PendingRow<InventoryItem>;

/** The item as listed, for a waiting change's snapshot; the list marks pending rows itself. */
function snapshotOf({ _pendingSync: _pending, ...item }: ListedItem) {
  return item as InventoryItem & DisplaySnapshot;
}

const run = (descriptor: MutationDescriptor) => useMutationQueue.getState().run(descriptor);

/** The stock item changes that wait in the queue when the service cannot be reached. */
export const stockChanges = {
  create: (payload: InventoryItemInput) => run(mutationDescriptors.inventory.create(payload)),
  update: (item: ListedItem, payload: InventoryItemInput) =>
    run(mutationDescriptors.inventory.update(snapshotOf(item), payload)),
  remove: (item: ListedItem) => run(mutationDescriptors.inventory.delete(snapshotOf(item))),
  adjust: (item: ListedItem, adjustment: StockAdjustment, newTotal: number) =>
    run(
      mutationDescriptors.inventory.adjustStock(
        snapshotOf(item),
        adjustment as unknown as DisplaySnapshot,
        newTotal,
      ),
    ),
};
