import { create } from 'zustand';

import { signInTestBusiness, testOwner } from '../../test/business-session';
import { buildSaleDraft } from '../../test/msw/builders';
import type { CartLine } from '../counter/cart';

import { createDraftStoreState, draftsStorageKey, useDraftStore } from './draft-store';
import { draftAmount, draftLabel, newDraftId, type SaleDraftFields } from './sale-draft';

signInTestBusiness();

// Where the signed-in business's parked carts are stored.
const ownDrafts = `${draftsStorageKey}:${testOwner.business}`;

const line = (key: string, sellingPrice = 100, quantity = 1, discount = 0): CartLine => ({
  key,
  itemId: key,
  name: key,
  packageType: 'piece',
  sellingPrice,
  quantity,
  discount,
  availableQty: 0,
});

/** What the counter parks: a built draft without what the store gives it (id, times). */
function fields(overrides: Partial<SaleDraftFields> = {}): SaleDraftFields {
  const {
    id: _id,
    createdAt: _createdAt,
    updatedAt: _updatedAt,
    ...draft
  } = buildSaleDraft({
    branchId: 'b1',
    cart: [line('a')],
    label: 'Walk-in — 1 item',
    ...overrides,
  });
  return draft;
}

describe('draft store', () => {
  it('parks drafts newest first with an id and the parking time', () => {
    const store = create(createDraftStoreState());
    const first = store.getState().saveDraft(fields({ label: 'first' })).id;
    const second = store.getState().saveDraft(fields({ label: 'second' })).id;
    const { drafts } = store.getState();
    expect(drafts.map((d) => d.label)).toEqual(['second', 'first']);
    expect(drafts[0]?.id).toBe(second);
    expect(first).toMatch(/^draft-\d+-[0-9a-z]{1,6}$/);
    expect(drafts[0]?.createdAt).toBe(drafts[0]?.updatedAt);
    expect(store.getState().getDraft(first)?.label).toBe('first');
  });

  it('replaces a resumed draft when it is parked again instead of keeping a copy', () => {
    const store = create(createDraftStoreState());
    const resumed = store.getState().saveDraft(fields({ label: 'old' })).id;
    store.getState().saveDraft(fields({ label: 'other' }));
    const again = store
      .getState()
      .saveDraft(fields({ label: 'new', cart: [line('a'), line('b')] }), { replacing: resumed }).id;
    const { drafts } = store.getState();
    expect(again).toBe(resumed);
    expect(drafts.map((d) => d.label)).toEqual(['new', 'other']);
    expect(drafts[0]?.cart).toHaveLength(2);
  });

  it('parks a new draft when the one it was resumed from is gone', () => {
    const store = create(createDraftStoreState());
    const { id } = store.getState().saveDraft(fields());
    store.getState().removeDraft(id);
    const fresh = store.getState().saveDraft(fields(), { replacing: id }).id;
    expect(fresh).not.toBe(id);
    expect(store.getState().drafts).toHaveLength(1);
  });

  it('removes one draft, ignores unknown ids and clears all', () => {
    const store = create(createDraftStoreState());
    const a = store.getState().saveDraft(fields({ label: 'a' })).id;
    store.getState().saveDraft(fields({ label: 'b' }));
    store.getState().removeDraft('nope');
    store.getState().removeDraft(a);
    expect(store.getState().drafts.map((d) => d.label)).toEqual(['b']);
    store.getState().clearAllDrafts();
    expect(store.getState().drafts).toEqual([]);
  });

  it("keeps the drafts in local storage under norvane-pos-drafts and the business's key", () => {
    useDraftStore.setState({ drafts: [] });
    const { id } = useDraftStore.getState().saveDraft(fields({ label: 'kept' }));
    const stored = JSON.parse(
      localStorage.getItem(`norvane-pos-drafts:${testOwner.business}`) ?? 'null',
    );
    expect(stored).toEqual({
      state: { drafts: [expect.objectContaining({ id, label: 'kept' })] },
      version: 0,
    });
  });
});

/** Storage that refuses every write, as a full disk does. */
function fillStorage() {
  return vi.spyOn(Storage.prototype, 'setItem').mockImplementation(() => {
    throw new DOMException('The quota has been exceeded.', 'QuotaExceededError');
  });
}

const keptAside = () =>
  Object.keys(localStorage)
    .filter((key) => key.startsWith(`${ownDrafts}:kept-aside:`))
    .map((key) => localStorage.getItem(key));

const storedDrafts = () =>
  (JSON.parse(localStorage.getItem(ownDrafts) ?? 'null')?.state?.drafts ?? []) as {
    id: string;
  }[];

describe('parked carts on a full storage', () => {
  beforeEach(() => {
    vi.spyOn(console, 'error').mockImplementation(() => {});
  });

  it('refuses a draft storage cannot keep, or keeps it for this run when asked', () => {
    const store = create(createDraftStoreState());
    fillStorage();
    expect(store.getState().saveDraft(fields({ label: 'refused' })).stored).toBe(false);
    expect(store.getState().drafts).toEqual([]);

    const kept = store.getState().saveDraft(fields({ label: 'kept' }), { inMemoryWhenFull: true });
    expect(kept.stored).toBe(false);
    expect(store.getState().drafts.map((d) => d.label)).toEqual(['kept']);
  });

  it('takes a draft out of the list even when storage keeps the longer one', () => {
    const store = create(createDraftStoreState());
    const { id } = store.getState().saveDraft(fields());
    fillStorage();
    expect(store.getState().removeDraft(id)).toBe(false);
    expect(store.getState().drafts).toEqual([]);
    expect(storedDrafts().map((d) => d.id)).toEqual([id]);
    expect(store.getState().removeDraft('gone already')).toBe(true);
  });
});

describe('parked carts stored as text the store cannot use', () => {
  const good = { ...fields({ label: 'good' }), id: 'draft-1', createdAt: 't', updatedAt: 't' };

  beforeEach(() => {
    vi.spyOn(console, 'error').mockImplementation(() => {});
  });

  it.each([
    ['that cannot be read', '{"state":{"drafts":[{"id":', []],
    ['of another version', JSON.stringify({ state: { drafts: [good] }, version: 1 }), []],
    ['without a list', JSON.stringify({ state: { drafts: 'x' }, version: 0 }), []],
    [
      'with an entry that is no draft',
      JSON.stringify({ state: { drafts: [good, { label: 'no id' }] }, version: 0 }),
      ['good'],
    ],
  ])('keep text %s aside once, and show the drafts they can', (_case, text, shown) => {
    localStorage.setItem(ownDrafts, text);
    const store = create(createDraftStoreState());
    expect(store.getState().drafts.map((d) => d.label)).toEqual(shown);
    expect(keptAside()).toEqual([text]);

    // The next start meets only what the store could use; a new draft writes over nothing lost.
    create(createDraftStoreState());
    store.getState().saveDraft(fields({ label: 'new' }));
    expect(keptAside()).toEqual([text]);
    expect(storedDrafts()).toHaveLength(shown.length + 1);
  });

  it('write over nothing while the text could not be kept aside', () => {
    const text = '{"broken';
    localStorage.setItem(ownDrafts, text);
    const full = fillStorage();
    const store = create(createDraftStoreState());
    full.mockRestore();
    expect(store.getState().saveDraft(fields()).stored).toBe(false);
    expect(localStorage.getItem(ownDrafts)).toBe(text);
  });
});

describe('draft labels and amounts', () => {
  it.each<[string, Partial<SaleDraftFields>, string]>([
    [
      'names a picked customer',
      { selectedCustomer: { _id: 'c', name: 'Ada' }, customerName: 'Typed' },
      'Ada — 1 item',
    ],
    ['names the typed customer', { customerName: 'Bola' }, 'Bola — 1 item'],
    ['names a walk-in', { cart: [line('a'), line('b'), line('c')] }, 'Walk-in — 3 items'],
  ])('%s', (_name, overrides, label) => {
    expect(draftLabel(fields(overrides))).toBe(label);
  });

  it('sums the lines less their own discounts, not the order discount', () => {
    expect(
      draftAmount(
        fields({ cart: [line('a', 500, 2, 50), line('b', 0.1, 3)], globalDiscount: 100 }),
      ),
    ).toBe(950.3);
  });

  it('makes ids from the time and six base-36 digits', () => {
    expect(newDraftId(1700000000000, 0.123456789)).toBe(
      `draft-1700000000000-${(0.123456789).toString(36).slice(2, 8)}`,
    );
    expect(newDraftId(1, 0.5)).toBe('draft-1-i');
  });
});
