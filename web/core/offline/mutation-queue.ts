import { create, type StateCreator } from 'zustand';

import { isSignedIn } from '../api/api-client';
import { NotRecordedError, sendChecked, type WriteCheck } from '../api/checked-write';
import { InventoryApi } from '../domain/inventory-api';
import { pathSegment, type RequestOptions } from '../domain/request-parts';
import { StockChangedError } from '../domain/stock-conflict';
import type { InventoryItem, InventoryItemInput } from '../records/inventory-item';
import { isRecord, unwrapData } from '../records/readers';
import { stockChanged, stockCountsOf, withCurrentCounts } from '../records/stock-counts';
import { toast } from '../toast/toast-store';
import { useWorkspaceStore } from '../workspace/workspace-store';

import { adoptedEntry, onBusinessChange, ownerStamp, type EntryOwner } from './business-owner';
import type { DisplaySnapshot, MutationDescriptor, MutationFeature } from './mutation-descriptors';
import { placeholderId } from './placeholder-ids';
import { createQueueStorage, ownedQueueStorage, type QueueStorage } from './queue-storage';
import { withoutKey } from './replay';
import { createReplayRunner, type ReplayOptions, type ReplayRunnerDeps } from './replay-runner';
import { sendWrite } from './send-write';
import { isBrowserOnline, isNoAnswer } from './service-answer';

export const mutationQueueStorageKey = 'norvane-mutation-queue';

export interface QueuedMutation extends MutationDescriptor {
  localId: string;
  createdAt: string;
  /** Who made the change; only that business sends it, sees it and may discard it. */
  owner?: EntryOwner;
}

export type RunResult<T> =
  | { pending: false; data: T }
  /** The answer was lost; reading the records again showed the change carried out. */
  | { pending: false; data: undefined; recorded: true }
  | { pending: true; data: DisplaySnapshot; localId: string };

export interface MutationQueueState {
  mutations: QueuedMutation[];
  isSyncing: boolean;
  /**
   * Sends the change its descriptor describes; without an answer, queues that same request. With
   * a `check`, a lost answer is first checked by reading the records again: a change they hold is
   * not queued, and one they show was not carried out rejects with `NotRecordedError`.
   */
  run: <T = unknown>(descriptor: MutationDescriptor, check?: WriteCheck) => Promise<RunResult<T>>;
  getAll: (feature?: MutationFeature) => QueuedMutation[];
  /** Replays the queue, or waits for the replay that runs. */
  processQueue: (options?: ReplayOptions) => Promise<void>;
  /**
   * Sends the waiting changes of one record first, when it has any; answers whether none wait
   * any more, so that a change made now is not overwritten by an older one replayed later.
   */
  settleRecord: (feature: MutationFeature, id: string) => Promise<boolean>;
  /** Queues again a change that was set aside, and sends it; false when it is none or not stored. */
  restore: (entry: unknown) => boolean;
  /** Reads the queue of the business now signed in, after a sign-in or sign-out. */
  followBusiness: () => void;
}

export interface MutationQueueDeps extends ReplayRunnerDeps {
  /** One request, as the descriptor (or the queued entry made from it) says; answers the body. */
  send: (mutation: MutationDescriptor, options?: RequestOptions) => Promise<unknown>;
  now: () => number;
  storage: QueueStorage<QueuedMutation>;
}

export const queuedChangeMessage = 'No connection — change saved and will sync automatically.';
export const queuedBehindMessage =
  'Earlier changes to this record are still waiting to be sent — this change is saved and will be sent after them.';
export const unsavedChangeMessage =
  'No connection, and storage is full — this change is kept only until the app closes. Keep the app open until it syncs.';

export function refusedChangeMessage(
  mutation: Pick<QueuedMutation, 'operation' | 'feature'>,
  reason: string,
  keptAside: boolean,
): string {
  const change = `A queued change (${mutation.operation} ${mutation.feature})`;
  return keptAside
    ? `${change} was refused by the service and set aside: ${reason}`
    : `${change} was refused by the service: ${reason}. It stays queued: storage is full.`;
}

/** Only an id that can stand as a path segment can replace a placeholder in a path. */
function segmentId(value: unknown): string | undefined {
  return typeof value === 'string' && value !== '' && value !== '.' && value !== '..'
    ? value
    : undefined;
}

/** The id the service gave a record it created, from the answer body or its `data`. */
export function createdRecordId(body: unknown): string | undefined {
  const record = isRecord(body) && isRecord(body.data) ? body.data : body;
  return isRecord(record) ? segmentId(record._id ?? record.id) : undefined;
}

/**
 * Points a change made offline to a record that was itself created offline at the record's real
 * id, once the service has created it: without this the change would be refused.
 */
export function retargetMutation<M extends MutationDescriptor>(
  mutation: M,
  placeholderId: string,
  realId: string,
): M {
  const placeholderSegment = pathSegment(placeholderId);
  if (mutation.entityId !== placeholderId && !mutation.path.includes(placeholderSegment)) {
    return mutation;
  }
  const segments = mutation.path.split('/');
  if (mutation.entityId !== placeholderId && !segments.includes(placeholderSegment)) {
    return mutation;
  }
  const realSegment = pathSegment(realId);
  const retargeted: M = {
    ...mutation,
    path: segments
      .map((segment) => (segment === placeholderSegment ? realSegment : segment))
      .join('/'),
  };
  if (mutation.entityId === placeholderId) retargeted.entityId = realId;
  if (mutation.displaySnapshot._id === placeholderId) {
    retargeted.displaySnapshot = { ...mutation.displaySnapshot, _id: realId };
  }
  return retargeted;
}

function placeholderIdOf(mutation: MutationDescriptor): string | undefined {
  return mutation.operation === 'create' ? segmentId(mutation.displaySnapshot._id) : undefined;
}

/** The record a change is made to, when it is one: changes to one record go out in order. */
export function recordKeyOf(mutation: MutationDescriptor): string | undefined {
  const orderId = mutation.displaySnapshot.orderId;
  const id =
    mutation.entityId ??
    placeholderIdOf(mutation) ??
    (mutation.operation === 'update_order_status' && typeof orderId === 'string'
      ? orderId
      : undefined);
  return id === undefined ? undefined : `${mutation.feature}:${id}`;
}

/**
 * An item edit carries the counts the user confirmed; it goes out only while the item's stock is
 * still what the edit was made over. Otherwise it would put back stock sold or adjusted since the
 * form was filled, and it is held back for the user to see the new counts.
 */
async function sendItemUpdate(mutation: MutationDescriptor, options?: RequestOptions) {
  const id = mutation.entityId ?? '';
  const read = unwrapData<Partial<InventoryItem>>(await InventoryApi.getItemDetails(id, options));
  const current = isRecord(read) ? read : {};
  const payload = (mutation.payload ?? {}) as InventoryItemInput;
  if (mutation.madeOver === undefined) {
    // Queued before edits carried what they were made over: only the counts it changed are its.
    return sendWrite({ ...mutation, payload: withCurrentCounts(payload, current) }, options);
  }
  if (stockChanged(mutation.madeOver, current)) {
    const name = payload.name || current.name || 'the item';
    throw new StockChangedError(name, stockCountsOf(mutation.madeOver), stockCountsOf(current));
  }
  return sendWrite(mutation, options);
}

const localIdOf = (mutation: QueuedMutation) => mutation.localId;

function isQueuedMutation(value: unknown): value is QueuedMutation {
  return (
    isRecord(value) &&
    typeof value.localId === 'string' &&
    typeof value.feature === 'string' &&
    typeof value.operation === 'string' &&
    typeof value.method === 'string' &&
    typeof value.path === 'string' &&
    isRecord(value.displaySnapshot)
  );
}

export function mutationQueueStorage(): QueueStorage<QueuedMutation> {
  return createQueueStorage<QueuedMutation>({
    key: mutationQueueStorageKey,
    field: 'mutations',
    idOf: localIdOf,
    stampOf: (mutation) => String(mutation.createdAt ?? ''),
    isValid: isQueuedMutation,
  });
}

function defaultDeps(): MutationQueueDeps {
  return {
    send: async (mutation, options) => {
      const isItemEdit = mutation.feature === 'inventory' && mutation.operation === 'update';
      const response = await (isItemEdit ? sendItemUpdate : sendWrite)(mutation, options);
      return response.data;
    },
    isOnline: isBrowserOnline,
    isSignedIn,
    now: () => Date.now(),
    stampSync: () => useWorkspaceStore.getState().sync(),
    storage: ownedQueueStorage(mutationQueueStorage(), {
      key: mutationQueueStorageKey,
      field: 'mutations',
    }),
  };
}

export function createMutationQueueState(
  overrides: Partial<MutationQueueDeps> = {},
): StateCreator<MutationQueueState> {
  const deps = { ...defaultDeps(), ...overrides };

  return (set, get) => {
    // Placeholder ids already created on the service during this run; a list that has not
    // reloaded yet may still offer the placeholder row for another change.
    const createdIds = new Map<string, string>();

    const withKnownIds = <M extends MutationDescriptor>(mutation: M) =>
      [...createdIds].reduce(
        (m, [placeholderId, realId]) => retargetMutation(m, placeholderId, realId),
        mutation,
      );

    const settle = (sent: QueuedMutation, body: unknown) => {
      const placeholderId = placeholderIdOf(sent);
      const realId = createdRecordId(body);
      const rest = withoutKey(get().mutations, localIdOf, sent.localId);
      let mutations = rest;
      let retargeted = false;
      if (placeholderId && realId) {
        createdIds.set(placeholderId, realId);
        mutations = rest.map((m) => retargetMutation(m, placeholderId, realId));
        retargeted = mutations.some((m, i) => m !== rest[i]);
      }
      // Changes waiting for the new record are rewritten together with the creation's removal, in
      // one write; otherwise a small mark is enough.
      if (!retargeted || !deps.storage.save(mutations)) deps.storage.markSent(sent, mutations);
      set({ mutations });
    };

    const runner = createReplayRunner<QueuedMutation>({
      ...deps,
      entries: () => get().mutations,
      setEntries: (mutations) => set({ mutations }),
      keyOf: localIdOf,
      setSyncing: (isSyncing) => set({ isSyncing }),
      settle,
      texts: {
        queued: queuedChangeMessage,
        unsaved: unsavedChangeMessage,
        refusedLog: 'Setting aside a queued change the service refused',
        refused: refusedChangeMessage,
        synced: 'Pending changes synced.',
      },
    });

    const waitsFor = (key: string | undefined) =>
      key !== undefined && get().mutations.some((m) => recordKeyOf(m) === key);

    const settleRecordKey = async (key: string | undefined) => {
      if (!waitsFor(key)) return true;
      await runner.replay();
      return !waitsFor(key);
    };

    return {
      mutations: deps.storage.load(),
      isSyncing: false,

      run: async <T>(descriptor: MutationDescriptor, check?: WriteCheck): Promise<RunResult<T>> => {
        const settled = await settleRecordKey(recordKeyOf(withKnownIds(descriptor)));
        // Ids the replay just learnt of: a change to a record made offline goes to the real one.
        const ready = withKnownIds(descriptor);
        if (settled && check) {
          try {
            const outcome = await sendChecked((options) => deps.send(ready, options), check);
            if (outcome.answered) return { pending: false as const, data: outcome.data as T };
            if (outcome.verdict === 'recorded') {
              return { pending: false as const, data: undefined, recorded: true as const };
            }
            if (outcome.verdict === 'not recorded') throw new NotRecordedError(ready.path);
            // Not known: queued, as a change without an answer is (it may be sent twice).
          } catch (err) {
            if (!isNoAnswer(err)) throw err;
          }
        } else if (settled) {
          try {
            return { pending: false as const, data: (await deps.send(ready)) as T };
          } catch (err) {
            if (!isNoAnswer(err)) throw err;
          }
        }
        const mutation: QueuedMutation = {
          ...ready,
          localId: placeholderId('offline-mutation', deps.now()),
          createdAt: new Date(deps.now()).toISOString(),
          ...ownerStamp(),
        };
        // In storage before the screen reports the change as made.
        runner.enqueue(mutation, settled ? undefined : queuedBehindMessage);
        return {
          pending: true as const,
          data: descriptor.displaySnapshot,
          localId: mutation.localId,
        };
      },

      getAll: (feature) =>
        feature === undefined
          ? get().mutations
          : get().mutations.filter((m) => m.feature === feature),

      processQueue: (options) => runner.replay(options),

      restore: (entry) => {
        const mutation = isQueuedMutation(entry) ? adoptedEntry(entry) : null;
        return mutation !== null && runner.requeue(withKnownIds(mutation));
      },

      followBusiness: () => {
        createdIds.clear();
        set({ mutations: deps.storage.load() });
      },

      settleRecord: (feature, id) => settleRecordKey(`${feature}:${createdIds.get(id) ?? id}`),
    };
  };
}

export function createMutationQueue(overrides: Partial<MutationQueueDeps> = {}) {
  return create<MutationQueueState>()(createMutationQueueState(overrides));
}

export const useMutationQueue = createMutationQueue();

onBusinessChange(() => useMutationQueue.getState().followBusiness());

export const changesStillWaitingMessage =
  'Earlier changes to this record are still waiting to be sent. Try again once they have gone.';

/**
 * A change that goes straight to the service (it cannot wait in the queue) to a record that may
 * have queued changes: those are sent first, and while they cannot be, this one is refused, so
 * that an older change replayed later never overwrites it.
 */
export async function afterQueuedChanges<T>(
  feature: MutationFeature,
  id: string,
  change: () => Promise<T>,
): Promise<T> {
  if (!(await useMutationQueue.getState().settleRecord(feature, id))) {
    toast.error(changesStillWaitingMessage);
    throw new Error(changesStillWaitingMessage);
  }
  return change();
}
