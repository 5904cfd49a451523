import { signInTestBusiness } from '../../test/business-session';
import { goOffline } from '../../test/offline-device';
import { resetToasts, toastTexts } from '../../test/toasts';

import { momentText } from './entry-names';
import { useMutationQueue } from './mutation-queue';
import { announceSetAside, discardSetAside, readSetAside, retrySetAside } from './set-aside';

signInTestBusiness();

const refusedChange = {
  entry: {
    localId: 'offline-mutation-1-abc',
    feature: 'expenses',
    operation: 'update',
    method: 'PATCH',
    path: '/expenses/e1',
    payload: { title: 'Fuel' },
    entityId: 'e1',
    displaySnapshot: { _id: 'e1' },
    createdAt: '2025-03-01T10:00:00.000Z',
  },
  answer: { status: 422, body: { message: ['amount must be positive', 'title is long'] } },
  refusedAt: '2025-03-01T10:05:00.000Z',
};

function store(entries: Record<string, unknown>) {
  for (const [key, value] of Object.entries(entries)) {
    localStorage.setItem(key, typeof value === 'string' ? value : JSON.stringify(value));
  }
}

beforeEach(() => {
  localStorage.clear();
  resetToasts();
});

describe('readSetAside', () => {
  it('lists every set-aside shape of every store, oldest first, with what, when and why', () => {
    store({
      'norvane-mutation-queue:refused:offline-mutation-1-abc': refusedChange,
      'norvane-offline-sales:refused:PENDING-7': {
        entry: { tempId: 'PENDING-7', payload: { items: [] }, createdAt: '2025-03-01T09:00:00Z' },
        answer: { status: 409, body: {} },
        refusedAt: '2025-03-01T09:30:00.000Z',
      },
      'norvane-db-storage:refused:a1': {
        entry: { type: 'ADD', collection: 'invoices', payload: { id: 'INV-1' }, id: 'a1' },
        answer: { status: 400, body: { message: 'client should not be empty' } },
        refusedAt: '2025-03-01T11:00:00.000Z',
      },
      'norvane-pos-drafts:kept-aside:2025-02-28T08:00:00.000Z': '{not json',
      'norvane-offline-sales:kept-aside:2025-02-28T07:00:00.000Z-2': '{"state":{},"version":3}',
      'norvane-mutation-queue': '{"state":{"mutations":[]},"version":0}',
      'other-app:refused:x': '{}',
    });
    expect(
      readSetAside().map(({ what, when, reason, retriable }) => [what, when, reason, retriable]),
    ).toEqual([
      [
        'Stored copy of pending sales',
        '2025-02-28T07:00:00.000Z',
        'The stored copy is not of version 0.',
        false,
      ],
      [
        'Stored copy of parked sales',
        '2025-02-28T08:00:00.000Z',
        'The stored copy cannot be read.',
        false,
      ],
      [
        `Sale PENDING-7, ₦0, queued ${momentText('2025-03-01T09:00:00Z')}`,
        '2025-03-01T09:30:00.000Z',
        'The service answered 409.',
        true,
      ],
      [
        `Edit of expense, queued ${momentText('2025-03-01T10:00:00.000Z')}`,
        '2025-03-01T10:05:00.000Z',
        'amount must be positive, title is long',
        true,
      ],
      ['Invoice INV-1', '2025-03-01T11:00:00.000Z', 'client should not be empty', true],
    ]);
  });

  it('lists a damaged refusal record by its key, with nothing to try again', () => {
    store({ 'norvane-mutation-queue:refused:m9': 'garbage' });
    expect(readSetAside()).toEqual([
      {
        key: 'norvane-mutation-queue:refused:m9',
        kind: 'refused',
        what: 'Entry m9 of queued changes',
        when: '',
        reason: 'Refused by the service.',
        retriable: false,
        business: null,
      },
    ]);
  });
});

describe('retrySetAside and discardSetAside', () => {
  it('puts a refused change back in its queue and takes the record away', () => {
    goOffline();
    const key = 'norvane-mutation-queue:refused:offline-mutation-1-abc';
    store({ [key]: refusedChange });
    expect(retrySetAside(key)).toBe(true);
    expect(useMutationQueue.getState().mutations.map((m) => m.localId)).toEqual([
      'offline-mutation-1-abc',
    ]);
    expect(localStorage.getItem(key)).toBeNull();
    expect(readSetAside()).toEqual([]);
  });

  it('puts back the usable entries of a kept-aside copy and keeps the rest', () => {
    goOffline();
    const key = 'norvane-mutation-queue:kept-aside:2025-02-28T07:00:00.000Z';
    store({ [key]: [refusedChange.entry, { localId: 'broken' }] });
    expect(retrySetAside(key)).toBe(true);
    expect(useMutationQueue.getState().mutations).toHaveLength(1);
    expect(JSON.parse(localStorage.getItem(key) ?? 'null')).toEqual([{ localId: 'broken' }]);
  });

  it('discards for good', () => {
    const key = 'norvane-pos-drafts:kept-aside:2025-02-28T08:00:00.000Z';
    store({ [key]: 'x' });
    discardSetAside(key);
    expect(readSetAside()).toEqual([]);
  });
});

describe('announceSetAside', () => {
  it('says at start how many entries wait, and nothing when none do', () => {
    announceSetAside();
    expect(toastTexts()).toEqual([]);
    store({ 'norvane-pos-drafts:kept-aside:2025-02-28T08:00:00.000Z': 'x' });
    announceSetAside();
    expect(toastTexts('info')).toEqual([
      '1 entry was set aside and was not sent — see Notifications.',
    ]);
  });
});
