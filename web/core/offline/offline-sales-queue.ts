import { create, type StateCreator } from 'zustand';

import { isSignedIn } from '../api/api-client';
import type { RequestOptions } from '../domain/request-parts';
import { SalesApi } from '../domain/sales-api';
import { isRecord } from '../records/readers';
import { saleAmounts, type Sale, type SaleItem, type SaleRequest } from '../records/sale';
import { useWorkspaceStore } from '../workspace/workspace-store';

import { adoptedEntry, onBusinessChange, ownerStamp, type EntryOwner } from './business-owner';
import { createQueueStorage, ownedQueueStorage, type QueueStorage } from './queue-storage';
import { withoutKey } from './replay';
import { createReplayRunner, type ReplayOptions, type ReplayRunnerDeps } from './replay-runner';
import { isBrowserOnline, isNoAnswer } from './service-answer';

export const offlineSalesStorageKey = 'norvane-offline-sales';

export interface PendingSale {
  tempId: string;
  payload: SaleRequest;
  createdAt: string;
  /** Who checked it out; only that business sends it, sees it and may discard it. */
  owner?: EntryOwner;
}

const tempIdOf = (sale: PendingSale) => sale.tempId;

export type SubmitSaleResult = { pending: false; sale: Sale } | { pending: true; sale: Sale };

/**
 * What became of a pending sale the user deleted: gone; still on its way to the service (its
 * answer has not come within the wait); not queued (any more: sent meanwhile); or kept, because
 * the shorter queue could not be stored and the sale would come back at the next start.
 */
export type DiscardSaleResult = 'discarded' | 'sending' | 'not-queued' | 'not-saved';

export interface OfflineSalesQueueState {
  pendingSales: PendingSale[];
  isSyncing: boolean;
  submitSale: (request: SaleRequest, displayLines?: SaleItem[]) => Promise<SubmitSaleResult>;
  /** Replays the queue, or waits for the replay that runs. */
  processQueue: (options?: ReplayOptions) => Promise<void>;
  /**
   * Takes a sale that has not been sent yet out of the queue, so that it is never posted. A sale
   * a replay is posting right now is decided by that post's end: sent, or still queued and then
   * taken out.
   */
  discardSale: (tempId: string) => Promise<DiscardSaleResult>;
  /** Queues again a sale that was set aside, and sends it; false when it is no sale or not stored. */
  restore: (entry: unknown) => boolean;
  /** Reads the queue of the business now signed in, after a sign-in or sign-out. */
  followBusiness: () => void;
}

export interface OfflineSalesQueueDeps extends ReplayRunnerDeps {
  postSale: (request: SaleRequest, options?: RequestOptions) => Promise<Sale>;
  now: () => number;
  storage: QueueStorage<PendingSale>;
  /** How long a deletion waits for the post of that sale to end before it gives up. */
  sendingWaitMs?: number;
}

export const queuedSaleMessage = 'No connection — sale saved and will sync automatically.';
export const unsavedSaleMessage =
  'No connection, and storage is full — this sale is kept only until the app closes. Keep the app open until it syncs.';

export function refusedSaleMessage(tempId: string, reason: string, keptAside: boolean): string {
  return keptAside
    ? `A queued sale (${tempId}) was refused by the service and set aside: ${reason}`
    : `A queued sale (${tempId}) was refused by the service: ${reason}. It stays queued: storage is full.`;
}

const tempIdPrefix = 'PENDING-';

function isPendingSale(value: unknown): value is PendingSale {
  return (
    isRecord(value) &&
    typeof value.tempId === 'string' &&
    isRecord(value.payload) &&
    Array.isArray(value.payload.items)
  );
}

export function offlineSalesStorage(): QueueStorage<PendingSale> {
  return createQueueStorage<PendingSale>({
    key: offlineSalesStorageKey,
    field: 'pendingSales',
    idOf: tempIdOf,
    stampOf: (sale) => String(sale.createdAt ?? ''),
    isValid: isPendingSale,
  });
}

function defaultDeps(): OfflineSalesQueueDeps {
  return {
    postSale: (request, options) => SalesApi.createSale(request, options),
    isOnline: isBrowserOnline,
    isSignedIn,
    now: () => Date.now(),
    stampSync: () => useWorkspaceStore.getState().sync(),
    storage: ownedQueueStorage(offlineSalesStorage(), {
      key: offlineSalesStorageKey,
      field: 'pendingSales',
    }),
  };
}

/** What the counter charged: the lines less the whole-sale discount, never below zero. */
export function pendingSaleTotal(request: Pick<SaleRequest, 'items' | 'globalDiscount'>): number {
  return saleAmounts(request.items, request.globalDiscount).total;
}

/** The sale the receipt prints while the real one waits to be posted. */
function placeholderSale(entry: PendingSale, displayLines?: SaleItem[]): Sale {
  return {
    _id: entry.tempId,
    invoiceNo: entry.tempId,
    ...entry.payload,
    items: displayLines ?? entry.payload.items,
    totalAmount: pendingSaleTotal(entry.payload),
    createdAt: entry.createdAt,
  } as Sale;
}

/** Waits for `done`, or `ms` at most. */
async function atMost(done: Promise<void>, ms: number): Promise<void> {
  let timer: ReturnType<typeof setTimeout> | undefined;
  try {
    await Promise.race([done, new Promise<void>((resolve) => (timer = setTimeout(resolve, ms)))]);
  } finally {
    clearTimeout(timer);
  }
}

function stampOf(tempId: string): number {
  const stamp = Number(tempId.slice(tempIdPrefix.length));
  return Number.isFinite(stamp) ? stamp : 0;
}

export function createOfflineSalesQueueState(
  overrides: Partial<OfflineSalesQueueDeps> = {},
): StateCreator<OfflineSalesQueueState> {
  const deps = { ...defaultDeps(), ...overrides };

  return (set, get) => {
    const stored = deps.storage.load();
    // Two checkouts in one millisecond must not share a number: the receipt prints it and the
    // queue settles entries by it.
    let lastStamp = stored.reduce((max, sale) => Math.max(max, stampOf(sale.tempId)), 0);
    const noteStamps = (sales: readonly PendingSale[]) => {
      lastStamp = sales.reduce((max, sale) => Math.max(max, stampOf(sale.tempId)), lastStamp);
    };
    const nextTempId = () => {
      lastStamp = Math.max(deps.now(), lastStamp + 1);
      return `${tempIdPrefix}${lastStamp}`;
    };

    // The sale a replay has posted and awaits the answer for: it can no longer be called back.
    let sendingTempId: string | undefined;

    const runner = createReplayRunner<PendingSale>({
      ...deps,
      entries: () => get().pendingSales,
      setEntries: (pendingSales) => set({ pendingSales }),
      keyOf: tempIdOf,
      setSyncing: (isSyncing) => set({ isSyncing }),
      send: (sale, options) => {
        sendingTempId = sale.tempId;
        return deps.postSale(sale.payload, options).finally(() => {
          sendingTempId = undefined;
        });
      },
      settle: (sale) => {
        const rest = withoutKey(get().pendingSales, tempIdOf, sale.tempId);
        deps.storage.markSent(sale, rest);
        set({ pendingSales: rest });
      },
      texts: {
        queued: queuedSaleMessage,
        unsaved: unsavedSaleMessage,
        refusedLog: 'Setting aside a queued sale the service refused',
        refused: (sale, reason, keptAside) => refusedSaleMessage(sale.tempId, reason, keptAside),
        synced: 'Pending sales synced.',
      },
    });

    return {
      pendingSales: stored,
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
          ...ownerStamp(),
        };
        // In storage before the cashier hands over the receipt.
        runner.enqueue(entry);
        return { pending: true, sale: placeholderSale(entry, displayLines) };
      },

      processQueue: (options) => runner.replay(options),

      restore: (entry) => {
        const sale = isPendingSale(entry) ? adoptedEntry(entry) : null;
        return sale !== null && runner.requeue(sale);
      },

      followBusiness: () => {
        const pendingSales = deps.storage.load();
        noteStamps(pendingSales);
        set({ pendingSales });
      },

      discardSale: async (tempId) => {
        // A retry's post may be under way while the line is still down: its failure, a moment
        // later, leaves the sale queued and free to go.
        if (tempId === sendingTempId) {
          await atMost(runner.idle(), deps.sendingWaitMs ?? 10_000);
          if (tempId === sendingTempId) return 'sending';
        }
        const pendingSales = get().pendingSales;
        if (!pendingSales.some((sale) => sale.tempId === tempId)) return 'not-queued';
        const rest = pendingSales.filter((sale) => sale.tempId !== tempId);
        if (!deps.storage.save(rest)) return 'not-saved';
        set({ pendingSales: rest });
        return 'discarded';
      },
    };
  };
}

export function createOfflineSalesQueue(overrides: Partial<OfflineSalesQueueDeps> = {}) {
  return create<OfflineSalesQueueState>()(createOfflineSalesQueueState(overrides));
}

export const useOfflineSalesQueue = createOfflineSalesQueue();

onBusinessChange(() => useOfflineSalesQueue.getState().followBusiness());

/** The point of sale's checkout: posts the sale, or keeps it for later when no answer comes. */
export function submitSale(
  request: SaleRequest,
  displayLines?: SaleItem[],
): Promise<SubmitSaleResult> {
  return useOfflineSalesQueue.getState().submitSale(request, displayLines);
}
