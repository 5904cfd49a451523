import { create, type StateCreator } from 'zustand';
import { persist } from 'zustand/middleware';

import { accessFor } from '../access/access-for';
import { businessManagementRoles, type PermissionKey } from '../access/permissions';
import { ApiClient, isSignedIn, signedInUser } from '../api/api-client';
import type { RequestOptions } from '../domain/request-parts';
import { isRecord } from '../records/readers';

import { adoptedEntry, ownerStamp, type EntryOwner } from './business-owner';
import { businessPersistedStorage, followBusiness } from './business-storage';
import { validEntries } from './local-storage';
import { keepRefused } from './queue-storage';
import { createReplayRunner, type ReplayRunnerDeps } from './replay-runner';
import { isBrowserOnline, serviceAnswerOf, type ServiceAnswer } from './service-answer';

export const collectionStorageKey = 'norvane-db-storage';

export const collectionNames = [
  'sales',
  'invoices',
  'estimates',
  'clients',
  'referrals',
  'expenses',
  'notifications',
  'staff',
] as const;

export type CollectionName = (typeof collectionNames)[number];

/** The REST path of each collection; those not listed use their own name. */
export const collectionEndpoints: Readonly<Partial<Record<CollectionName, string>>> = {
  sales: 'sales',
  expenses: 'expenses',
  notifications: 'alerts',
  staff: 'users',
};

/** The collections that the sign-in download and the full sync fill, in this order. */
export const syncedCollections = ['sales', 'expenses', 'notifications', 'staff'] as const;

type SyncedCollection = (typeof syncedCollections)[number];

// What reading each one needs; the service refuses it to anyone else, and asking would only
// put that refusal in front of the user at every sign-in.
const syncedCollectionKeys: Partial<Record<SyncedCollection, PermissionKey>> = {
  sales: 'view_sales_history',
  expenses: 'view_expenses',
};

/** The synced collections that the signed-in user may read, in their order. */
export function readableCollections(): SyncedCollection[] {
  const access = accessFor(signedInUser());
  return syncedCollections.filter((name) => {
    if (name === 'staff') return access.hasRole(...businessManagementRoles);
    const key = syncedCollectionKeys[name];
    return key === undefined || access.hasPermission(key);
  });
}

export function collectionEndpoint(name: CollectionName): string {
  return collectionEndpoints[name] ?? name;
}

export type CollectionDoc = Record<string, unknown> & { id?: string };

/** Who queued an action; only that business sends it, sees it and may discard it. */
interface ActionOwner {
  owner?: EntryOwner;
}

export type QueuedAction =
  | ({ type: 'ADD'; collection: CollectionName; payload: CollectionDoc; id: string } & ActionOwner)
  | ({
      type: 'DELETE';
      collection: CollectionName;
      payload: { id?: string };
      id: string;
    } & ActionOwner);

export type Collections = Record<CollectionName, CollectionDoc[]>;

export interface CollectionStoreState {
  collections: Collections;
  actionQueue: QueuedAction[];
  isSyncing: boolean;
  lastSyncTime: number | null;
  addDoc: (collection: CollectionName, doc: CollectionDoc) => void;
  deleteDoc: (collection: CollectionName, id: string) => void;
  setCollection: (collection: CollectionName, docs: CollectionDoc[]) => void;
  processQueue: () => Promise<void>;
  /** Queues again an action that was set aside, and sends it; false when it is none. */
  restore: (entry: unknown) => boolean;
}

export interface CollectionStoreDeps extends ReplayRunnerDeps {
  now: () => number;
  newId: () => string;
}

const defaultDeps: CollectionStoreDeps = {
  isOnline: isBrowserOnline,
  isSignedIn,
  // Only the full sync stamps the last-sync time.
  stampSync: () => {},
  now: () => Date.now(),
  newId: () => crypto.randomUUID(),
};

function emptyCollections(): Collections {
  return Object.fromEntries(collectionNames.map((name) => [name, []])) as unknown as Collections;
}

const documentNouns: Partial<Record<CollectionName, string>> = {
  invoices: 'invoice',
  estimates: 'estimate',
};

/** What a queued action is, as the user is told: "invoice INV-…", "deletion of estimate EST-…". */
export function describeAction(action: Pick<QueuedAction, 'type' | 'collection' | 'payload'>) {
  const document = `${documentNouns[action.collection] ?? action.collection} ${action.payload.id ?? ''}`;
  return action.type === 'DELETE' ? `deletion of ${document.trim()}` : document.trim();
}

export function refusedActionMessage(action: QueuedAction, reason: string, keptAside: boolean) {
  const what = `A queued ${describeAction(action)}`;
  return keptAside
    ? `${what} was refused by the service and set aside: ${reason}`
    : `${what} was refused by the service: ${reason}. It stays queued: storage is full.`;
}

async function sendAction(action: QueuedAction, options: RequestOptions): Promise<unknown> {
  const path = collectionEndpoint(action.collection);
  if (action.type === 'ADD') {
    console.log(`[Sync] Sending ADD payload to /${path}:`, action.payload);
    return ApiClient.post(`/${path}`, action.payload, options);
  }
  try {
    return await ApiClient.delete(`/${path}/${action.payload.id ?? ''}`, options);
  } catch (err) {
    // Already gone: what the deletion asked for.
    if (serviceAnswerOf(err)?.status === 404) return undefined;
    throw err;
  }
}

export function createCollectionStoreState(
  overrides: Partial<CollectionStoreDeps> = {},
): StateCreator<CollectionStoreState> {
  const deps = { ...defaultDeps, ...overrides };

  return (set, get) => {
    const removeAction = (id: string) =>
      set((state) => ({ actionQueue: state.actionQueue.filter((a) => a.id !== id) }));

    // The action a replay has sent and awaits the answer for: it can no longer be called back.
    let sendingId: string | undefined;

    // The store writes itself after every change; only refused actions need a place of their own.
    const storage = {
      save: (actionQueue: readonly QueuedAction[]) => {
        set({ actionQueue: [...actionQueue] });
        return true;
      },
      compact: () => {},
      setAside: (action: QueuedAction, answer: ServiceAnswer) =>
        keepRefused(collectionStorageKey, action.id, action, answer),
    };

    const runner = createReplayRunner<QueuedAction>({
      ...deps,
      entries: () => get().actionQueue,
      setEntries: (actionQueue) => set({ actionQueue }),
      storage,
      keyOf: (action) => action.id,
      setSyncing: (isSyncing) => set({ isSyncing }),
      send: (action, options) => {
        sendingId = action.id;
        return sendAction(action, options).finally(() => {
          sendingId = undefined;
        });
      },
      settle: (action) => removeAction(action.id),
      texts: {
        refusedLog: '[Sync] Setting aside a queued action the service refused',
        refused: refusedActionMessage,
      },
    });

    const replayInBackground = () => {
      get()
        .processQueue()
        .catch((err: unknown) => console.error('[Sync Error] Replay failed:', err));
    };

    return {
      collections: emptyCollections(),
      actionQueue: [],
      isSyncing: false,
      lastSyncTime: null,

      addDoc: (collection, doc) => {
        const complete: CollectionDoc = {
          ...doc,
          id: typeof doc.id === 'string' && doc.id !== '' ? doc.id : deps.newId(),
          createdAt: new Date(deps.now()).toISOString(),
        };
        set((state) => ({
          collections: {
            ...state.collections,
            [collection]: [...(state.collections[collection] ?? []), complete],
          },
          actionQueue: [
            ...state.actionQueue,
            { type: 'ADD', collection, payload: complete, id: deps.newId(), ...ownerStamp() },
          ],
        }));
        replayInBackground();
      },

      deleteDoc: (collection, id) => {
        // A document the service has never had is only taken out of the queue: nothing to send.
        const unsent = (action: QueuedAction) =>
          action.type === 'ADD' &&
          action.collection === collection &&
          action.payload.id === id &&
          action.id !== sendingId;
        const neverSent = get().actionQueue.some(unsent);
        set((state) => ({
          collections: {
            ...state.collections,
            [collection]: (state.collections[collection] ?? []).filter((doc) => doc.id !== id),
          },
          actionQueue: neverSent
            ? state.actionQueue.filter((action) => !unsent(action))
            : [
                ...state.actionQueue,
                {
                  type: 'DELETE',
                  collection,
                  payload: { id },
                  id: deps.newId(),
                  ...ownerStamp(),
                },
              ],
        }));
        if (!neverSent) replayInBackground();
      },

      setCollection: (collection, docs) =>
        set((state) => ({ collections: { ...state.collections, [collection]: docs } })),

      processQueue: () => runner.replay(),

      restore: (entry) => {
        const action = isQueuedAction(entry) ? adoptedEntry(entry) : null;
        if (action === null) return false;
        // A document sent again shows in its list again, as it did when it was made.
        if (action.type === 'ADD') {
          const docs = get().collections[action.collection] ?? [];
          if (!docs.some((doc) => doc.id === action.payload.id)) {
            get().setCollection(action.collection, [...docs, action.payload]);
          }
        }
        return runner.requeue(action);
      },
    };
  };
}

function isQueuedAction(value: unknown): value is QueuedAction {
  return (
    isRecord(value) &&
    (value.type === 'ADD' || value.type === 'DELETE') &&
    typeof value.collection === 'string' &&
    typeof value.id === 'string' &&
    isRecord(value.payload)
  );
}

type PersistedCollections = Pick<
  CollectionStoreState,
  'collections' | 'actionQueue' | 'lastSyncTime'
>;

/** The stored copy of the business signed in, over a fresh store: nothing of the one before stays. */
function mergeStored(stored: unknown, current: CollectionStoreState): CollectionStoreState {
  const fresh = {
    ...current,
    collections: emptyCollections(),
    actionQueue: [],
    lastSyncTime: null,
  };
  if (!isRecord(stored)) return fresh;
  const collections = fresh.collections;
  if (isRecord(stored.collections)) {
    for (const [name, docs] of Object.entries(stored.collections)) {
      if (Array.isArray(docs)) collections[name as CollectionName] = docs as CollectionDoc[];
    }
  }
  return {
    ...current,
    collections,
    actionQueue: validEntries(stored.actionQueue, isQueuedAction, collectionStorageKey),
    lastSyncTime: typeof stored.lastSyncTime === 'number' ? stored.lastSyncTime : null,
  };
}

export function createCollectionStore(overrides: Partial<CollectionStoreDeps> = {}) {
  return create<CollectionStoreState>()(
    persist(createCollectionStoreState(overrides), {
      name: collectionStorageKey,
      version: 0,
      storage: businessPersistedStorage<PersistedCollections>(),
      partialize: (state): PersistedCollections => ({
        collections: state.collections,
        actionQueue: state.actionQueue,
        lastSyncTime: state.lastSyncTime,
      }),
      merge: mergeStored,
    }),
  );
}

export const useCollectionStore = createCollectionStore();

followBusiness(collectionStorageKey, useCollectionStore, { keepUnowned: true });
