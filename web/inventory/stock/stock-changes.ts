import { addedRecordCheck, type WriteCheck } from '../../core/api/checked-write';
import { InventoryApi } from '../../core/domain/inventory-api';
import { sendQueuedChange } from '../../core/offline/checked-change';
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
import { readList } from '../../core/records/list-response';
import type { StockCounts } from '../../core/records/stock-counts';
import type { StockAdjustmentRecord } from '../items/item-detail';

type ListedItem = PendingRow<InventoryItem>;

/** The item as listed, for a waiting change's snapshot; the list marks pending rows itself. */
function snapshotOf({ _pendingSync: _pending, ...item }: ListedItem) {
  return item as InventoryItem & DisplaySnapshot;
}

const run = (descriptor: MutationDescriptor) => useMutationQueue.getState().run(descriptor);

/**
 * An adjustment whose answer was lost was carried out when the item's stock history holds a new
 * entry of its kind and reason.
 */
function adjustmentCheck(itemId: string, adjustment: StockAdjustment): WriteCheck {
  return addedRecordCheck(
    async () =>
      readList<StockAdjustmentRecord>(
        await InventoryApi.getItemHistory(itemId, { suppressToast: true }),
      ),
    (entry) =>
      entry.adjustmentType === adjustment.adjustmentType && entry.reason === adjustment.reason,
  );
}

/** An adjustment as a sentence starts: "The increase of 5 pcs in Honey Beans". */
export function adjustmentName(name: string, { adjustmentType, quantity }: StockAdjustment) {
  const pieces = `${quantity.toLocaleString()} pcs`;
  return adjustmentType === 'reset'
    ? `The reset of ${name} to ${pieces}`
    : `The ${adjustmentType} of ${pieces} in ${name}`;
}

/** The stock item changes that wait in the queue when the service cannot be reached. */
export const stockChanges = {
  create: (payload: InventoryItemInput) => run(mutationDescriptors.inventory.create(payload)),
  /** `madeOver`: the item's stock the form showed; the edit is held back once it changed. */
  update: (item: ListedItem, payload: InventoryItemInput, madeOver: StockCounts) =>
    run(mutationDescriptors.inventory.update(snapshotOf(item), payload, madeOver)),
  remove: (item: ListedItem) => run(mutationDescriptors.inventory.delete(snapshotOf(item))),
  /** Answers whether the adjustment went through or was queued; what became of it is toasted. */
  adjust: (item: ListedItem, adjustment: StockAdjustment, newTotal: number) =>
    sendQueuedChange(
      mutationDescriptors.inventory.adjustStock(
        snapshotOf(item),
        adjustment as unknown as DisplaySnapshot,
        newTotal,
      ),
      { success: 'Stock adjusted.', failure: 'Failed to adjust stock.' },
      {
        what: adjustmentName(item.name, adjustment),
        check: adjustmentCheck(item._id, adjustment),
      },
    ),
};
