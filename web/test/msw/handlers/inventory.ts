import { http, HttpResponse } from 'msw';

import type { InventoryItem, StockAdjustment } from '../../../core/records/inventory-item';
import { buildInventoryItem } from '../builders';
import { apiUrl } from '../server';

import { collectionHandlers, notFound } from './collection';

/** A tiny PDF, enough for a test to tell a document from parsed JSON. */
export const labelPdfText = '%PDF-1.4\n%%EOF\n';
const labelPdfBytes = new TextEncoder().encode(labelPdfText);

/** Stock items with barcode lookup, barcodes, labels and stock adjustments. */
export function inventoryHandlers(initial: InventoryItem[] = [buildInventoryItem()]) {
  const collection = collectionHandlers('/inventory', initial, { idPrefix: 'item' });
  const { records } = collection;
  const find = (id: unknown) => records.find((item) => item._id === id);
  const handlers = [
    http.get(apiUrl('/inventory/lookup/barcode/:code'), ({ params }) => {
      const item = records.find((candidate) => candidate.barcode === params.code);
      return item ? HttpResponse.json(item) : notFound();
    }),
    http.get(apiUrl('/inventory/:id/barcode/label.pdf'), ({ params }) =>
      find(params.id)
        ? HttpResponse.arrayBuffer(labelPdfBytes.slice().buffer, {
            headers: { 'Content-Type': 'application/pdf' },
          })
        : notFound(),
    ),
    http.post(apiUrl('/inventory/:id/barcode/generate'), ({ params }) => {
      const item = find(params.id);
      if (!item) return notFound();
      Object.assign(item, { barcode: `NV${item._id}`, barcodeSource: 'NORVANE_GENERATED' });
      return HttpResponse.json(item);
    }),
    http.patch(apiUrl('/inventory/:id/barcode'), async ({ params, request }) => {
      const item = find(params.id);
      if (!item) return notFound();
      Object.assign(item, await request.json());
      return HttpResponse.json(item);
    }),
    http.post(apiUrl('/inventory/:id/adjust-stock'), async ({ params, request }) => {
      const item = find(params.id);
      if (!item) return notFound();
      const { adjustmentType, quantity } = (await request.json()) as StockAdjustment;
      const total = item.totalQuantity ?? 0;
      item.totalQuantity =
        adjustmentType === 'increase'
          ? total + quantity
          : adjustmentType === 'decrease'
            ? Math.max(0, total - quantity)
            : quantity;
      return HttpResponse.json(item);
    }),
    http.get(apiUrl('/inventory/:id/details'), ({ params }) => {
      const item = find(params.id);
      const stats = { totalAdjustments: 0, totalIncreased: 0, totalDecreased: 0 };
      return item ? HttpResponse.json({ data: { ...item, stats } }) : notFound();
    }),
    http.get(apiUrl('/inventory/:id/history'), () => HttpResponse.json([])),
    ...collection.handlers,
  ];
  return { records, handlers };
}
