// What the replay benchmarks share: a stock item to sell from, and queues stored in local
// storage exactly as the front end keeps them.

import { counterSale } from '../e2e/service/counter-sale';
import type { RunningService } from '../e2e/service/service';

export const benchPrice = 100;

/** A stock item in the demo owner's branch with stock enough for any queue. */
export function seedBenchItem(service: RunningService): { itemId: string; branchId: string } {
  const db = service.state.db;
  const { owner } = service.state.settings.demo;
  const user = db.users.all().find((entry) => entry.email === owner.email);
  const template = db.items.all().find((item) => item.businessId === user?.businessId);
  if (!template) throw new Error('the demo shop has no stock');
  const now = new Date().toISOString();
  const item = db.items.insert({
    ...template,
    _id: db.ids.next(),
    name: 'Replay Bench Item',
    barcode: null,
    barcodeSource: null,
    quantityInCarton: 0,
    quantityInPiece: 1_000_000,
    totalQuantity: 1_000_000,
    sellingPricePerPiece: benchPrice,
    createdAt: now,
    updatedAt: now,
  });
  return { itemId: item._id, branchId: item.branchId };
}

export interface StoredQueue {
  key: string;
  text: string;
}

/** `count` one-line cash sales queued a minute ago, sold to "<customerPrefix><n>". */
export function storedSales(
  count: number,
  item: { itemId: string; branchId: string },
  customerPrefix: string,
): StoredQueue {
  const at = Date.now() - 60_000;
  const pendingSales = Array.from({ length: count }, (_, n) => ({
    tempId: `PENDING-${at + n}`,
    payload: counterSale({
      items: [
        {
          itemId: item.itemId,
          quantity: 1,
          packageType: 'piece',
          sellingPrice: benchPrice,
          discount: 0,
        },
      ],
      branchId: item.branchId,
      customerName: `${customerPrefix}${n}`,
    }),
    createdAt: new Date(at + n).toISOString(),
  }));
  return {
    key: 'norvane-offline-sales',
    text: JSON.stringify({ state: { pendingSales }, version: 0 }),
  };
}

/** `count` stock adjustments of the item queued a minute ago. */
export function storedChanges(count: number, item: { itemId: string }): StoredQueue {
  const at = Date.now() - 60_000;
  const mutations = Array.from({ length: count }, (_, n) => ({
    localId: `offline-mutation-${at + n}-bench${n}`,
    feature: 'inventory',
    operation: 'adjustStock',
    method: 'POST',
    path: `/inventory/${item.itemId}/adjust-stock`,
    payload: { adjustmentType: 'increase', quantity: 1, reason: `Replay ${n}` },
    entityId: item.itemId,
    displaySnapshot: { _id: item.itemId, name: 'Replay Bench Item', totalQuantity: n + 1 },
    createdAt: new Date(at + n).toISOString(),
  }));
  return {
    key: 'norvane-mutation-queue',
    text: JSON.stringify({ state: { mutations }, version: 0 }),
  };
}
