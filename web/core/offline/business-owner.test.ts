import { signInAs } from '../../test/business-session';
import { scriptService, type SentRequest } from '../../test/msw/scripted-service';
import { startMockService } from '../../test/msw/server';
import { resetToasts } from '../../test/toasts';
import type { User } from '../records/user';

import {
  belongsToCurrent,
  businessKeyOf,
  businessesStorageKey,
  type EntryOwner,
} from './business-owner';
import { mutationDescriptors } from './mutation-descriptors';
import { createMutationQueue } from './mutation-queue';
import { createOfflineSalesQueue } from './offline-sales-queue';
import { mayHandle } from './set-aside';

startMockService();

const shop: EntryOwner = { business: 'branch:shop-main', user: 'shop-owner' };
const shopCashier: EntryOwner = { business: 'branch:shop-main', user: 'shop-cashier' };
const studio: EntryOwner = { business: 'branch:studio-main', user: 'studio-owner' };

function userWith(branches: string[], own?: string): User {
  return {
    _id: 'u1',
    ...(own ? { branchId: own } : {}),
    business: { branches: branches.map((id) => ({ _id: id })) },
  };
}

beforeEach(() => {
  localStorage.clear();
  resetToasts();
  vi.spyOn(console, 'warn').mockImplementation(() => {});
  vi.spyOn(console, 'error').mockImplementation(() => {});
});
afterEach(() => signInAs(null));

describe('which entries the signed-in user may send, see and discard', () => {
  it.each([
    ['its own, queued by the same user', shop, shop, true],
    ['its own, queued by another user of the business', shop, shopCashier, true],
    ["another business's", studio, shop, false],
    ["an earlier version's, which names no business", undefined, shop, false],
    ['anything, while nobody is signed in', shop, null, false],
    ["an earlier version's, while nobody is signed in", undefined, null, true],
    ['an entry whose owner is damaged', { business: 7 }, shop, false],
  ])('%s: %s', (_case, owner, signedIn, expected) => {
    expect(belongsToCurrent(owner, signedIn)).toBe(expected);
  });

  it.each([
    ['its own business', 'branch:shop-main', 'BUSINESS_OWNER', true],
    ["another business's", 'branch:studio-main', 'BUSINESS_OWNER', false],
    ["another business's, for an administrator", 'branch:studio-main', 'SUPER_ADMIN', false],
    ['of no business that can be told, for the owner', null, 'BUSINESS_OWNER', true],
    ['of no business that can be told, for an attendant', null, 'SHOP_ATTENDANT', false],
  ] as const)('a set-aside record of %s: %s', (_case, business, role, expected) => {
    signInAs(shop, role);
    expect(mayHandle({ business })).toBe(expected);
  });

  it('shows nothing set aside while nobody is signed in', () => {
    expect(mayHandle({ business: null })).toBe(false);
    expect(mayHandle({ business: 'branch:shop-main' })).toBe(false);
  });
});

describe('what identifies a business', () => {
  it('keeps the key it was first given while branches come and go', () => {
    const key = businessKeyOf(userWith(['b1']));
    // A branch added, then the first one closed: still the same business.
    expect(businessKeyOf(userWith(['b1', 'b2']))).toBe(key);
    expect(businessKeyOf(userWith(['b2']))).toBe(key);
    // A staff member whose record names only their own branch.
    expect(businessKeyOf({ _id: 'u9', branchId: 'b2' })).toBe(key);
    expect(businessKeyOf(userWith(['s1']))).not.toBe(key);
    expect(localStorage.getItem(businessesStorageKey)).toContain('"b2"');
  });

  it('makes an account whose sign-in names no branch a business of its own', () => {
    expect(businessKeyOf({ _id: 'lonely' })).toBe('account:lonely');
    expect(businessKeyOf({})).toBeNull();
  });
});

describe('queues holding the entries of two businesses', () => {
  function sentPaths(sent: SentRequest[]) {
    return sent.map((request) => `${request.method} ${request.path}`);
  }

  it("never sends, lists or discards another business's entries, and sends them at its own next sign-in", async () => {
    signInAs(shop);
    scriptService(() => 'no-answer');
    const sales = createOfflineSalesQueue();
    const changes = createMutationQueue();
    await sales.getState().submitSale({ items: [], paymentMethod: 'CASH' } as never);
    await changes.getState().run(mutationDescriptors.expenses.delete({ _id: 'exp-1' }));
    const shopSale = sales.getState().pendingSales[0]?.tempId ?? '';

    signInAs(studio);
    sales.getState().followBusiness();
    changes.getState().followBusiness();
    expect(sales.getState().pendingSales).toEqual([]);
    expect(changes.getState().getAll()).toEqual([]);
    await expect(sales.getState().discardSale(shopSale)).resolves.toBe('not-queued');
    const studioSent = scriptService();
    await sales.getState().processQueue();
    await changes.getState().processQueue();
    expect(studioSent).toEqual([]);

    // The studio queues work of its own; the shop's stays in storage whole.
    scriptService(() => 'no-answer');
    await changes.getState().run(mutationDescriptors.fashion.update_order_status('o1', 'READY'));
    expect(
      createMutationQueue()
        .getState()
        .mutations.map((m) => m.owner?.business),
    ).toEqual([studio.business]);

    signInAs(shopCashier);
    sales.getState().followBusiness();
    changes.getState().followBusiness();
    const shopSent = scriptService();
    await sales.getState().processQueue();
    await changes.getState().processQueue();
    expect(sentPaths(shopSent)).toEqual(['POST /sales', 'DELETE /expenses/exp-1']);
    expect(sales.getState().pendingSales).toEqual([]);

    signInAs(studio);
    changes.getState().followBusiness();
    expect(changes.getState().mutations.map((m) => m.path)).toEqual(['/fashion/orders/o1/status']);
  });

  it("sets an earlier version's entries aside at a sign-in instead of sending them", () => {
    localStorage.setItem(
      'norvane-offline-sales',
      JSON.stringify({
        state: { pendingSales: [{ tempId: 'PENDING-1', payload: { items: [] }, createdAt: 'x' }] },
        version: 0,
      }),
    );
    const sales = createOfflineSalesQueue();
    signInAs(shop);
    sales.getState().followBusiness();
    expect(sales.getState().pendingSales).toEqual([]);
    const copies = Object.keys(localStorage).filter((key) =>
      key.startsWith('norvane-offline-sales:kept-aside:'),
    );
    expect(copies).toHaveLength(1);
    expect(localStorage.getItem(copies[0] ?? '')).toContain('PENDING-1');
    expect(localStorage.getItem('norvane-offline-sales')).not.toContain('PENDING-1');
  });
});
