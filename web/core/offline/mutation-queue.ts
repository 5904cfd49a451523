import { create, type StateCreator } from 'zustand';
import { persist } from 'zustand/middleware';

import { ApiClient } from '../api/api-client';
import { pathSegment } from '../domain/request-parts';
import { isRecord } from '../records/readers';
import { toast } from '../toast/toast-store';
import { useWorkspaceStore } from '../workspace/workspace-store';

import { persistedStorage, validEntries } from './local-storage';
import { replayEntries } from './replay';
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
  processQueue: () => Promise<void>;
}

export interface MutationQueueDeps {
  /** One request, as the descriptor (or the queued entry made from it) says; answers the body. */
  send: (mutation: MutationDescriptor) => Promise<unknown>;
  isOnline: () => boolean;
  now: () => number;
  stampSync: () => void;
}

const defaultDeps: MutationQueueDeps = {
  send: async (mutation) => {
    const response = await ApiClient.request({
      method: mutation.method,
      url: mutation.path,
      data: mutation.payload,
    });
    return response.data;
  },
  isOnline: isBrowserOnline,
  now: () => Date.now(),
  stampSync: () => useWorkspaceStore.getState().sync(),
};

function randomSuffix(): string {
  return Math.random().toString(36).slice(2, 8);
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
 * id, once the service has created it: without this the change would be refused and dropped.
 */
export function retargetMutation(
  mutation: QueuedMutation,
  placeholderId: string,
  realId: string,
): QueuedMutation {
  const segments = mutation.path.split('/');
  const placeholderSegment = pathSegment(placeholderId);
  const pointsAtPlaceholder =
    mutation.entityId === placeholderId || segments.includes(placeholderSegment);
  if (!pointsAtPlaceholder) return mutation;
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

export function createMutationQueueState(
  overrides: Partial<MutationQueueDeps> = {},
): StateCreator<MutationQueueState> {
  const deps = { ...defaultDeps, ...overrides };

  return (set, get) => {
    // Placeholder ids already created on the service during this run; a list that has not
    // reloaded yet may still offer the placeholder row for another change.
    const createdIds = new Map<string, string>();

    const withKnownIds = (mutation: QueuedMutation) =>
      [...createdIds].reduce(
        (m, [placeholderId, realId]) => retargetMutation(m, placeholderId, realId),
        mutation,
      );

    const nextLocalId = () => {
      const taken = new Set(get().mutations.map((m) => m.localId));
      let localId: string;
      do localId = `offline-mutation-${deps.now()}-${randomSuffix()}`;
      while (taken.has(localId));
      return localId;
    };

    const removeEntry = (localId: string) =>
      set((state) => ({ mutations: state.mutations.filter((m) => m.localId !== localId) }));

    const settleCreation = (created: QueuedMutation, body: unknown) => {
      const placeholderId = placeholderIdOf(created);
      const realId = createdRecordId(body);
      set((state) => {
        const rest = state.mutations.filter((m) => m.localId !== created.localId);
        if (!placeholderId || !realId) return { mutations: rest };
        createdIds.set(placeholderId, realId);
        return { mutations: rest.map((m) => retargetMutation(m, placeholderId, realId)) };
      });
    };

    return {
      mutations: [],
      isSyncing: false,

      run: async <T>(descriptor: MutationDescriptor) => {
        try {
          return { pending: false as const, data: (await deps.send(descriptor)) as T };
        } catch (err) {
          if (!isNoAnswer(err)) throw err;
        }
        const mutation = withKnownIds({
          ...descriptor,
          localId: nextLocalId(),
          createdAt: new Date(deps.now()).toISOString(),
        });
        // Written to local storage within this call, before anything else can fail.
        set((state) => ({ mutations: [...state.mutations, mutation] }));
        toast.info('No connection — change saved and will sync automatically.');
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

      processQueue: async () => {
        const { isSyncing, mutations } = get();
        if (isSyncing || mutations.length === 0 || !deps.isOnline()) return;
        set({ isSyncing: true });
        let sent = 0;
        try {
          ({ sent } = await replayEntries<QueuedMutation>({
            keys: mutations.map((m) => m.localId),
            current: (localId) => get().mutations.find((m) => m.localId === localId),
            send: deps.send,
            settle: settleCreation,
            drop: (mutation, answer) => {
              console.warn('Dropping unsyncable queued mutation', mutation.localId, answer.body);
              removeEntry(mutation.localId);
              toast.error(
                `A queued change (${mutation.operation} ${mutation.feature}) failed to sync and was dropped.`,
              );
            },
          }));
        } finally {
          set({ isSyncing: false });
        }
        deps.stampSync();
        if (sent > 0) toast.success('Pending changes synced.');
      },
    };
  };
}

type PersistedMutations = Pick<MutationQueueState, 'mutations'>;

export function createMutationQueue(overrides: Partial<MutationQueueDeps> = {}) {
  return create<MutationQueueState>()(
    persist(createMutationQueueState(overrides), {
      name: mutationQueueStorageKey,
      version: 0,
      storage: persistedStorage<PersistedMutations>(),
      partialize: (state): PersistedMutations => ({ mutations: state.mutations }),
      merge: (stored, current) => ({
        ...current,
        mutations: isRecord(stored)
          ? validEntries(stored.mutations, isQueuedMutation)
          : current.mutations,
      }),
    }),
  );
}

export const useMutationQueue = createMutationQueue();
