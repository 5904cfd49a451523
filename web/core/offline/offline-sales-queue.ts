import { create, type StateCreator } from 'zustand';
import { persist } from 'zustand/middleware';

import { SalesApi } from '../domain/sales-api';
import { isRecord } from '../records/readers';
import { saleAmounts, type Sale, type SaleItem, type SaleRequest } from '../records/sale';
import { toast } from '../toast/toast-store';
import { useWorkspaceStore } from '../workspace/workspace-store';

import { persistedStorage, validEntries } from './local-storage';
import { replayEntries } from './replay';
import { isBrowserOnline, isNoAnswer } from './service-answer';

export const offlineSalesStorageKey = 'norvane-offline-sales';

export interface PendingSale {
  tempId: string;
  payload: SaleRequest;
  createdAt: string;
}

export type SubmitSaleResult = { pending: false; sale: Sale } | { pending: true; sale: Sale };

export interface OfflineSalesQueueState {
  pendingSales: PendingSale[];
  isSyncing: boolean;
  submitSale: (request: SaleRequest, displayLines?: SaleItem[]) => Promise<SubmitSaleResult>;
  processQueue: () => Promise<void>;
}

export interface OfflineSalesQueueDeps {
  postSale: (request: SaleRequest) => Promise<Sale>;
  isOnline: () => boolean;
  now: () => number;
  /** Stamps the status bar's last-sync time after each replay. */
  stampSync: () => void;
}

const defaultDeps: OfflineSalesQueueDeps = {
  postSale: (request) => SalesApi.createSale(request),
  isOnline: isBrowserOnline,
  now: () => Date.now(),
  stampSync: () => useWorkspaceStore.getState().sync(),
};

const tempIdPrefix = 'PENDING-';

/** What the counter charged: the lines less the whole-sale discount, never below zero. */
export function pendingSaleTotal(request: Pick<SaleRequest, 'items' | 'globalDiscount'>): number {
  return saleAmounts(request.items, request.globalDiscount).total;
}

/** The sale the receipt prints while the real one waits to be posted. */
export function placeholderSale(entry: PendingSale, displayLines?: SaleItem[]): Sale {
  return {
    _id: entry.tempId,
    invoiceNo: entry.tempId,
    ...entry.payload,
    items: displayLines ?? entry.payload.items,
    totalAmount: pendingSaleTotal(entry.payload),
    createdAt: entry.createdAt,
  } as Sale;
}

function stampOf(tempId: string): number {
  const stamp = Number(tempId.slice(tempIdPrefix.length));
  return Number.isFinite(stamp) ? stamp : 0;
}

function isPendingSale(value: unknown): value is PendingSale {
  return (
    isRecord(value) &&
    typeof value.tempId === 'string' &&
    isRecord(value.payload) &&
    Array.isArray(value.payload.items)
  );
}

export function createOfflineSalesQueueState(
  overrides: Partial<OfflineSalesQueueDeps> = {},
): StateCreator<OfflineSalesQueueState> {
  const deps = { ...defaultDeps, ...overrides };
  let lastStamp = 0;

  return (set, get) => {
    // Two checkouts in one millisecond must not share a number: the receipt prints it and the
    // queue settles entries by it.
    const nextTempId = () => {
      const newest = get().pendingSales.reduce(
        (max, sale) => Math.max(max, stampOf(sale.tempId)),
        0,
      );
      lastStamp = Math.max(deps.now(), lastStamp + 1, newest + 1);
      return `${tempIdPrefix}${lastStamp}`;
    };

    const removeEntry = (tempId: string) =>
      set((state) => ({ pendingSales: state.pendingSales.filter((s) => s.tempId !== tempId) }));

    return {
      pendingSales: [],
      isSyncing: false,

      submitSale: async (request, displayLines) => {
        try {
          const sale = await deps.postSale(request);
          return { pending: false, sale };
        } catch (err) {
          if (!isNoAnswer(err)) throw err;
        }
        const entry: PendingSale = {
          tempId: nextTempId(),
          payload: request,
          createdAt: new Date(deps.now()).toISOString(),
        };
        // The store writes local storage inside this call, before anything else can fail.
        set((state) => ({ pendingSales: [...state.pendingSales, entry] }));
        toast.info('No connection — sale saved and will sync automatically.');
        return { pending: true, sale: placeholderSale(entry, displayLines) };
      },

      processQueue: async () => {
        const { isSyncing, pendingSales } = get();
        if (isSyncing || pendingSales.length === 0 || !deps.isOnline()) return;
        set({ isSyncing: true });
        let sent = 0;
        try {
          ({ sent } = await replayEntries<PendingSale>({
            keys: pendingSales.map((sale) => sale.tempId),
            current: (tempId) => get().pendingSales.find((sale) => sale.tempId === tempId),
            send: (sale) => deps.postSale(sale.payload),
            settle: (sale) => removeEntry(sale.tempId),
            drop: (sale, answer) => {
              console.warn('Dropping unsyncable queued sale', sale.tempId, answer.body);
              removeEntry(sale.tempId);
              toast.error(`A queued sale (${sale.tempId}) failed to sync and was dropped.`);
            },
          }));
        } finally {
          set({ isSyncing: false });
        }
        deps.stampSync();
        if (sent > 0) toast.success('Pending sales synced.');
      },
    };
  };
}

type PersistedSales = Pick<OfflineSalesQueueState, 'pendingSales'>;

export function createOfflineSalesQueue(overrides: Partial<OfflineSalesQueueDeps> = {}) {
  return create<OfflineSalesQueueState>()(
    persist(createOfflineSalesQueueState(overrides), {
      name: offlineSalesStorageKey,
      version: 0,
      storage: persistedStorage<PersistedSales>(),
      partialize: (state): PersistedSales => ({ pendingSales: state.pendingSales }),
      merge: (stored, current) => ({
        ...current,
        pendingSales: isRecord(stored)
          ? validEntries(stored.pendingSales, isPendingSale)
          : current.pendingSales,
      }),
    }),
  );
}

export const useOfflineSalesQueue = createOfflineSalesQueue();

/** The point of sale's checkout: posts the sale, or keeps it for later when no answer comes. */
export function submitSale(
  request: SaleRequest,
  displayLines?: SaleItem[],
): Promise<SubmitSaleResult> {
  return useOfflineSalesQueue.getState().submitSale(request, displayLines);
}
