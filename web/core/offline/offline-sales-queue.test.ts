import { deferred } from '../../test/answers';
import { signInTestBusiness, testOwner } from '../../test/business-session';
import { inOrder, scriptService, type ScriptedAnswer } from '../../test/msw/scripted-service';
import { startMockService } from '../../test/msw/server';
import { goOffline, refusedRecords } from '../../test/offline-device';
import { resetToasts, toastTexts } from '../../test/toasts';
import type { SaleRequest } from '../records/sale';

import {
  createOfflineSalesQueue,
  offlineSalesStorageKey,
  pendingSaleTotal,
} from './offline-sales-queue';

startMockService();
signInTestBusiness();

function saleRequest(customerName: string, overrides: Partial<SaleRequest> = {}): SaleRequest {
  return {
    items: [
      { itemId: 'rice', quantity: 2, packageType: 'pack', sellingPrice: 1500, discount: 100 },
      { itemId: 'oil', quantity: 0.5, packageType: 'carton', sellingPrice: 9000, discount: 0 },
    ],
    paymentMethod: 'cash',
    isSplitPayment: false,
    branchId: 'b1',
    customerName,
    customerPhone: '',
    customerEmail: '',
    globalDiscount: 400,
    customerType: 'NORMAL',
    saveAsCustomer: false,
    ...overrides,
  };
}

/** A queue that already holds the named sales, queued while the line was down. */
async function queueHolding(...customers: string[]) {
  const queue = createOfflineSalesQueue();
  scriptService(() => 'no-answer');
  for (const name of customers) await queue.getState().submitSale(saleRequest(name));
  resetToasts();
  return queue;
}

/**
 * Starts a replay whose first post waits for `firstAnswer`, the later ones answered `later`;
 * resolves once that first post is out.
 */
async function replayHoldingFirstPost(
  queue: ReturnType<typeof createOfflineSalesQueue>,
  later: ScriptedAnswer,
) {
  const firstAnswer = deferred<ScriptedAnswer>();
  let calls = 0;
  const sent = scriptService(() => (++calls === 1 ? firstAnswer.promise : later));
  const replay = queue.getState().processQueue();
  await vi.waitFor(() => expect(sent).toHaveLength(1));
  return { firstAnswer, sent, replay };
}

function queuedCustomers(queue: ReturnType<typeof createOfflineSalesQueue>) {
  return queue.getState().pendingSales.map((sale) => sale.payload.customerName);
}

function storedCustomers(): string[] {
  const stored = JSON.parse(localStorage.getItem(offlineSalesStorageKey) ?? 'null') as {
    state: { pendingSales: { payload: SaleRequest }[] };
  };
  return stored.state.pendingSales.map((sale) => sale.payload.customerName);
}

function postedCustomers(sent: { path: string; body: unknown }[]) {
  return sent.map((request) => (request.body as SaleRequest).customerName);
}

beforeEach(() => {
  resetToasts();
  vi.spyOn(console, 'warn').mockImplementation(() => {});
});

describe('submitSale', () => {
  it('returns the recorded sale when the service answers', async () => {
    const sent = scriptService();
    const queue = createOfflineSalesQueue();
    const result = await queue.getState().submitSale(saleRequest('Ada'));
    expect(result).toMatchObject({ pending: false, sale: { _id: 'srv-1', customerName: 'Ada' } });
    expect(sent).toHaveLength(1);
    expect(queue.getState().pendingSales).toEqual([]);
  });

  it('keeps a sale that got no answer and hands back a placeholder priced like the counter', async () => {
    vi.useFakeTimers({ toFake: ['Date'] });
    vi.setSystemTime(1_700_000_000_000);
    scriptService(() => 'no-answer');
    const queue = createOfflineSalesQueue();
    const lines = [
      { itemId: 'rice', name: 'Rice 5kg', quantity: 2, sellingPrice: 1500, discount: 100 },
    ];

    const result = await queue.getState().submitSale(saleRequest('Ada'), lines);

    expect(result.pending).toBe(true);
    expect(result.sale).toMatchObject({
      _id: 'PENDING-1700000000000',
      invoiceNo: 'PENDING-1700000000000',
      customerName: 'Ada',
      items: lines,
      // (2 × 1500 − 100) + (0.5 × 9000) − 400
      totalAmount: 7000,
      createdAt: '2023-11-14T22:13:20.000Z',
    });
    expect(queue.getState().pendingSales).toEqual([
      {
        tempId: 'PENDING-1700000000000',
        payload: saleRequest('Ada'),
        createdAt: '2023-11-14T22:13:20.000Z',
        owner: testOwner,
      },
    ]);
    expect(storedCustomers()).toEqual(['Ada']);
    expect(toastTexts()).toEqual([
      'Network error — check your connection and try again.',
      'No connection — sale saved and will sync automatically.',
    ]);
    vi.useRealTimers();
  });

  it('rethrows a refusal of the service and keeps nothing', async () => {
    scriptService(() => 422);
    const queue = createOfflineSalesQueue();
    await expect(queue.getState().submitSale(saleRequest('Ada'))).rejects.toMatchObject({
      response: { status: 422 },
    });
    expect(queue.getState().pendingSales).toEqual([]);
  });

  it('gives two sales queued in one millisecond different numbers', async () => {
    vi.useFakeTimers({ toFake: ['Date'] });
    vi.setSystemTime(1_700_000_000_000);
    const queue = await queueHolding('Ada', 'Bola', 'Chidi');
    expect(queue.getState().pendingSales.map((sale) => sale.tempId)).toEqual([
      'PENDING-1700000000000',
      'PENDING-1700000000001',
      'PENDING-1700000000002',
    ]);
    vi.useRealTimers();
  });
});

describe('pendingSaleTotal', () => {
  it.each([
    { name: 'lines less the whole-sale discount', globalDiscount: 400, expected: 7000 },
    { name: 'never below zero', globalDiscount: 99_999, expected: 0 },
    { name: 'without floating-point noise', globalDiscount: 0.3, expected: 7399.7 },
  ])('$name', ({ globalDiscount, expected }) => {
    expect(pendingSaleTotal(saleRequest('Ada', { globalDiscount }))).toBe(expected);
  });

  it('counts a missing line discount as none', () => {
    const items = [{ itemId: 'x', quantity: 3, packageType: 'piece', sellingPrice: 0.1 }];
    expect(pendingSaleTotal({ items, globalDiscount: 0 } as unknown as SaleRequest)).toBe(0.3);
  });
});

describe('processQueue', () => {
  it.each<{
    name: string;
    answers: ScriptedAnswer[];
    posted: string[];
    left: string[];
    synced: boolean;
    setAside: string[];
  }>([
    {
      name: 'posts the first and third when the second is refused with 422',
      answers: ['ok', 422, 'ok'],
      posted: ['Ada', 'Bola', 'Chidi'],
      left: [],
      synced: true,
      setAside: ['Bola'],
    },
    {
      name: 'sends nothing more when the first gets no answer',
      answers: ['no-answer'],
      posted: ['Ada'],
      left: ['Ada', 'Bola', 'Chidi'],
      synced: false,
      setAside: [],
    },
    {
      name: 'sets aside every sale the service refuses and never claims a sync',
      answers: [400, 404, 409],
      posted: ['Ada', 'Bola', 'Chidi'],
      left: [],
      synced: false,
      setAside: ['Ada', 'Bola', 'Chidi'],
    },
    {
      name: 'keeps every entry when the session cannot be renewed (401)',
      answers: [401],
      posted: ['Ada'],
      left: ['Ada', 'Bola', 'Chidi'],
      synced: false,
      setAside: [],
    },
    {
      name: 'keeps every entry when the service itself fails (500)',
      answers: [500],
      posted: ['Ada'],
      left: ['Ada', 'Bola', 'Chidi'],
      synced: false,
      setAside: [],
    },
    {
      name: 'keeps the rest after a sent sale while a gateway says the service is unavailable (503)',
      answers: ['ok', 503],
      posted: ['Ada', 'Bola'],
      left: ['Bola', 'Chidi'],
      synced: true,
      setAside: [],
    },
    {
      name: 'keeps the rest after a sent sale when the line drops again',
      answers: ['ok', 'no-answer'],
      posted: ['Ada', 'Bola'],
      left: ['Bola', 'Chidi'],
      synced: true,
      setAside: [],
    },
  ])('$name', async ({ answers, posted, left, synced, setAside }) => {
    const queue = await queueHolding('Ada', 'Bola', 'Chidi');
    const tempIds = Object.fromEntries(
      queue.getState().pendingSales.map((sale) => [sale.payload.customerName, sale.tempId]),
    );
    const sent = scriptService(inOrder(...answers));

    await queue.getState().processQueue();

    expect(postedCustomers(sent)).toEqual(posted);
    expect(queuedCustomers(queue)).toEqual(left);
    expect(storedCustomers()).toEqual(left);
    expect(queuedCustomers(createOfflineSalesQueue())).toEqual(left);
    expect(queue.getState().isSyncing).toBe(false);
    expect(toastTexts('success')).toEqual(synced ? ['Pending sales synced.'] : []);
    const keptAside = refusedRecords(offlineSalesStorageKey);
    expect(keptAside.map((record) => record.entry.tempId).sort()).toEqual(
      setAside.map((name) => tempIds[name]).sort(),
    );
    for (const record of keptAside) {
      expect(record.answer).toEqual({
        status: expect.any(Number),
        body: expect.objectContaining({ message: `Refused with ${record.answer.status}` }),
      });
      expect(toastTexts('error')).toContain(
        `A queued sale (${String(record.entry.tempId)}) was refused by the service and set aside: Refused with ${record.answer.status}`,
      );
    }
  });

  it('shows only the network error when the first sale gets no answer, and still stamps the sync', async () => {
    const queue = await queueHolding('Ada', 'Bola');
    scriptService(() => 'no-answer');
    const { useWorkspaceStore } = await import('../workspace/workspace-store');
    useWorkspaceStore.setState({ syncStatus: { connected: true, lastSync: 'never' } });

    await queue.getState().processQueue();

    expect(toastTexts()).toEqual(['Network error — check your connection and try again.']);
    expect(useWorkspaceStore.getState().syncStatus.lastSync).not.toBe('never');
  });

  it('keeps a sale queued during a replay behind the unsettled ones', async () => {
    const queue = await queueHolding('Ada', 'Bola');
    const { firstAnswer, sent, replay } = await replayHoldingFirstPost(queue, 'no-answer');
    await queue.getState().submitSale(saleRequest('Dayo'));
    // A second replay while one runs starts nothing of its own: it waits for the running one.
    const second = queue.getState().processQueue();
    firstAnswer.resolve('ok');
    await Promise.all([replay, second]);

    expect(postedCustomers(sent)).toEqual(['Ada', 'Dayo', 'Bola']);
    expect(queuedCustomers(queue)).toEqual(['Bola', 'Dayo']);
    expect(storedCustomers()).toEqual(['Bola', 'Dayo']);
  });

  it('takes a sent sale out of storage as soon as it is answered, before the replay ends', async () => {
    const queue = await queueHolding('Ada', 'Bola');
    const secondAnswer = deferred<ScriptedAnswer>();
    let calls = 0;
    scriptService(() => (++calls === 1 ? 'ok' : secondAnswer.promise));

    const replay = queue.getState().processQueue();
    await vi.waitFor(() => expect(calls).toBe(2));
    // What a restart at this moment would find.
    expect(queuedCustomers(createOfflineSalesQueue())).toEqual(['Bola']);
    secondAnswer.resolve('ok');
    await replay;
    expect(storedCustomers()).toEqual([]);
    expect(queuedCustomers(createOfflineSalesQueue())).toEqual([]);
  });

  it('never takes a refused sale out of the queue before it is kept aside', async () => {
    const queue = await queueHolding('Ada');
    scriptService(() => 422);
    vi.spyOn(Storage.prototype, 'setItem').mockImplementation(() => {
      throw new DOMException('The quota has been exceeded.', 'QuotaExceededError');
    });
    vi.spyOn(console, 'error').mockImplementation(() => {});
    await queue.getState().processQueue();
    vi.mocked(Storage.prototype.setItem).mockRestore();

    expect(queuedCustomers(queue)).toEqual(['Ada']);
    expect(storedCustomers()).toEqual(['Ada']);
    expect(toastTexts('error')).toContain(
      `A queued sale (${queue.getState().pendingSales[0]!.tempId}) was refused by the service: Refused with 422. It stays queued: storage is full.`,
    );
  });

  it('does nothing while the web view reports being offline', async () => {
    const queue = await queueHolding('Ada');
    const sent = scriptService();
    goOffline();
    await queue.getState().processQueue();
    expect(sent).toEqual([]);
    expect(queuedCustomers(queue)).toEqual(['Ada']);
  });

  it('replays after a restart what was queued before it', async () => {
    await queueHolding('Ada', 'Bola');
    const restarted = createOfflineSalesQueue();
    expect(queuedCustomers(restarted)).toEqual(['Ada', 'Bola']);
    expect(restarted.getState().isSyncing).toBe(false);

    const sent = scriptService();
    await restarted.getState().processQueue();
    expect(postedCustomers(sent)).toEqual(['Ada', 'Bola']);
    expect(restarted.getState().pendingSales).toEqual([]);
  });

  it.each([
    ['cannot be read', '{"state":{"pendingSales":[{"tem'],
    ['is of another version', JSON.stringify({ state: { pendingSales: [] }, version: 3 })],
    ['holds no list', JSON.stringify({ state: { pendingSales: 'Ada' }, version: 0 })],
  ])('starts empty from a stored queue that %s, keeping it aside once', (_case, text) => {
    vi.spyOn(console, 'error').mockImplementation(() => {});
    vi.useFakeTimers({ toFake: ['Date'] });
    vi.setSystemTime(1_700_000_000_000);
    const copies = () =>
      Object.keys(localStorage)
        .filter((key) => key.startsWith(`${offlineSalesStorageKey}:kept-aside:`))
        .map((key) => localStorage.getItem(key));
    localStorage.setItem(offlineSalesStorageKey, text);
    expect(createOfflineSalesQueue().getState().pendingSales).toEqual([]);
    // The next start meets a queue without it, and no second copy.
    expect(createOfflineSalesQueue().getState().pendingSales).toEqual([]);
    expect(copies()).toEqual([text]);
    // The same text stored again is kept already; other text, in the same millisecond, is kept
    // beside it without writing over it.
    localStorage.setItem(offlineSalesStorageKey, text);
    createOfflineSalesQueue();
    localStorage.setItem(offlineSalesStorageKey, `${text} `);
    createOfflineSalesQueue();
    vi.useRealTimers();
    expect(copies()).toEqual([text, `${text} `]);
  });

  it('keeps the usable sales of a damaged stored queue and a copy of what it left out', () => {
    vi.spyOn(console, 'error').mockImplementation(() => {});
    const good = {
      tempId: 'PENDING-1',
      payload: saleRequest('Ada'),
      createdAt: 'x',
      owner: testOwner,
    };
    const text = JSON.stringify({
      state: { pendingSales: [good, { tempId: 7 }, null] },
      version: 0,
    });
    localStorage.setItem(offlineSalesStorageKey, text);
    expect(queuedCustomers(createOfflineSalesQueue())).toEqual(['Ada']);
    const copy = Object.keys(localStorage).find((key) => key.includes(':kept-aside:'));
    expect(localStorage.getItem(copy ?? '')).toBe(text);
  });
});

describe('a sale waiting while the service is down and the network is up', () => {
  beforeEach(() => vi.useFakeTimers({ toFake: ['setTimeout', 'clearTimeout'] }));
  afterEach(() => vi.useRealTimers());

  it('is posted on its own once the service answers again, without a toast per retry', async () => {
    let serviceUp = false;
    const sent = scriptService(() => (serviceUp ? 'ok' : 'no-answer'));
    const queue = createOfflineSalesQueue({ isSignedIn: () => true });
    await queue.getState().submitSale(saleRequest('Ada'));
    resetToasts();

    await vi.advanceTimersByTimeAsync(1_000 + 2_000 + 4_000);
    expect(sent).toHaveLength(4);
    expect(toastTexts()).toEqual([]);

    serviceUp = true;
    await vi.advanceTimersByTimeAsync(8_000);
    expect(postedCustomers(sent).slice(-1)).toEqual(['Ada']);
    expect(queuedCustomers(queue)).toEqual([]);
    expect(toastTexts()).toEqual(['Pending sales synced.']);

    // Nothing waits any more: no further tries.
    await vi.advanceTimersByTimeAsync(10 * 60_000);
    expect(sent).toHaveLength(5);
  });

  it('waits for the next sign-in while nobody is signed in', async () => {
    const sent = scriptService(() => 'no-answer');
    const queue = createOfflineSalesQueue({ isSignedIn: () => false });
    await queue.getState().submitSale(saleRequest('Ada'));
    await vi.advanceTimersByTimeAsync(10 * 60_000);
    expect(sent).toHaveLength(1);
    expect(queuedCustomers(queue)).toEqual(['Ada']);
  });
});

describe('discardSale', () => {
  const tempIdOf = (queue: ReturnType<typeof createOfflineSalesQueue>, customer: string) =>
    queue.getState().pendingSales.find((sale) => sale.payload.customerName === customer)?.tempId ??
    '';

  it('takes a waiting sale out of the queue and storage, so the replay never posts it', async () => {
    const queue = await queueHolding('Ada', 'Bola');
    const ada = tempIdOf(queue, 'Ada');
    await expect(queue.getState().discardSale(ada)).resolves.toBe('discarded');
    expect(storedCustomers()).toEqual(['Bola']);

    const sent = scriptService();
    await queue.getState().processQueue();
    expect(postedCustomers(sent)).toEqual(['Bola']);
    await expect(queue.getState().discardSale(ada)).resolves.toBe('not-queued');
  });

  // A retry's post may be under way while the line is still down: the deletion waits for its end.
  it.each([
    { answer: 'ok' as const, outcome: 'not-queued', posted: ['Ada', 'Bola'], left: ['Bola'] },
    { answer: 'no-answer' as const, outcome: 'discarded', posted: ['Ada'], left: ['Bola'] },
  ])(
    'decides a sale being posted by the post: answered $answer, it is $outcome',
    async ({ answer, outcome, posted, left }) => {
      const queue = await queueHolding('Ada', 'Bola');
      const { firstAnswer, sent, replay } = await replayHoldingFirstPost(queue, 'no-answer');
      const deleting = queue.getState().discardSale(tempIdOf(queue, 'Ada'));
      firstAnswer.resolve(answer);
      await expect(deleting).resolves.toBe(outcome);
      await replay;

      expect(postedCustomers(sent)).toEqual(posted);
      expect(queuedCustomers(queue)).toEqual(left);
      expect(storedCustomers()).toEqual(left);
    },
  );

  it('gives up on a post that does not end within its wait, and leaves the sale queued', async () => {
    const queue = createOfflineSalesQueue({ sendingWaitMs: 20 });
    scriptService(() => 'no-answer');
    await queue.getState().submitSale(saleRequest('Ada'));
    const hanging = deferred<ScriptedAnswer>();
    const sent = scriptService(() => hanging.promise);

    const replay = queue.getState().processQueue();
    await vi.waitFor(() => expect(sent).toHaveLength(1));
    await expect(queue.getState().discardSale(tempIdOf(queue, 'Ada'))).resolves.toBe('sending');
    expect(queuedCustomers(queue)).toEqual(['Ada']);
    hanging.resolve('ok');
    await replay;
    expect(queuedCustomers(queue)).toEqual([]);
  });

  it('drops a later sale in time while an earlier one is being posted', async () => {
    const queue = await queueHolding('Ada', 'Bola');
    const { firstAnswer, sent, replay } = await replayHoldingFirstPost(queue, 'ok');
    await expect(queue.getState().discardSale(tempIdOf(queue, 'Bola'))).resolves.toBe('discarded');
    firstAnswer.resolve('ok');
    await replay;

    expect(postedCustomers(sent)).toEqual(['Ada']);
    expect(queue.getState().pendingSales).toEqual([]);
  });

  it('keeps a sale it cannot take out of storage, so it never comes back after a restart', async () => {
    const queue = await queueHolding('Ada');
    const ada = tempIdOf(queue, 'Ada');
    vi.spyOn(Storage.prototype, 'setItem').mockImplementation(() => {
      throw new DOMException('The quota has been exceeded.', 'QuotaExceededError');
    });
    await expect(queue.getState().discardSale(ada)).resolves.toBe('not-saved');
    vi.mocked(Storage.prototype.setItem).mockRestore();
    expect(queuedCustomers(queue)).toEqual(['Ada']);
    expect(storedCustomers()).toEqual(['Ada']);
  });
});
