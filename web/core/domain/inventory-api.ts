import { ApiClient } from '../api/api-client';
import { writeRequests } from '../offline/mutation-descriptors';
import { sendWrite } from '../offline/send-write';
import type {
  BarcodeSource,
  InventoryItem,
  InventoryItemInput,
  StockAdjustment,
} from '../records/inventory-item';
import type { ListResponse } from '../records/list-response';

import { compactQuery, pathSegment, type RequestOptions } from './request-parts';

export interface InventoryQuery {
  page?: number;
  limit?: number;
  search?: string;
  category?: string;
  branchId?: string;
  barcodeStatus?: string;
  barcodeSource?: BarcodeSource;
}

export interface ExpiryQuery {
  page?: number;
  limit?: number;
  search?: string;
  branchId?: string;
  category?: string;
  range?: string;
}

export interface BarcodeInput {
  /** Null takes the item's code off. */
  barcode: string | null;
  barcodeSource: BarcodeSource | null;
}

const itemPath = (id: string) => `/inventory/${pathSegment(id)}`;

export const InventoryApi = {
  async getItems(query?: InventoryQuery): Promise<ListResponse<InventoryItem>> {
    return (
      await ApiClient.get<ListResponse<InventoryItem>>('/inventory', {
        params: compactQuery(query),
      })
    ).data;
  },

  /** The item with that barcode; the service answers 404 when none has it. */
  async findByBarcode(code: string): Promise<InventoryItem> {
    return (await ApiClient.get<InventoryItem>(`/inventory/lookup/barcode/${pathSegment(code)}`))
      .data;
  },

  async setBarcode(id: string, body: BarcodeInput): Promise<InventoryItem> {
    return (await ApiClient.patch<InventoryItem>(`${itemPath(id)}/barcode`, body)).data;
  },

  async generateBarcode(id: string): Promise<InventoryItem> {
    return (await ApiClient.post<InventoryItem>(`${itemPath(id)}/barcode/generate`)).data;
  },

  /** The label document as a PDF blob. */
  async getBarcodeLabelPdf(id: string, copies = 1): Promise<Blob> {
    return (
      await ApiClient.get<Blob>(`${itemPath(id)}/barcode/label.pdf`, {
        params: { copies },
        responseType: 'blob',
      })
    ).data;
  },

  async getItemDetails<T = unknown>(id: string, options?: RequestOptions): Promise<T> {
    return (await ApiClient.get<T>(`${itemPath(id)}/details`, options)).data;
  },

  async getItemHistory<T = unknown>(id: string, options?: RequestOptions): Promise<T> {
    return (await ApiClient.get<T>(`${itemPath(id)}/history`, options)).data;
  },

  async getStockAnalytics<T = unknown>(query?: { branchId?: string }): Promise<T> {
    return (await ApiClient.get<T>('/inventory/analytics/stock', { params: compactQuery(query) }))
      .data;
  },

  async getExpiryList<T = unknown>(query?: ExpiryQuery): Promise<ListResponse<T>> {
    return (
      await ApiClient.get<ListResponse<T>>('/inventory/expiry', { params: compactQuery(query) })
    ).data;
  },

  async getExpirySummary<T = unknown>(query?: { branchId?: string }): Promise<T> {
    return (await ApiClient.get<T>('/inventory/expiry/summary', { params: compactQuery(query) }))
      .data;
  },

  async createItem(body: InventoryItemInput): Promise<InventoryItem> {
    return (await sendWrite<InventoryItem>(writeRequests.inventory.create(body))).data;
  },

  async updateItem(id: string, body: InventoryItemInput): Promise<InventoryItem> {
    return (await sendWrite<InventoryItem>(writeRequests.inventory.update(id, body))).data;
  },

  async adjustStockWithLog(id: string, body: StockAdjustment): Promise<InventoryItem> {
    return (await sendWrite<InventoryItem>(writeRequests.inventory.adjustStock(id, body))).data;
  },

  async deleteItem(id: string): Promise<void> {
    await sendWrite(writeRequests.inventory.delete(id));
  },
};
