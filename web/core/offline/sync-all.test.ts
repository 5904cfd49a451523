import { deferred } from '../../test/answers';
import { signInTestBusiness } from '../../test/business-session';
import { scriptService, type ScriptedAnswer } from '../../test/msw/scripted-service';
import { startMockService } from '../../test/msw/server';
import { goOffline } from '../../test/offline-device';
import { useAuthStore } from '../auth/auth-store';

import { useCollectionStore } from './collection-store';
import { mutationDescriptors } from './mutation-descriptors';
import { useMutationQueue } from './mutation-queue';
import { useOfflineSalesQueue } from './offline-sales-queue';
import { fullSync, syncAll, waitingEntries } from './sync-all';

startMockService();
signInTestBusiness();

function spyReplays() {
  return {
    collections: vi.spyOn(useCollectionStore.getState(), 'processQueue'),
    sales: vi.spyOn(useOfflineSalesQueue.getState(), 'processQueue'),
    mutations: vi.spyOn(useMutationQueue.getState(), 'processQueue'),
  };
}

/** An invoice, an estimate and a deletion queued while offline. */
function documentsQueuedWhileOffline() {
  const offline = vi.spyOn(navigator, 'onLine', 'get').mockReturnValue(false);
  const store = useCollectionStore.getState();
  store.addDoc('invoices', { id: 'inv-1', total: 100 });
  store.addDoc('estimates', { id: 'est-1', total: 50 });
  store.deleteDoc('invoices', 'inv-0');
  offline.mockRestore();
}

/** A sale and a change queued while the service could not be reached. */
async function saleAndChangeQueued() {
  scriptService(() => 'no-answer');
  const sale = { items: [], customerName: 'Ada', globalDiscount: 0 } as never;
  await useOfflineSalesQueue.getState().submitSale(sale);
  await useMutationQueue.getState().run(mutationDescriptors.sales.delete({ _id: 's9' }));
}

beforeEach(() => {
  vi.spyOn(console, 'log').mockImplementation(() => {});
  vi.spyOn(console, 'warn').mockImplementation(() => {});
  vi.spyOn(console, 'error').mockImplementation(() => {});
  useCollectionStore.setState({ actionQueue: [], lastSyncTime: null });
  useOfflineSalesQueue.setState({ pendingSales: [] });
  useMutationQueue.setState({ mutations: [] });
});

afterEach(() => {
  useAuthStore.setState({ isAuthenticated: false, user: null });
  // Before the next test copies the queues' state, spies and all.
  vi.restoreAllMocks();
});

describe('syncAll', () => {
  it('replays the three queues each on its own, and ends once all three have', async () => {
    const replays = spyReplays();
    const held = deferred<void>();
    replays.sales.mockReturnValue(held.promise);
    replays.mutations.mockRejectedValue(new Error('storage broke'));
    let ended = false;

    const sync = syncAll({ quiet: true }).then(() => (ended = true));

    // A sales replay that waits holds up neither of the others.
    expect(replays.collections).toHaveBeenCalledTimes(1);
    expect(replays.sales).toHaveBeenCalledWith({ quiet: true });
    expect(replays.mutations).toHaveBeenCalledWith({ quiet: true });
    await vi.waitFor(() =>
      expect(console.error).toHaveBeenCalledWith(
        '[SyncService] Pending changes replay failed:',
        expect.any(Error),
      ),
    );
    expect(ended).toBe(false);
    held.resolve();
    await sync;
    expect(ended).toBe(true);
  });

  it('sends what the three queues hold', async () => {
    await saleAndChangeQueued();
    documentsQueuedWhileOffline();
    expect(waitingEntries()).toBe(5);
    const sent = scriptService();

    await syncAll();

    expect(sent.map((r) => `${r.method} ${r.path}`).sort()).toEqual([
      'DELETE /invoices/inv-0',
      'DELETE /sales/s9',
      'POST /estimates',
      'POST /invoices',
      'POST /sales',
    ]);
    expect(waitingEntries()).toBe(0);
  });
});

describe('fullSync', () => {
  it('only says so while offline', async () => {
    const sent = scriptService();
    const alert = vi.fn<(message: string) => void>();
    goOffline();
    await fullSync({ alert });
    expect(alert.mock.calls).toEqual([['You are offline. Cannot sync right now.']]);
    expect(sent).toEqual([]);
    expect(useCollectionStore.getState().lastSyncTime).toBeNull();
  });

  it('replays, then reloads the four synced collections and records the time', async () => {
    useAuthStore.setState({ isAuthenticated: true, user: { _id: 'ada', role: 'BUSINESS_OWNER' } });
    documentsQueuedWhileOffline();
    const answers: Record<string, ScriptedAnswer> = {
      '/sales': { status: 200, body: { data: [{ id: 's' }], meta: {} } },
      '/expenses': { status: 200, body: [{ id: 'x' }] },
      '/alerts': 500,
      '/users': { status: 200, body: { total: 0 } },
    };
    const sent = scriptService((request) =>
      request.method === 'GET' ? answers[request.path]! : 'ok',
    );
    const alert = vi.fn<(message: string) => void>();

    await fullSync({ alert, now: () => 5_000 });

    expect(sent.map((r) => `${r.method} ${r.path}`)).toEqual([
      'POST /invoices',
      'POST /estimates',
      'DELETE /invoices/inv-0',
      'GET /sales',
      'GET /expenses',
      'GET /alerts',
      'GET /users',
    ]);
    expect(useCollectionStore.getState().collections).toMatchObject({
      sales: [{ id: 's' }],
      expenses: [{ id: 'x' }],
      notifications: [],
      staff: [],
    });
    expect(console.error).toHaveBeenCalledWith(
      '[SyncAll] Failed to fetch collection notifications from /alerts',
      expect.anything(),
    );
    expect(useCollectionStore.getState().lastSyncTime).toBe(5_000);
    expect(alert.mock.calls).toEqual([['Sync complete! All data is up to date.']]);
  });

  it.each<{ name: string; download: ScriptedAnswer; waiting: number; message: string }>([
    {
      name: 'says it is complete when everything was sent and downloaded',
      download: 'ok',
      waiting: 0,
      message: 'Sync complete! All data is up to date.',
    },
    {
      name: 'says what still waits when a queued sale or change could not be sent',
      download: 'ok',
      waiting: 2,
      message:
        'Sync incomplete — 2 entries are still waiting to be sent. They will be sent automatically once the service can be reached.',
    },
    {
      name: 'says the service could not be reached when the downloads got no answer',
      download: 'no-answer',
      waiting: 0,
      message: 'Sync incomplete — the service could not be reached. Please try again later.',
    },
  ])('$name', async ({ download, waiting, message }) => {
    const replay = vi.fn(() => Promise.resolve());
    const alert = vi.fn<(text: string) => void>();
    scriptService(() => download);

    await fullSync({ alert, replay, waiting: () => waiting });

    expect(replay).toHaveBeenCalledTimes(1);
    expect(alert.mock.calls).toEqual([[message]]);
    expect(useCollectionStore.getState().lastSyncTime === null).toBe(
      message !== 'Sync complete! All data is up to date.',
    );
  });

  it('sends the queued sales and changes as well before it says it is complete', async () => {
    await saleAndChangeQueued();
    const sent = scriptService();
    const alert = vi.fn<(message: string) => void>();

    await fullSync({ alert });

    expect(
      sent
        .map((r) => `${r.method} ${r.path}`)
        .slice(0, 2)
        .sort(),
    ).toEqual(['DELETE /sales/s9', 'POST /sales']);
    expect(useOfflineSalesQueue.getState().pendingSales).toEqual([]);
    expect(useMutationQueue.getState().mutations).toEqual([]);
    expect(alert.mock.calls).toEqual([['Sync complete! All data is up to date.']]);
  });
});
