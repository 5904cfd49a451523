import { accessFor } from '../access/access-for';
import { businessManagementRoles } from '../access/permissions';
import { signedInUser } from '../api/api-client';
import { isRecord } from '../records/readers';
import { toast } from '../toast/toast-store';

import { currentBusiness, isEntryOwner } from './business-owner';
import { collectionStorageKey, useCollectionStore } from './collection-store';
import { changeEntryName, documentActionName, saleEntryName } from './entry-names';
import { readItem, readStoredState, removeItem, saveItem, storedNames } from './local-storage';
import { mutationQueueStorageKey, useMutationQueue } from './mutation-queue';
import { offlineSalesStorageKey, useOfflineSalesQueue } from './offline-sales-queue';

/**
 * What was set aside in local storage, read back for the user: entries a queue's replay found
 * refused ("<queue key>:refused:<id>", JSON {entry, answer, refusedAt}) and stored copies a store
 * could not use ("<store key>:kept-aside:<time>", the text as it was). Any store of the app may
 * write either shape; those it does not know are still listed, by their key.
 */
export interface SetAsideEntry {
  /** The storage key it lives under. */
  key: string;
  kind: 'refused' | 'kept-aside';
  /** What it is, as the user knows it: "Sale PENDING-…, ₦4,500, queued …", "Edit of expense “Fuel”, …" */
  what: string;
  /** When it was set aside, ISO; empty when unknown. */
  when: string;
  /** The service's reason, or why the store could not use it. */
  reason: string;
  /** Whether "Try again" can put something of it back in its queue. */
  retriable: boolean;
  /** The business it belongs to, when it can be told. */
  business: string | null;
}

interface KnownQueue {
  key: string;
  /** The member of the stored state that holds the entries. */
  field: string;
  label: string;
  describe: (entry: Record<string, unknown>) => string;
  restore: (entry: unknown) => boolean;
}

const queues: readonly KnownQueue[] = [
  {
    key: offlineSalesStorageKey,
    field: 'pendingSales',
    label: 'pending sales',
    describe: saleEntryName,
    restore: (entry) => useOfflineSalesQueue.getState().restore(entry),
  },
  {
    key: mutationQueueStorageKey,
    field: 'mutations',
    label: 'queued changes',
    describe: changeEntryName,
    restore: (entry) => useMutationQueue.getState().restore(entry),
  },
  {
    key: collectionStorageKey,
    field: 'actionQueue',
    label: 'invoices and estimates',
    describe: (entry) =>
      entry.type && entry.collection && isRecord(entry.payload)
        ? documentActionName(entry)
        : 'Document',
    restore: (entry) => useCollectionStore.getState().restore(entry),
  },
];

const storeLabels: Record<string, string> = {
  'norvane-pos-drafts': 'parked sales',
  'norvane-workspace': 'open tabs',
};

const marks = [':refused:', ':kept-aside:'] as const;

/** A store kept per business is named "<store>:<business>". */
function storeParts(storeKey: string): { base: string; business: string | null } {
  const at = storeKey.indexOf(':');
  return at < 0
    ? { base: storeKey, business: null }
    : { base: storeKey.slice(0, at), business: storeKey.slice(at + 1) };
}

function queueOf(storeKey: string): KnownQueue | undefined {
  const { base } = storeParts(storeKey);
  return queues.find((queue) => queue.key === base);
}

function labelOf(storeKey: string): string {
  const { base } = storeParts(storeKey);
  const known = queueOf(storeKey)?.label ?? storeLabels[base];
  return known ?? base.replace(/^norvane-/, '');
}

/** Where a key's store name ends and what follows the mark. */
function splitKey(
  key: string,
): { store: string; kind: SetAsideEntry['kind']; rest: string } | null {
  for (const mark of marks) {
    const at = key.indexOf(mark);
    if (at > 0) {
      return {
        store: key.slice(0, at),
        kind: mark === ':refused:' ? 'refused' : 'kept-aside',
        rest: key.slice(at + mark.length),
      };
    }
  }
  return null;
}

function parse(text: string | null): unknown {
  try {
    return JSON.parse(text ?? '');
  } catch {
    return undefined;
  }
}

/** The service's own words, else its status. */
function answerReason(answer: unknown): string {
  if (!isRecord(answer)) return 'Refused by the service.';
  const message = isRecord(answer.body) ? answer.body.message : undefined;
  if (Array.isArray(message)) return message.map(String).join(', ');
  if (typeof message === 'string' && message !== '') return message;
  return typeof answer.status === 'number'
    ? `The service answered ${answer.status}.`
    : 'Refused by the service.';
}

/** The entries of a stored copy that its queue might take again. */
function copiedEntries(text: string | null, queue: KnownQueue | undefined): unknown[] {
  const copy = parse(text);
  if (Array.isArray(copy)) return copy;
  if (!queue || !isRecord(copy) || !isRecord(copy.state)) return [];
  const entries = copy.state[queue.field];
  return Array.isArray(entries) ? entries : [];
}

function keptAsideReason(text: string | null, storeKey: string): string {
  const read = readStoredState(text ?? '');
  if ('unusable' in read) return `The stored copy ${read.unusable}.`;
  const copy = parse(text);
  if (isRecord(copy) && typeof copy.why === 'string') return copy.why;
  // A store kept per business that names none is an earlier version's; the two queues keep the
  // entries of every business under one name.
  const sharedQueues: readonly string[] = [offlineSalesStorageKey, mutationQueueStorageKey];
  if (storeParts(storeKey).business === null && !sharedQueues.includes(storeKey)) {
    return 'Kept by an earlier version of the app, which did not record the business it belongs to.';
  }
  return 'The stored copy holds entries that could not be used.';
}

function readEntry(key: string): SetAsideEntry | null {
  const parts = splitKey(key);
  if (!parts) return null;
  const text = readItem(key);
  const queue = queueOf(parts.store);
  if (parts.kind === 'refused') {
    const record = parse(text);
    const entry = isRecord(record) && isRecord(record.entry) ? record.entry : undefined;
    return {
      key,
      kind: 'refused',
      what:
        entry && queue ? queue.describe(entry) : `Entry ${parts.rest} of ${labelOf(parts.store)}`,
      when: isRecord(record) && typeof record.refusedAt === 'string' ? record.refusedAt : '',
      reason: answerReason(isRecord(record) ? record.answer : undefined),
      retriable: entry !== undefined && queue !== undefined,
      business: entry && isEntryOwner(entry.owner) ? entry.owner.business : null,
    };
  }
  const when = /^\d{4}-\d\d-\d\dT[\d:.]+Z/.exec(parts.rest)?.[0] ?? '';
  return {
    key,
    kind: 'kept-aside',
    what: `Stored copy of ${labelOf(parts.store)}`,
    when,
    reason: keptAsideReason(text, parts.store),
    retriable: queue !== undefined && copiedEntries(text, queue).length > 0,
    business: storeParts(parts.store).business,
  };
}

/**
 * Whether the signed-in user may see, send again and discard what was set aside: their own
 * business's; what no business can be told for (an earlier version's, a damaged copy) only its
 * owners and administrators, who decide for the business; nothing while nobody is signed in.
 */
export function mayHandle(entry: Pick<SetAsideEntry, 'business'>): boolean {
  const business = currentBusiness();
  if (business === null) return false;
  if (entry.business !== null) return entry.business === business;
  return accessFor(signedInUser()).hasRole(...businessManagementRoles);
}

/** Everything set aside in storage that the signed-in user may handle, oldest first. */
export function readSetAside(): SetAsideEntry[] {
  return storedNames('norvane-')
    .map(readEntry)
    .filter((entry): entry is SetAsideEntry => entry !== null && mayHandle(entry))
    .sort((a, b) => a.when.localeCompare(b.when) || a.key.localeCompare(b.key));
}

/** Throws the entry away for good, when the signed-in user may. */
export function discardSetAside(key: string): boolean {
  const entry = readEntry(key);
  if (!entry || !mayHandle(entry)) return false;
  removeItem(key);
  return true;
}

/**
 * Puts what was set aside back in its queue and sends it. The record goes only once the queue
 * holds everything of it (what could not go back stays in it), so a stop in between loses
 * nothing: at the next start a queue leaves out an entry it finds a refusal record of. Answers
 * whether anything went back.
 */
export function retrySetAside(key: string): boolean {
  const parts = splitKey(key);
  const queue = parts ? queueOf(parts.store) : undefined;
  const found = readEntry(key);
  if (!parts || !queue || !found || !mayHandle(found)) return false;
  const text = readItem(key);
  const record = parse(text);
  const entries =
    parts.kind === 'refused'
      ? isRecord(record) && record.entry !== undefined
        ? [record.entry]
        : []
      : copiedEntries(text, queue);
  const left = entries.filter((entry) => !queue.restore(entry));
  if (left.length === 0) removeItem(key);
  else if (left.length < entries.length && parts.kind === 'kept-aside') {
    saveItem(key, JSON.stringify(left));
  }
  return left.length < entries.length;
}

/** Says at start that something waits in the notification panel. */
export function announceSetAside(): void {
  const count = readSetAside().length;
  if (count === 0) return;
  toast.info(
    count === 1
      ? '1 entry was set aside and was not sent — see Notifications.'
      : `${count} entries were set aside and were not sent — see Notifications.`,
  );
}
