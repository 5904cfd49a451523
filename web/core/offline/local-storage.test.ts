import { noAnswerError } from '../../test/answers';
import { signInTestBusiness, testOwner } from '../../test/business-session';
import { resetToasts, toastTexts } from '../../test/toasts';

import { mutationDescriptors } from './mutation-descriptors';
import { createMutationQueue, unsavedChangeMessage } from './mutation-queue';
import {
  createOfflineSalesQueue,
  offlineSalesStorageKey,
  unsavedSaleMessage,
} from './offline-sales-queue';
import { readCache, writeCache } from './response-cache';

signInTestBusiness();

/** Local storage that holds at most `limit` characters, like a full disk of the web view. */
function limitStorage(limit: number) {
  const save = Storage.prototype.setItem;
  vi.spyOn(Storage.prototype, 'setItem').mockImplementation(function (
    this: Storage,
    key: string,
    value: string,
  ) {
    let used = 0;
    for (let i = 0; i < this.length; i += 1) {
      const other = this.key(i)!;
      if (other !== key) used += other.length + (this.getItem(other)?.length ?? 0);
    }
    if (used + key.length + value.length > limit) {
      throw new DOMException('The quota has been exceeded.', 'QuotaExceededError');
    }
    save.call(this, key, value);
  });
}

function offlineQueue() {
  return createOfflineSalesQueue({
    postSale: () => Promise.reject(noAnswerError()),
    stampSync: () => {},
  });
}

const sale = { items: [], globalDiscount: 0, customerName: 'Ada' } as never;

beforeEach(() => {
  resetToasts();
  vi.spyOn(console, 'warn').mockImplementation(() => {});
  vi.spyOn(console, 'error').mockImplementation(() => {});
});

describe('persisted stores on a full storage', () => {
  it('give up the oldest cached list pages to keep a queued sale', async () => {
    vi.useFakeTimers({ toFake: ['Date'] });
    for (const [i, key] of ['old', 'middle', 'new'].entries()) {
      vi.setSystemTime(Date.UTC(2025, 0, 1 + i));
      writeCache(key, 'x'.repeat(300));
    }
    vi.useRealTimers();
    limitStorage(1200);

    await offlineQueue().getState().submitSale(sale);

    expect(localStorage.getItem(offlineSalesStorageKey)).toContain('Ada');
    expect(readCache('old')).toBeNull();
    expect(readCache('new')).not.toBeNull();
  });

  it('keep a sale in memory when even that is not enough, and tell the cashier so', async () => {
    limitStorage(10);
    const queue = offlineQueue();
    const result = await queue.getState().submitSale(sale);
    expect(result.pending).toBe(true);
    expect(queue.getState().pendingSales).toHaveLength(1);
    expect(localStorage.getItem(offlineSalesStorageKey)).toBeNull();
    expect(toastTexts()).toEqual([unsavedSaleMessage]);
    expect(unsavedSaleMessage).toBe(
      'No connection, and storage is full — this sale is kept only until the app closes. Keep the app open until it syncs.',
    );
  });

  it('tell the same of a change queued on a full storage', async () => {
    limitStorage(10);
    const queue = createMutationQueue({
      send: () => Promise.reject(noAnswerError()),
      stampSync: () => {},
    });
    const result = await queue.getState().run(mutationDescriptors.sales.delete({ _id: 's1' }));
    expect(result.pending).toBe(true);
    expect(toastTexts()).toEqual([unsavedChangeMessage]);
  });
});

describe('a replay on a full storage', () => {
  it('takes a sent sale out by rewriting the shorter queue when no mark fits', async () => {
    const queue = offlineQueue();
    for (const name of ['Ada', 'Bola', 'Chidi']) {
      await queue.getState().submitSale({ ...(sale as object), customerName: name } as never);
    }
    const used = Object.keys(localStorage).reduce(
      (sum, key) => sum + key.length + (localStorage.getItem(key)?.length ?? 0),
      0,
    );
    limitStorage(used + 10);
    const posted: string[] = [];
    let lineDrops!: () => void;
    const dropped = new Promise<never>((_resolve, reject) => {
      lineDrops = () => reject(noAnswerError());
    });
    const replaying = createOfflineSalesQueue({
      postSale: (request) => {
        posted.push(request.customerName);
        return posted.length === 1 ? Promise.resolve({ _id: 'srv-1' } as never) : dropped;
      },
      stampSync: () => {},
    });

    const replay = replaying.getState().processQueue();
    await vi.waitFor(() => expect(posted).toEqual(['Ada', 'Bola']));
    // What a restart while Bola's sale is on its way would find: Ada's is not sent again.
    expect(
      offlineQueue()
        .getState()
        .pendingSales.map((s) => s.payload.customerName),
    ).toEqual(['Bola', 'Chidi']);
    lineDrops();
    await replay;
  });
});

describe('persisted stores on stored text they cannot use', () => {
  it.each([
    ['of another version', JSON.stringify({ state: { actionQueue: [] }, version: 1 })],
    ['that cannot be read', '{"state":{"actionQu'],
  ])('keep text %s aside before starting afresh', async (_case, text) => {
    const { collectionStorageKey, createCollectionStore } = await import('./collection-store');
    const own = `${collectionStorageKey}:${testOwner.business}`;
    localStorage.setItem(own, text);
    const store = createCollectionStore();
    expect(store.getState().actionQueue).toEqual([]);
    store.getState().setCollection('sales', [{ id: 's1' }]);

    const aside = Object.keys(localStorage).filter((key) => key.startsWith(`${own}:kept-aside:`));
    expect(aside.map((key) => localStorage.getItem(key))).toEqual([text]);
  });
});
