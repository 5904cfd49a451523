import { deferred } from '../../test/answers';
import { signInTestBusiness, testOwner } from '../../test/business-session';
import { inOrder, scriptService, type ScriptedAnswer } from '../../test/msw/scripted-service';
import { startMockService } from '../../test/msw/server';
import { refusedRecords } from '../../test/offline-device';
import { toastTexts } from '../../test/toasts';
import { useAuthStore } from '../auth/auth-store';

import { collectionStorageKey, createCollectionStore } from './collection-store';

startMockService();
signInTestBusiness();

/** A store with counted ids; `alert` watches for message boxes, which its replays never show. */
function storeWithAlert() {
  const alert = vi.spyOn(window, 'alert').mockImplementation(() => {});
  let n = 0;
  const store = createCollectionStore({ newId: () => `uuid-${++n}` });
  return { store, alert };
}

/** Queues actions while offline, then brings the line back. */
function queuedWhileOffline(store: ReturnType<typeof createCollectionStore>) {
  const offline = vi.spyOn(navigator, 'onLine', 'get').mockReturnValue(false);
  store.getState().addDoc('invoices', { id: 'inv-1', total: 100 });
  store.getState().addDoc('estimates', { id: 'est-1', total: 50 });
  store.getState().deleteDoc('invoices', 'inv-0');
  offline.mockRestore();
}

beforeEach(() => {
  vi.spyOn(console, 'log').mockImplementation(() => {});
  vi.spyOn(console, 'warn').mockImplementation(() => {});
  vi.spyOn(console, 'error').mockImplementation(() => {});
});

afterEach(() => useAuthStore.setState({ isAuthenticated: false, user: null }));

describe('addDoc and deleteDoc', () => {
  it('keeps the document locally, queues its posting and sends it at once', async () => {
    vi.useFakeTimers({ toFake: ['Date'] });
    vi.setSystemTime(Date.UTC(2025, 0, 2, 3, 4, 5));
    const sent = scriptService();
    const { store } = storeWithAlert();

    store.getState().addDoc('invoices', { customer: 'Ada' });

    expect(store.getState().collections.invoices).toEqual([
      { customer: 'Ada', id: 'uuid-1', createdAt: '2025-01-02T03:04:05.000Z' },
    ]);
    await vi.waitFor(() => expect(store.getState().actionQueue).toEqual([]));
    expect(sent).toEqual([
      {
        method: 'POST',
        path: '/invoices',
        body: { customer: 'Ada', id: 'uuid-1', createdAt: '2025-01-02T03:04:05.000Z' },
      },
    ]);
    expect(console.log).toHaveBeenCalledWith(
      '[Sync] Sending ADD payload to /invoices:',
      expect.anything(),
    );
    vi.useRealTimers();
  });

  it('removes a document locally and sends its deletion', async () => {
    const sent = scriptService();
    const { store } = storeWithAlert();
    store.getState().setCollection('estimates', [{ id: 'e1' }, { id: 'e2' }]);
    store.getState().deleteDoc('estimates', 'e1');
    expect(store.getState().collections.estimates).toEqual([{ id: 'e2' }]);
    await vi.waitFor(() => expect(sent).toHaveLength(1));
    expect(sent[0]).toMatchObject({ method: 'DELETE', path: '/estimates/e1' });
  });

  it('keeps everything for later while offline, and across a restart', () => {
    const sent = scriptService();
    const { store } = storeWithAlert();
    queuedWhileOffline(store);
    expect(sent).toEqual([]);
    const stored = JSON.parse(
      localStorage.getItem(`${collectionStorageKey}:${testOwner.business}`) ?? 'null',
    );
    expect(stored.version).toBe(0);
    expect(Object.keys(stored.state).sort()).toEqual([
      'actionQueue',
      'collections',
      'lastSyncTime',
    ]);

    const restarted = createCollectionStore();
    expect(restarted.getState().actionQueue.map((a) => [a.type, a.collection])).toEqual([
      ['ADD', 'invoices'],
      ['ADD', 'estimates'],
      ['DELETE', 'invoices'],
    ]);
    expect(restarted.getState().collections.invoices).toHaveLength(1);
    expect(restarted.getState().isSyncing).toBe(false);
  });
});

describe('processQueue', () => {
  it.each<{
    name: string;
    answers: ScriptedAnswer[];
    left: string[];
    refused: number[];
    sent: number;
  }>([
    {
      name: 'sets aside an ADD refused with 400 and goes on',
      answers: [{ status: 400, body: { message: 'client should not be empty' } }],
      left: [],
      refused: [400],
      sent: 3,
    },
    {
      name: 'sets aside an ADD refused with 409 and goes on',
      answers: [{ status: 409, body: { message: 'duplicate' } }],
      left: [],
      refused: [409],
      sent: 3,
    },
    {
      name: 'sets aside a refusal without a body too',
      answers: [{ status: 422 }],
      left: [],
      refused: [422],
      sent: 3,
    },
    {
      name: 'keeps everything for later at a 500',
      answers: [{ status: 500, body: { message: 'boom' } }],
      left: ['ADD invoices', 'ADD estimates', 'DELETE invoices'],
      refused: [],
      sent: 1,
    },
    {
      name: 'keeps everything for later without an answer',
      answers: ['no-answer'],
      left: ['ADD invoices', 'ADD estimates', 'DELETE invoices'],
      refused: [],
      sent: 1,
    },
    {
      name: 'takes a deletion answered 404 as done',
      answers: ['ok', 'ok', 404],
      left: [],
      refused: [],
      sent: 3,
    },
  ])('$name, with no message box', async ({ answers, left, refused, sent: count }) => {
    const { store, alert } = storeWithAlert();
    queuedWhileOffline(store);
    const sent = scriptService(inOrder(...answers));

    await store.getState().processQueue();

    expect(store.getState().actionQueue.map((a) => `${a.type} ${a.collection}`)).toEqual(left);
    expect(sent).toHaveLength(count);
    if (count === 3) expect(sent[2]).toMatchObject({ method: 'DELETE', path: '/invoices/inv-0' });
    expect(refusedRecords(collectionStorageKey).map((r) => r.answer.status)).toEqual(refused);
    if (refused.length > 0) {
      expect(refusedRecords(collectionStorageKey)[0]!.entry).toMatchObject({
        type: 'ADD',
        payload: { id: 'inv-1' },
      });
      expect(toastTexts('error')).toContainEqual(
        expect.stringMatching(/^A queued invoice inv-1 was refused by the service and set aside: /),
      );
    }
    expect(alert).not.toHaveBeenCalled();
    expect(store.getState().isSyncing).toBe(false);
  });

  it('takes a document that was never posted out of the queue when it is deleted, and sends nothing', async () => {
    const sent = scriptService();
    const { store } = storeWithAlert();
    queuedWhileOffline(store);
    store.getState().deleteDoc('invoices', 'inv-1');
    expect(store.getState().actionQueue.map((a) => `${a.type} ${a.payload.id}`)).toEqual([
      'ADD est-1',
      'DELETE inv-0',
    ]);
    expect(store.getState().collections.invoices).toEqual([]);
    await store.getState().processQueue();
    expect(sent.map((r) => `${r.method} ${r.path}`)).toEqual([
      'POST /estimates',
      'DELETE /invoices/inv-0',
    ]);
  });

  it('still sends the deletion of a document whose posting is on its way', async () => {
    const posting = deferred<ScriptedAnswer>();
    let calls = 0;
    const sent = scriptService(() => (++calls === 1 ? posting.promise : 'ok'));
    const { store } = storeWithAlert();
    store.getState().addDoc('invoices', { id: 'inv-7' });
    await vi.waitFor(() => expect(calls).toBe(1));
    store.getState().deleteDoc('invoices', 'inv-7');
    posting.resolve('ok');
    await vi.waitFor(() => expect(store.getState().actionQueue).toEqual([]));
    expect(sent.map((r) => `${r.method} ${r.path}`)).toEqual([
      'POST /invoices',
      'DELETE /invoices/inv-7',
    ]);
  });
});
