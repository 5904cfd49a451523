import { inventoryHandlers, labelPdfText } from '../../test/msw/handlers/inventory';
import { compareRequests } from '../../test/msw/request-table';
import { recordRequests, server, startMockService } from '../../test/msw/server';

import { InventoryApi } from './inventory-api';

startMockService();
const log = recordRequests();

describe('InventoryApi', () => {
  it('sends each method as the service expects', async () => {
    const fields = { name: 'Malt', sellingPricePerPiece: 500 };
    const adjustment = {
      adjustmentType: 'increase' as const,
      quantity: 12,
      reason: 'New stock received',
    };
    const { actual, expected } = await compareRequests(log, {
      getItems: {
        call: () =>
          InventoryApi.getItems({
            page: 1,
            limit: 10,
            search: '',
            barcodeStatus: 'missing',
            barcodeSource: 'MANUFACTURER',
          }),
        method: 'GET',
        path: '/inventory',
        query: { page: '1', limit: '10', barcodeStatus: 'missing', barcodeSource: 'MANUFACTURER' },
      },
      findByBarcode: {
        call: () => InventoryApi.findByBarcode('59/01 234'),
        method: 'GET',
        path: '/inventory/lookup/barcode/59%2F01%20234',
      },
      setBarcode: {
        call: () =>
          InventoryApi.setBarcode('i/1', { barcode: '123', barcodeSource: 'MANUFACTURER' }),
        method: 'PATCH',
        path: '/inventory/i%2F1/barcode',
        body: { barcode: '123', barcodeSource: 'MANUFACTURER' },
      },
      generateBarcode: {
        call: () => InventoryApi.generateBarcode('i1'),
        method: 'POST',
        path: '/inventory/i1/barcode/generate',
      },
      getBarcodeLabelPdf: {
        call: () => InventoryApi.getBarcodeLabelPdf('i1'),
        method: 'GET',
        path: '/inventory/i1/barcode/label.pdf',
        query: { copies: '1' },
      },
      getBarcodeLabelPdfCopies: {
        call: () => InventoryApi.getBarcodeLabelPdf('i1', 6),
        method: 'GET',
        path: '/inventory/i1/barcode/label.pdf',
        query: { copies: '6' },
      },
      getItemDetails: {
        call: () => InventoryApi.getItemDetails('i1'),
        method: 'GET',
        path: '/inventory/i1/details',
      },
      getItemHistory: {
        call: () => InventoryApi.getItemHistory('i1'),
        method: 'GET',
        path: '/inventory/i1/history',
      },
      getStockAnalytics: {
        call: () => InventoryApi.getStockAnalytics({ branchId: 'b1' }),
        method: 'GET',
        path: '/inventory/analytics/stock',
        query: { branchId: 'b1' },
      },
      getExpiryList: {
        call: () => InventoryApi.getExpiryList({ page: 1, limit: 10, range: '30', category: 'c1' }),
        method: 'GET',
        path: '/inventory/expiry',
        query: { page: '1', limit: '10', range: '30', category: 'c1' },
      },
      getExpirySummary: {
        call: () => InventoryApi.getExpirySummary({}),
        method: 'GET',
        path: '/inventory/expiry/summary',
      },
      createItem: {
        call: () => InventoryApi.createItem(fields),
        method: 'POST',
        path: '/inventory',
        body: fields,
      },
      updateItem: {
        call: () => InventoryApi.updateItem('i1', fields),
        method: 'PATCH',
        path: '/inventory/i1',
        body: fields,
      },
      adjustStockWithLog: {
        call: () => InventoryApi.adjustStockWithLog('i1', adjustment),
        method: 'POST',
        path: '/inventory/i1/adjust-stock',
        body: adjustment,
      },
      deleteItem: {
        call: () => InventoryApi.deleteItem('i#1'),
        method: 'DELETE',
        path: '/inventory/i%231',
      },
    });
    expect(actual).toEqual(expected);
  });

  it('gives the label document as a blob, not parsed JSON', async () => {
    const { records, handlers } = inventoryHandlers();
    server.use(...handlers);
    const pdf = await InventoryApi.getBarcodeLabelPdf(records[0]!._id);
    expect(pdf).toBeInstanceOf(Blob);
    expect(await pdf.text()).toBe(labelPdfText);
  });
});
