// What the counter benchmarks share: the demo owner's shop stocked with 5,000 more items, so that
// every search of the counter's grid has a full page to show.

import type { RunningService } from '../e2e/service/service';

export const counterItemCount = 5_000;

/** The demo owner's branch, stocked with `counterItemCount` items named "Bench Item 0001" on. */
export function stockTheCounter(service: RunningService): { branchId: string } {
  const db = service.state.db;
  const { owner } = service.state.settings.demo;
  const ownerRecord = db.users.all().find((user) => user.email === owner.email);
  const branch = db.branches.all().find((entry) => entry.businessId === ownerRecord?.businessId);
  if (!branch) throw new Error('the demo owner has no branch');
  const template = db.items.all().find((item) => item.branchId === branch._id);
  if (!template) throw new Error('the demo shop has no stock in the owner’s branch');
  const now = new Date().toISOString();
  for (let n = 1; n <= counterItemCount; n += 1) {
    db.items.insert({
      ...template,
      _id: db.ids.next(),
      name: `Bench Item ${String(n).padStart(4, '0')}`,
      barcode: null,
      barcodeSource: null,
      quantityInCarton: 1_000,
      quantityInPiece: 1_000,
      totalQuantity: 1_000 + 1_000 * (template.itemsPerCarton || 1),
      sellingPricePerCarton: 12_000 + n,
      sellingPricePerPiece: 250 + (n % 97),
      createdAt: now,
      updatedAt: now,
    });
  }
  return { branchId: branch._id };
}
