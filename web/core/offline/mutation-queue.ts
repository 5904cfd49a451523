import { create, type StateCreator } from 'zustand';

import { ApiClient, isSignedIn } from '../api/api-client';
import { pathSegment, type RequestOptions } from '../domain/request-parts';
import { isRecord } from '../records/readers';
import { useWorkspaceStore } from '../workspace/workspace-store';

import { placeholderId } from './mutation-descriptors';
import { createQueueStorage, type QueueStorage } from './queue-storage';
import { createReplayRunner, type ReplayOptions, type ReplayRunnerDeps } from './replay-runner';
import { isBrowserOnline, isNoAnswer } from './service-answer';

export const mutationQueueStorageKey = 'norvane-mutation-queue';

export type MutationFeature = 'sales' | 'inventory' | 'expenses' | 'debtors' | 'fashion';

export type MutationOperation =
  | 'create'
  | 'update'
  | 'delete'
  | 'adjustStock'
  | 'repay'
  | 'addDebt'
  | 'create_sale'
  | 'update_order_status';

export type MutationMethod = 'POST' | 'PATCH' | 'DELETE';
export type DisplaySnapshot = Record<string, unknown>;

export interface MutationDescriptor {
  feature: MutationFeature;
  operation: MutationOperation;
  method: MutationMethod;
  path: string;
  payload?: unknown;
  entityId?: string;
  displaySnapshot: DisplaySnapshot;
}

export interface QueuedMutation extends MutationDescriptor {
  localId: string;
  createdAt: string;
}

export type RunResult<T> =
  { pending: false; data: T } | { pending: true; data: DisplaySnapshot; localId: string };

export interface MutationQueueState {
  mutations: QueuedMutation[];
  isSyncing: boolean;
  /** Sends the change its descriptor describes; without an answer, queues that same request. */
  run: <T = unknown>(descriptor: MutationDescriptor) => Promise<RunResult<T>>;
  getAll: (feature?: MutationFeature) => QueuedMutation[];
  /** Replays the queue, or waits for the replay that runs. */
  processQueue: (options?: ReplayOptions) => Promise<void>;
}

export interface MutationQueueDeps extends ReplayRunnerDeps {
  /** One request, as the descriptor (or the queued entry made from it) says; answers the body. */
  send: (mutation: MutationDescriptor, options?: RequestOptions) => Promise<unknown>;
  now: () => number;
  storage: QueueStorage<QueuedMutation>;
}

export const queuedChangeMessage = 'No connection — change saved and will sync automatically.';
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
export function retargetMutation(
  mutation: QueuedMutation,
  placeholderId: string,
  realId: string,
): QueuedMutation {
  const placeholderSegment = pathSegment(placeholderId);
  if (mutation.entityId !== placeholderId && !mutation.path.includes(placeholderSegment)) {
    return mutation;
  }
  const segments = mutation.path.split('/');
  if (mutation.entityId !== placeholderId && !segments.includes(placeholderSegment)) {
    return mutation;
  }
  const realSegment = pathSegment(realId);
  const retargeted: QueuedMutation = {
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

function placeholderIdOf(mutation: QueuedMutation): string | undefined {
  return mutation.operation === 'create' ? segmentId(mutation.displaySnapshot._id) : undefined;
}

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
    idOf: (mutation) => mutation.localId,
    stampOf: (mutation) => String(mutation.createdAt ?? ''),
    isValid: isQueuedMutation,
  });
}

function defaultDeps(): MutationQueueDeps {
  return {
    send: async (mutation, options) => {
      const response = await ApiClient.request({
        method: mutation.method,
        url: mutation.path,
        data: mutation.payload,
        ...options,
      });
      return response.data;
    },
    isOnline: isBrowserOnline,
    isSignedIn,
    now: () => Date.now(),
    stampSync: () => useWorkspaceStore.getState().sync(),
    storage: mutationQueueStorage(),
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

    const withKnownIds = (mutation: QueuedMutation) =>
      [...createdIds].reduce(
        (m, [placeholderId, realId]) => retargetMutation(m, placeholderId, realId),
        mutation,
      );

    const settle = (sent: QueuedMutation, body: unknown) => {
      const placeholderId = placeholderIdOf(sent);
      const realId = createdRecordId(body);
      const rest = get().mutations.filter((m) => m.localId !== sent.localId);
      let mutations = rest;
      if (placeholderId && realId) {
        createdIds.set(placeholderId, realId);
        mutations = rest.map((m) => retargetMutation(m, placeholderId, realId));
      }
      // Changes waiting for the new record are rewritten together with the creation's removal, in
      // one write; otherwise a small mark is enough.
      const retargeted = mutations.some((m, i) => m !== rest[i]);
      if (!retargeted || !deps.storage.save(mutations)) deps.storage.markSent(sent, mutations);
      set({ mutations });
    };

    const runner = createReplayRunner<QueuedMutation>({
      ...deps,
      entries: () => get().mutations,
      setEntries: (mutations) => set({ mutations }),
      keyOf: (mutation) => mutation.localId,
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

    return {
      mutations: deps.storage.load(),
      isSyncing: false,

      run: async <T>(descriptor: MutationDescriptor) => {
        try {
          return { pending: false as const, data: (await deps.send(descriptor)) as T };
        } catch (err) {
          if (!isNoAnswer(err)) throw err;
        }
        const mutation = withKnownIds({
          ...descriptor,
          localId: placeholderId('offline-mutation', deps.now()),
          createdAt: new Date(deps.now()).toISOString(),
        });
        // In storage before the screen reports the change as made.
        runner.enqueue(mutation);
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
    };
  };
}

export function createMutationQueue(overrides: Partial<MutationQueueDeps> = {}) {
  return create<MutationQueueState>()(createMutationQueueState(overrides));
}

export const useMutationQueue = createMutationQueue();
