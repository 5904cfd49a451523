import { debtsQueryKey, expensesQueryKey, inventoryQueryKey, salesQueryKey } from './query-keys';
import {
  cacheEntryName,
  cacheOwnerOf,
  readCache,
  setCacheOwner,
  writeCache,
} from './response-cache';

describe('writeCache and readCache', () => {
  it('keeps the answer as {data, cachedAt} under norvane-cache:, its owner and the key', () => {
    vi.useFakeTimers({ toFake: ['Date'] });
    vi.setSystemTime(Date.UTC(2025, 5, 1));
    setCacheOwner('u1:b1');
    writeCache('expenses:::1:20', { data: [{ _id: 'e1' }], meta: { total: 1 } });
    expect(
      JSON.parse(localStorage.getItem('norvane-cache:u1:b1:expenses:::1:20') ?? 'null'),
    ).toEqual({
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
    if (stored !== null) localStorage.setItem(cacheEntryName('k') ?? '', stored);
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

describe('whose cached answers are read', () => {
  const studio = { _id: 'studio-owner', branchId: 'studio-main' };

  it.each<[string, Parameters<typeof cacheOwnerOf>[0], string | null]>([
    ['an account and its branch', studio, 'studio-owner:studio-main'],
    ['a populated branch', { _id: 'u2', branchId: { _id: 'b9', branchName: 'Ikeja' } }, 'u2:b9'],
    ['an account without a branch', { _id: 'u3' }, 'u3:'],
    ['an account known by its e-mail only', { email: 'a@shop.ng' }, 'a%40shop.ng:'],
    ['ids that hold the separator', { _id: 'a:b', branchId: 'c:d' }, 'a%3Ab:c%3Ad'],
    ['nobody', null, null],
  ])('are those of %s', (_case, user, owner) => {
    expect(cacheOwnerOf(user)).toBe(owner);
  });

  it('keeps one account’s answers from every other account and branch, and from nobody', () => {
    const key = 'fashion_customers';
    setCacheOwner(cacheOwnerOf(studio));
    writeCache(key, [{ name: 'Halima', phone: '0803' }]);
    for (const other of [
      { _id: 'shop-owner', branchId: 'studio-main' },
      { _id: 'studio-owner', branchId: 'second-branch' },
      null,
    ]) {
      setCacheOwner(cacheOwnerOf(other));
      expect(readCache(key)).toBeNull();
      writeCache(key, ['not kept for nobody']);
    }
    setCacheOwner(cacheOwnerOf(studio));
    expect(readCache(key)?.data).toEqual([{ name: 'Halima', phone: '0803' }]);
  });

  it('follows the session: each sign-in reads its own answers, a sign-out none', async () => {
    const { useAuthStore } = await import('../auth/auth-store');
    useAuthStore.setState({ user: { _id: 'studio-owner' }, isAuthenticated: true });
    writeCache('fashion_orders', ['studio order']);
    useAuthStore.getState().logout();
    expect(readCache('fashion_orders')).toBeNull();
    useAuthStore.setState({ user: { _id: 'shop-owner' }, isAuthenticated: true });
    expect(readCache('fashion_orders')).toBeNull();
    useAuthStore.setState({ user: { _id: 'studio-owner' }, isAuthenticated: true });
    expect(readCache('fashion_orders')?.data).toEqual(['studio order']);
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
