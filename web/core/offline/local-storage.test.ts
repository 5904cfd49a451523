import { AxiosError } from 'axios';

import { createOfflineSalesQueue, offlineSalesStorageKey } from './offline-sales-queue';
import { readCache, writeCache } from './response-cache';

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
    postSale: () => Promise.reject(new AxiosError('Network Error', 'ERR_NETWORK')),
    stampSync: () => {},
  });
}

const sale = { items: [], globalDiscount: 0, customerName: 'Ada' } as never;

beforeEach(() => {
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

  it('keep working in memory when even that is not enough', async () => {
    limitStorage(10);
    const queue = offlineQueue();
    const result = await queue.getState().submitSale(sale);
    expect(result.pending).toBe(true);
    expect(queue.getState().pendingSales).toHaveLength(1);
    expect(localStorage.getItem(offlineSalesStorageKey)).toBeNull();
  });
});
