import { deferred } from '../../test/answers';
import { signInTestBusiness, testOwner } from '../../test/business-session';
import { inOrder, scriptService, type ScriptedAnswer } from '../../test/msw/scripted-service';
import { startMockService } from '../../test/msw/server';
import { refusedRecords } from '../../test/offline-device';
import { resetToasts, toastTexts } from '../../test/toasts';
import { NotRecordedError, type WriteCheck } from '../api/checked-write';
import { StockChangedError } from '../domain/stock-conflict';
import { stockCountsOf } from '../records/stock-counts';

import { mutationDescriptors, type MutationDescriptor } from './mutation-descriptors';
import {
  afterQueuedChanges,
  changesStillWaitingMessage,
  createMutationQueue,
  createdRecordId,
  mutationQueueStorageKey,
  queuedBehindMessage,
  useMutationQueue,
} from './mutation-queue';

startMockService();
signInTestBusiness();

const rice = { _id: 'item-1', name: 'Rice', totalQuantity: 40 };
const fuel = { _id: 'exp-1', title: 'Fuel', amount: 5000 };

/** Runs the change the way a screen does. */
function runChange(queue: ReturnType<typeof createMutationQueue>, descriptor: MutationDescriptor) {
  return queue.getState().run(descriptor);
}

async function queueHolding(...descriptors: MutationDescriptor[]) {
  const queue = createMutationQueue();
  scriptService(() => 'no-answer');
  for (const descriptor of descriptors) await runChange(queue, descriptor);
  resetToasts();
  return queue;
}

function storedMutations() {
  const stored = JSON.parse(localStorage.getItem(mutationQueueStorageKey) ?? 'null') as {
    state: { mutations: { path: string }[] };
    version: number;
  };
  expect(stored.version).toBe(0);
  return stored.state.mutations;
}

beforeEach(() => {
  resetToasts();
  vi.spyOn(console, 'warn').mockImplementation(() => {});
});

describe('run', () => {
  it('sends the request its descriptor describes and returns the answer body', async () => {
    const sent = scriptService();
    const queue = createMutationQueue();
    const result = await runChange(
      queue,
      mutationDescriptors.expenses.update(fuel, { title: 'F' }),
    );
    expect(sent).toEqual([{ method: 'PATCH', path: '/expenses/exp-1', body: { title: 'F' } }]);
    expect(result).toEqual({ pending: false, data: { title: 'F', _id: 'srv-1' } });
    expect(queue.getState().mutations).toEqual([]);
  });

  it('keeps a change that got no answer and hands back its snapshot', async () => {
    vi.useFakeTimers({ toFake: ['Date'] });
    vi.setSystemTime(1_700_000_000_000);
    scriptService(() => 'no-answer');
    const queue = createMutationQueue();
    const descriptor = mutationDescriptors.expenses.update(fuel, { title: 'Fuel 10L' });

    const result = await runChange(queue, descriptor);

    expect(result).toEqual({
      pending: true,
      data: { ...fuel, title: 'Fuel 10L' },
      localId: expect.stringMatching(/^offline-mutation-1700000000000-[0-9a-z]+$/),
    });
    expect(queue.getState().mutations).toEqual([
      {
        ...descriptor,
        localId: result.pending ? result.localId : '',
        createdAt: '2023-11-14T22:13:20.000Z',
        owner: testOwner,
      },
    ]);
    expect(storedMutations()).toHaveLength(1);
    expect(toastTexts('info')).toEqual([
      'No connection — change saved and will sync automatically.',
    ]);
    vi.useRealTimers();
  });

  it('rethrows a refusal and keeps nothing', async () => {
    scriptService(() => 404);
    const queue = createMutationQueue();
    await expect(runChange(queue, mutationDescriptors.expenses.delete(fuel))).rejects.toMatchObject(
      {
        response: { status: 404 },
      },
    );
    expect(queue.getState().mutations).toEqual([]);
  });

  it('rethrows a fault of the calling code instead of queueing it', async () => {
    const queue = createMutationQueue({
      send: () => Promise.reject(new TypeError('x is undefined')),
    });
    await expect(queue.getState().run(mutationDescriptors.inventory.delete(rice))).rejects.toThrow(
      TypeError,
    );
    expect(queue.getState().mutations).toEqual([]);
  });

  it('lists the queued changes of one feature in queue order', async () => {
    const queue = await queueHolding(
      mutationDescriptors.inventory.delete(rice),
      mutationDescriptors.expenses.delete(fuel),
      mutationDescriptors.inventory.update(rice, { name: 'Rice 2' }),
    );
    expect(
      queue
        .getState()
        .getAll('inventory')
        .map((m) => m.operation),
    ).toEqual(['delete', 'update']);
    expect(queue.getState().getAll()).toHaveLength(3);
  });
});

describe('processQueue', () => {
  it('sends each change as one request and sets aside the one the service refuses', async () => {
    const queue = await queueHolding(
      mutationDescriptors.expenses.update(fuel, { title: 'Fuel 2' }),
      mutationDescriptors.inventory.adjustStock(rice, { adjustmentType: 'add', quantity: 5 }, 45),
      mutationDescriptors.expenses.delete(fuel),
    );
    const refusedId = queue.getState().mutations[1]!.localId;
    const sent = scriptService(
      inOrder('ok', { status: 422, body: { message: 'Quantity must be whole' } }, 'ok'),
    );

    await queue.getState().processQueue();

    expect(sent).toEqual([
      { method: 'PATCH', path: '/expenses/exp-1', body: { title: 'Fuel 2' } },
      {
        method: 'POST',
        path: '/inventory/item-1/adjust-stock',
        body: { adjustmentType: 'add', quantity: 5 },
      },
      { method: 'DELETE', path: '/expenses/exp-1', body: undefined },
    ]);
    expect(queue.getState().mutations).toEqual([]);
    expect(storedMutations()).toEqual([]);
    expect(refusedRecords(mutationQueueStorageKey)).toEqual([
      {
        entry: expect.objectContaining({
          localId: refusedId,
          path: '/inventory/item-1/adjust-stock',
        }),
        answer: { status: 422, body: { message: 'Quantity must be whole' } },
        refusedAt: expect.any(String),
      },
    ]);
    expect(toastTexts('error')).toContain(
      'A queued change (adjustStock inventory) was refused by the service and set aside: Quantity must be whole',
    );
    expect(toastTexts('success')).toEqual(['Pending changes synced.']);
  });

  it.each<{ name: string; answers: ScriptedAnswer[]; left: number }>([
    { name: 'keeps every change when the session cannot be renewed', answers: [401], left: 2 },
    { name: 'keeps every change when the first gets no answer', answers: ['no-answer'], left: 2 },
    { name: 'keeps every change when the service fails (500)', answers: [500], left: 2 },
  ])('$name', async ({ answers, left }) => {
    const queue = await queueHolding(
      mutationDescriptors.inventory.delete(rice),
      mutationDescriptors.expenses.delete(fuel),
    );
    const sent = scriptService(inOrder(...answers));
    await queue.getState().processQueue();
    expect(sent).toHaveLength(1);
    expect(queue.getState().mutations).toHaveLength(left);
    expect(toastTexts('success')).toEqual([]);
  });

  it('keeps a change queued during a replay behind the unsettled ones', async () => {
    const queue = await queueHolding(
      mutationDescriptors.inventory.delete(rice),
      mutationDescriptors.expenses.delete(fuel),
    );
    const first = deferred<ScriptedAnswer>();
    let calls = 0;
    scriptService(() => (++calls === 1 ? first.promise : 'no-answer'));

    const replay = queue.getState().processQueue();
    await vi.waitFor(() => expect(calls).toBe(1));
    await runChange(queue, mutationDescriptors.fashion.update_order_status('o1', 'SEWING'));
    first.resolve('ok');
    await replay;

    expect(queue.getState().mutations.map((m) => m.path)).toEqual([
      '/expenses/exp-1',
      '/fashion/orders/o1/status',
    ]);
  });

  it('replays after a restart what was queued before it', async () => {
    await queueHolding(mutationDescriptors.sales.delete({ _id: 'sale-9' }));
    const restarted = createMutationQueue();
    expect(restarted.getState().mutations.map((m) => m.path)).toEqual(['/sales/sale-9']);
    const sent = scriptService();
    await restarted.getState().processQueue();
    expect(sent.map((r) => `${r.method} ${r.path}`)).toEqual(['DELETE /sales/sale-9']);
    expect(restarted.getState().mutations).toEqual([]);
  });
});

describe('an item edit queued before edits carried the stock they were made over', () => {
  // What the service holds now: a carton was sold since the list was loaded (5 cartons, 138).
  const stored = {
    _id: 'item-1',
    quantityInCarton: 4,
    itemsPerCarton: 24,
    quantityInPiece: 18,
    totalQuantity: 114,
  };
  const listed = { ...stored, quantityInCarton: 5, totalQuantity: 138 };
  const answerStored = (request: { method: string }) =>
    request.method === 'GET' ? { status: 200, body: { data: stored } } : 'ok';

  it.each([
    {
      edit: 'only the size',
      payload: { size: '33cl' },
      sent: { size: '33cl', quantityInCarton: 4, quantityInPiece: 18, totalQuantity: 114 },
    },
    {
      edit: 'the loose pieces',
      payload: { quantityInPiece: 30 },
      sent: { quantityInCarton: 4, quantityInPiece: 30, totalQuantity: 126 },
    },
    {
      edit: 'the cartons and pieces per carton',
      payload: { quantityInCarton: 2, itemsPerCarton: 12 },
      sent: { quantityInCarton: 2, itemsPerCarton: 12, quantityInPiece: 18, totalQuantity: 42 },
    },
  ])('changing $edit sends the other counts as the service holds them now', async (row) => {
    const sent = scriptService(answerStored);
    await runChange(
      createMutationQueue(),
      mutationDescriptors.inventory.update(listed, row.payload),
    );
    expect(sent.map((r) => `${r.method} ${r.path}`)).toEqual([
      'GET /inventory/item-1/details',
      'PATCH /inventory/item-1',
    ]);
    expect(sent[1]!.body).toEqual({
      quantityInRoll: 0,
      quantityInPack: 0,
      ...row.sent,
    });
  });

  it('is queued as it was made when the counts cannot be read, and reads them at the replay', async () => {
    const queue = await queueHolding(
      mutationDescriptors.inventory.update(listed, { size: '33cl' }),
    );
    expect(queue.getState().mutations[0]!.payload).toEqual({ size: '33cl' });
    const sent = scriptService(answerStored);
    await queue.getState().processQueue();
    expect(sent[1]!.body).toMatchObject({ size: '33cl', quantityInCarton: 4, totalQuantity: 114 });
  });
});

describe('an item edit made over the stock its form showed', () => {
  // The form opened at 6 cartons of 48 and 20 pieces; the edit receives one carton.
  const opened = stockCountsOf({ quantityInCarton: 6, quantityInPiece: 20, totalQuantity: 308 });
  const milk = { _id: 'item-1', name: 'Milk', itemsPerCarton: 48, ...opened };
  const payload = { name: 'Milk', quantityInCarton: 7, quantityInPiece: 20, totalQuantity: 356 };
  const holding = (now: object) => (request: { method: string }) =>
    request.method === 'GET' ? { status: 200, body: { data: { ...milk, ...now } } } : 'ok';

  it('goes out as typed while the stock is as the form showed it', async () => {
    const sent = scriptService(holding({ sellingPricePerPiece: 650 }));
    await runChange(
      createMutationQueue(),
      mutationDescriptors.inventory.update(milk, payload, opened),
    );
    expect(sent.map((r) => r.method)).toEqual(['GET', 'PATCH']);
    expect(sent[1]!.body).toEqual(payload);
  });

  it('is held back, and nothing queued, once a sale moved the stock', async () => {
    const sent = scriptService(
      holding({ quantityInCarton: 5, quantityInPiece: 47, totalQuantity: 287 }),
    );
    const queue = createMutationQueue();
    const run = runChange(queue, mutationDescriptors.inventory.update(milk, payload, opened));
    await expect(run).rejects.toBeInstanceOf(StockChangedError);
    await expect(run).rejects.toMatchObject({
      current: { quantityInCarton: 5, quantityInPiece: 47, totalQuantity: 287 },
    });
    expect(sent.map((r) => r.method)).toEqual(['GET']);
    expect(queue.getState().mutations).toEqual([]);
  });

  it('queued offline and replayed over stock that moved, is set aside with what changed', async () => {
    const queue = await queueHolding(mutationDescriptors.inventory.update(milk, payload, opened));
    const sent = scriptService(holding({ quantityInPiece: 15, totalQuantity: 303 }));
    await queue.getState().processQueue();
    expect(sent.map((r) => r.method)).toEqual(['GET']);
    expect(queue.getState().mutations).toEqual([]);
    expect(refusedRecords(mutationQueueStorageKey)).toHaveLength(1);
    expect(toastTexts('error').join()).toContain(
      'Since this edit of Milk was made the stock changed: 6 cartons and 20 pieces → 6 cartons and 15 pieces.',
    );
  });
});

describe('a change whose answer was lost, with a check', () => {
  // The check reads one figure: what was repaid of the debt.
  const checked = (reads: number[]): WriteCheck<number> => ({
    before: () => Promise.resolve(reads.shift() ?? 0),
    holds: (before) =>
      reads.length === 0
        ? Promise.reject(new Error('no answer'))
        : Promise.resolve(reads.shift()! > before),
  });
  const debt = {
    _id: 'debt-1',
    partyName: 'Ada',
    amount: 5000,
    paidAmount: 0,
    remainingAmount: 5000,
  };
  const repay = () =>
    mutationDescriptors.debtors.repay(debt, 'RECEIVABLE', { amount: 500, date: '2026-12-17' });

  it.each<[string, string, ScriptedAnswer, number[]]>([
    ['was carried out', 'recorded', 'no-answer', [0, 500]],
    ['was not carried out', 'not recorded', 'no-answer', [0, 0]],
    ['cannot be read again', 'queued', 'no-answer', [0]],
    ['cannot be read before it', 'queued', 'no-answer', []],
    ['got its answer', 'answered', 'ok', [0]],
  ])('that %s is %s', async (_case, outcome, answer, reads) => {
    scriptService(() => answer);
    const queue = createMutationQueue();
    const check = checked(reads);
    if (reads.length === 0) check.before = () => Promise.reject(new Error('no answer'));
    const result = queue.getState().run(repay(), check);
    if (outcome === 'not recorded') {
      await expect(result).rejects.toBeInstanceOf(NotRecordedError);
    } else {
      const settled = await result;
      expect(settled.pending).toBe(outcome === 'queued');
      expect('recorded' in settled).toBe(outcome === 'recorded');
    }
    expect(queue.getState().mutations).toHaveLength(outcome === 'queued' ? 1 : 0);
  });

  it('reports a refusal as the service gave it, once', async () => {
    scriptService(() => 422);
    const queue = createMutationQueue();
    await expect(queue.getState().run(repay(), checked([0, 0]))).rejects.toMatchObject({
      response: { status: 422 },
    });
    expect(toastTexts('error')).toEqual(['Refused with 422']);
  });
});

describe('a change to a record that has queued changes', () => {
  const order = { _id: 'o1' };
  it.each([
    {
      kind: 'expense',
      queued: mutationDescriptors.expenses.update(fuel, { title: 'EDIT-1' }),
      now: mutationDescriptors.expenses.update(fuel, { title: 'EDIT-2' }),
      paths: ['PATCH /expenses/exp-1', 'PATCH /expenses/exp-1'],
    },
    {
      kind: 'stock item',
      queued: mutationDescriptors.inventory.adjustStock(rice, { quantity: 2 }, 38),
      now: mutationDescriptors.inventory.delete(rice),
      paths: ['POST /inventory/item-1/adjust-stock', 'DELETE /inventory/item-1'],
    },
    {
      kind: 'debt',
      queued: mutationDescriptors.debtors.repay({ _id: 'd1' }, 'RECEIVABLE', { amount: 5 }),
      now: mutationDescriptors.debtors.delete({ _id: 'd1' }, 'RECEIVABLE'),
      paths: ['PATCH /debts/d1/repay', 'DELETE /debts/d1'],
    },
    {
      kind: 'fashion order',
      queued: mutationDescriptors.fashion.update_order_status(order._id, 'SEWING'),
      now: mutationDescriptors.fashion.update_order_status(order._id, 'READY'),
      paths: ['PATCH /fashion/orders/o1/status', 'PATCH /fashion/orders/o1/status'],
    },
  ])('of a $kind is sent after them', async (row) => {
    const queue = await queueHolding(row.queued);
    const sent = scriptService();
    const result = await runChange(queue, row.now);
    expect(sent.map((r) => `${r.method} ${r.path}`)).toEqual(row.paths);
    expect(sent.at(-1)!.body).toEqual(row.now.payload);
    expect(result.pending).toBe(false);
    expect(queue.getState().mutations).toEqual([]);
  });

  it('waits behind them in the queue while they still cannot be sent', async () => {
    const queue = await queueHolding(
      mutationDescriptors.expenses.update(fuel, { title: 'EDIT-1' }),
    );
    const sent = scriptService(() => 503);
    const result = await runChange(
      queue,
      mutationDescriptors.expenses.update(fuel, { title: 'EDIT-2' }),
    );
    expect(sent).toHaveLength(1);
    expect(result.pending).toBe(true);
    expect(queue.getState().mutations.map((m) => (m.payload as { title: string }).title)).toEqual([
      'EDIT-1',
      'EDIT-2',
    ]);
    expect(toastTexts('info')).toEqual([queuedBehindMessage]);
  });

  it('goes straight out when only other records have queued changes', async () => {
    const queue = await queueHolding(mutationDescriptors.expenses.delete({ _id: 'exp-2' }));
    const sent = scriptService(() => 503);
    await expect(
      runChange(queue, mutationDescriptors.expenses.update(fuel, { title: 'EDIT-2' })),
    ).rejects.toMatchObject({ response: { status: 503 } });
    expect(sent.map((r) => r.path)).toEqual(['/expenses/exp-1']);
  });

  it('that cannot wait in the queue is refused while they cannot be sent', async () => {
    scriptService(() => 'no-answer');
    await useMutationQueue.getState().run(mutationDescriptors.inventory.delete(rice));
    resetToasts();
    const change = vi.fn(() => Promise.resolve('done'));
    await expect(afterQueuedChanges('inventory', rice._id, change)).rejects.toThrow(
      changesStillWaitingMessage,
    );
    expect(change).not.toHaveBeenCalled();
    expect(toastTexts('error')).toContain(changesStillWaitingMessage);

    scriptService();
    await expect(afterQueuedChanges('inventory', rice._id, change)).resolves.toBe('done');
    expect(useMutationQueue.getState().mutations).toEqual([]);
  });
});

describe('changes to records created offline', () => {
  it.each([
    {
      kind: 'stock item',
      create: mutationDescriptors.inventory.create({ name: 'Beans' }, 111),
      edit: (id: string) => mutationDescriptors.inventory.update({ _id: id }, { name: 'Beans 2' }),
      remove: (id: string) => mutationDescriptors.inventory.delete({ _id: id }),
      paths: [
        'POST /inventory',
        'GET /inventory/srv-1/details',
        'PATCH /inventory/srv-1',
        'DELETE /inventory/srv-1',
      ],
    },
    {
      kind: 'expense',
      create: mutationDescriptors.expenses.create({ title: 'Diesel', amount: 900 }, 222),
      edit: (id: string) => mutationDescriptors.expenses.update({ _id: id }, { amount: 950 }),
      remove: (id: string) => mutationDescriptors.expenses.delete({ _id: id }),
      paths: ['POST /expenses', 'PATCH /expenses/srv-1', 'DELETE /expenses/srv-1'],
    },
    {
      kind: 'debt',
      create: mutationDescriptors.debtors.create(
        { type: 'RECEIVABLE', partyName: 'Ada', amount: 800 },
        333,
      ),
      edit: (id: string) =>
        mutationDescriptors.debtors.repay({ _id: id, remainingAmount: 800 }, 'RECEIVABLE', {
          amount: 300,
          date: '2025-01-02',
        }),
      remove: (id: string) => mutationDescriptors.debtors.delete({ _id: id }, 'RECEIVABLE'),
      paths: ['POST /debts', 'PATCH /debts/srv-1/repay', 'DELETE /debts/srv-1'],
    },
  ])('sends the edit and the deletion of a $kind to the id the service gave it', async (row) => {
    const placeholder = row.create.displaySnapshot._id as string;
    const queue = await queueHolding(row.create, row.edit(placeholder), row.remove(placeholder));
    const sent = scriptService();

    await queue.getState().processQueue();

    expect(sent.map((r) => `${r.method} ${r.path}`)).toEqual(row.paths);
    expect(queue.getState().mutations).toEqual([]);
    expect(toastTexts('error')).toEqual([]);
  });

  it('points changes queued during the creation, and after it, at the new id', async () => {
    const create = mutationDescriptors.inventory.create({ name: 'Beans' }, 111);
    const placeholder = { _id: create.displaySnapshot._id as string };
    const queue = await queueHolding(create);
    const created = deferred<ScriptedAnswer>();
    let calls = 0;
    const sent = scriptService(() => (++calls === 1 ? created.promise : 'no-answer'));

    const replay = queue.getState().processQueue();
    await vi.waitFor(() => expect(calls).toBe(1));
    // The edit waits for the creation it depends on.
    const edit = runChange(queue, mutationDescriptors.inventory.update(placeholder, { name: 'A' }));
    created.resolve('ok');
    await replay;
    await edit;
    // The list has not reloaded yet and still offers the placeholder row.
    await runChange(queue, mutationDescriptors.inventory.delete(placeholder));

    expect(queue.getState().mutations.map((m) => [m.entityId, m.path])).toEqual([
      ['srv-1', '/inventory/srv-1'],
      ['srv-1', '/inventory/srv-1'],
    ]);
    expect(storedMutations().map((m) => m.path)).toEqual(['/inventory/srv-1', '/inventory/srv-1']);
    // Both waited for the creation and went to the new record (the edit reads its counts first).
    expect(sent.map((r) => r.path)).toEqual([
      '/inventory',
      '/inventory/srv-1/details',
      '/inventory/srv-1/details',
    ]);
  });

  it('sends a change only to the record it was made for when two were created in one millisecond', async () => {
    const first = mutationDescriptors.expenses.create({ title: 'Diesel' }, 5);
    const second = mutationDescriptors.expenses.create({ title: 'Water' }, 5);
    const queue = await queueHolding(
      first,
      second,
      mutationDescriptors.expenses.delete({ _id: second.displaySnapshot._id as string }),
    );
    const sent = scriptService();
    await queue.getState().processQueue();
    expect(sent.map((r) => `${r.method} ${r.path}`)).toEqual([
      'POST /expenses',
      'POST /expenses',
      'DELETE /expenses/srv-2',
    ]);
  });

  it('keeps a change to a refused creation aside too, as the service refuses it', async () => {
    const create = mutationDescriptors.expenses.create({ title: 'Diesel' }, 5);
    const placeholder = create.displaySnapshot._id as string;
    const queue = await queueHolding(
      create,
      mutationDescriptors.expenses.delete({ _id: placeholder }),
    );
    const sent = scriptService(inOrder(422, 404));
    await queue.getState().processQueue();
    expect(sent.map((r) => r.path)).toEqual(['/expenses', `/expenses/${placeholder}`]);
    expect(queue.getState().mutations).toEqual([]);
    expect(refusedRecords(mutationQueueStorageKey).map((r) => r.answer.status)).toEqual(
      expect.arrayContaining([422, 404]),
    );
  });

  it('survives a restart after the creation was answered, without sending it again', async () => {
    const create = mutationDescriptors.inventory.create({ name: 'Beans' }, 9);
    const queue = await queueHolding(
      create,
      mutationDescriptors.inventory.delete({ _id: create.displaySnapshot._id as string }),
    );
    const deletion = deferred<ScriptedAnswer>();
    let calls = 0;
    scriptService(() => (++calls === 1 ? 'ok' : deletion.promise));
    const replay = queue.getState().processQueue();
    await vi.waitFor(() => expect(calls).toBe(2));

    // What a restart at this moment would find: the deletion, aimed at the new record.
    expect(
      createMutationQueue()
        .getState()
        .mutations.map((m) => m.path),
    ).toEqual(['/inventory/srv-1']);
    deletion.resolve('ok');
    await replay;
  });
});

describe('createdRecordId', () => {
  it.each([
    [{ _id: 'a1' }, 'a1'],
    [{ data: { _id: 'a2' } }, 'a2'],
    [{ data: { id: 'a3' } }, 'a3'],
    [{ id: '' }, undefined],
    [{ _id: '..' }, undefined],
    ['created', undefined],
    [null, undefined],
  ])('reads %j as %s', (body, id) => {
    expect(createdRecordId(body)).toBe(id);
  });
});
