import { debtsQueryKey, expensesQueryKey, inventoryQueryKey, salesQueryKey } from './query-keys';
import { readCache, writeCache } from './response-cache';

describe('writeCache and readCache', () => {
  it('keeps the answer as {data, cachedAt} under norvane-cache: and the key', () => {
    vi.useFakeTimers({ toFake: ['Date'] });
    vi.setSystemTime(Date.UTC(2025, 5, 1));
    writeCache('expenses:::1:20', { data: [{ _id: 'e1' }], meta: { total: 1 } });
    expect(JSON.parse(localStorage.getItem('norvane-cache:expenses:::1:20') ?? 'null')).toEqual({
      data: { data: [{ _id: 'e1' }], meta: { total: 1 } },
      cachedAt: '2025-06-01T00:00:00.000Z',
    });
    expect(readCache('expenses:::1:20')?.data).toEqual({
      data: [{ _id: 'e1' }],
      meta: { total: 1 },
    });
    vi.useRealTimers();
  });

  it.each([
    ['nothing stored', null],
    ['text that is not JSON', '{broken'],
    ['JSON without data', '{"cachedAt":"x"}'],
    ['a bare list', '[1,2]'],
  ])('reads %s as no entry', (_name, stored) => {
    if (stored !== null) localStorage.setItem('norvane-cache:k', stored);
    expect(readCache('k')).toBeNull();
  });

  it('ignores a full storage', () => {
    vi.spyOn(Storage.prototype, 'setItem').mockImplementation(() => {
      throw new DOMException('full', 'QuotaExceededError');
    });
    expect(() => writeCache('k', [1])).not.toThrow();
  });

  it('keeps the stock list of one branch apart from another', () => {
    const page = { category: '', search: '', page: 1, limit: 20 };
    writeCache(inventoryQueryKey({ ...page, branchId: 'ikeja' }), { data: [{ _id: 'i1' }] });
    expect(readCache(inventoryQueryKey({ ...page, branchId: 'lekki' }))).toBeNull();
    expect(readCache(inventoryQueryKey({ ...page, branchId: 'ikeja' }))).not.toBeNull();
  });
});

describe('query keys', () => {
  it.each([
    [salesQueryKey({ page: 1, limit: 20 }), 'sales:{"page":1,"limit":20}'],
    [
      salesQueryKey({ year: 2025, month: 3, search: '', branchId: 'b1', page: 2, limit: 10 }),
      'sales:{"page":2,"limit":10,"branchId":"b1","month":3,"year":2025}',
    ],
    [
      inventoryQueryKey({ branchId: 'b1', category: 'c', search: 'rice', page: 1, limit: 20 }),
      'inventory:b1:c:rice:1:20',
    ],
    [inventoryQueryKey({ page: 3, limit: 50 }), 'inventory::::3:50'],
    [
      expensesQueryKey({ category: 'utility', search: '', page: 1, limit: 20 }),
      'expenses:utility::1:20',
    ],
    [
      debtsQueryKey({ type: 'RECEIVABLE', search: 'ade', page: 1, limit: 20 }),
      'debts:RECEIVABLE::ade:1:20',
    ],
  ])('%s', (key, expected) => {
    expect(key).toBe(expected);
  });
});
