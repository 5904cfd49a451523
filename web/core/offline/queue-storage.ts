import { isRecord } from '../records/readers';

import { belongsToCurrent, currentOwner, isEntryOwner, type EntryOwner } from './business-owner';
import {
  freeName,
  keepAside,
  readItem,
  readStoredList,
  removeItem,
  saveItem,
  saveSetAsideRecord,
  storedListText,
  storedNames,
} from './local-storage';
import type { ServiceAnswer } from './service-answer';

/**
 * Where an offline queue lives in local storage, in a shape that lets a replay take one entry
 * out with one small write instead of rewriting the whole queue each time:
 *
 * - "<key>": the queue, JSON {state: {<field>: entries}, version: 0}, as every persisted store;
 * - "<key>:sent:<id>": an entry the service has recorded, written before the next is sent; the
 *   queue is rewritten without it later (at the end of the replay, at the next change, at start);
 * - "<key>:refused:<id>": an entry the service refused, with its answer; it is kept for good;
 * - "<key>:kept-aside:<time>": stored text the queue could not use, kept for good.
 *
 * An entry with a sent mark or a refusal record is no longer in the queue, whatever "<key>" still
 * holds, so a forced stop at any moment neither sends it again nor loses one.
 */
export interface QueueStorage<E> {
  /** The queue as it stands in storage, what a restart finds; folds the marks in. */
  load(): E[];
  /** The same, read without writing anything. */
  peek(): E[];
  /** Writes the whole queue; answers whether it reached storage. */
  save(entries: readonly E[]): boolean;
  /**
   * Takes out an entry the service recorded, with a small mark; when even that finds storage
   * full, the queue `remaining` without it is written whole (a shorter text than the one it
   * replaces). Answers whether either reached storage.
   */
  markSent(entry: E, remaining: readonly E[] | (() => readonly E[])): boolean;
  /** Folds the marks into the queue with one write, when there are any. */
  compact(entries: readonly E[]): void;
  /** Keeps a refused entry for good with the service's answer; this also takes it out. */
  setAside(entry: E, answer: ServiceAnswer): boolean;
}

export interface QueueLayout<E> {
  key: string;
  /** The member of the stored state that holds the entries. */
  field: string;
  idOf: (entry: E) => string;
  /** When the entry was queued: with the id it tells an entry from a later one of the same id. */
  stampOf: (entry: E) => string;
  isValid: (value: unknown) => value is E;
}

/** What a refusal record holds. */
export interface RefusedEntry<E> {
  entry: E;
  answer: ServiceAnswer;
  refusedAt: string;
}

/** Keeps an entry the service refused, with its answer, as "<key>:refused:<id>"; answers whether it was stored. */
export function keepRefused<E>(key: string, id: string, entry: E, answer: ServiceAnswer): boolean {
  const record: RefusedEntry<E> = { entry, answer, refusedAt: new Date().toISOString() };
  return saveSetAsideRecord(freeName(`${key}:refused:${id}`), JSON.stringify(record));
}

export function createQueueStorage<E>(layout: QueueLayout<E>): QueueStorage<E> {
  const { key, field, idOf, stampOf, isValid } = layout;
  const sentPrefix = `${key}:sent:`;
  const refusedPrefix = `${key}:refused:`;
  // Sent marks not yet made redundant by a rewrite of the queue.
  const sentMarks = new Set<string>();
  // Entries finished (sent or refused) since the queue was last written whole.
  let unfolded = false;

  /** Ids and stamps of the entries that are done with: recorded by the service or refused. */
  function finishedEntries(): Map<string, string> {
    const finished = new Map<string, string>();
    for (const name of storedNames(sentPrefix)) {
      finished.set(name.slice(sentPrefix.length), readItem(name) ?? '');
    }
    for (const name of storedNames(refusedPrefix)) {
      try {
        const record: unknown = JSON.parse(readItem(name) ?? '');
        if (isRecord(record) && isValid(record.entry)) {
          finished.set(idOf(record.entry), stampOf(record.entry));
        }
      } catch {
        // A damaged record still holds its text; it finishes nothing.
      }
    }
    return finished;
  }

  /** The usable entries of the stored queue; `damaged` hears of text it could not use whole. */
  function storedEntries(damaged: (text: string, why: string) => void): E[] {
    return readStoredList(key, field, isValid, damaged);
  }

  function save(entries: readonly E[]): boolean {
    const saved = saveItem(key, storedListText(field, entries));
    // The queue as written no longer holds the marked entries: their marks have done their job.
    if (saved) {
      for (const name of sentMarks) removeItem(name);
      sentMarks.clear();
      unfolded = false;
    }
    return saved;
  }

  function waitingIn(stored: E[]): E[] {
    const finished = finishedEntries();
    return stored.filter((entry) => finished.get(idOf(entry)) !== stampOf(entry));
  }

  return {
    load() {
      // Kept aside before the queue is written over; once kept, the queue is written without
      // it, so that the next start does not meet it again. Text that could not be kept stays.
      let damaged = 'no' as 'no' | 'kept' | 'not-kept';
      const stored = storedEntries((text, why) => {
        damaged = keepAside(key, text, why) === null ? 'not-kept' : 'kept';
      });
      const waiting = waitingIn(stored);
      for (const name of storedNames(sentPrefix)) sentMarks.add(name);
      const folds = waiting.length < stored.length || sentMarks.size > 0;
      if (damaged === 'kept' || (damaged === 'no' && folds)) save(waiting);
      return waiting;
    },

    peek: () => waitingIn(storedEntries(() => {})),

    save,

    compact(entries) {
      if (unfolded || sentMarks.size > 0) save(entries);
    },

    markSent(entry, remaining) {
      const name = sentPrefix + idOf(entry);
      unfolded = true;
      if (saveItem(name, stampOf(entry))) {
        sentMarks.add(name);
        return true;
      }
      return save(typeof remaining === 'function' ? remaining() : remaining);
    },

    setAside(entry, answer) {
      const kept = keepRefused(key, idOf(entry), entry, answer);
      if (kept) unfolded = true;
      return kept;
    },
  };
}

/** A queue entry that names the business and user that queued it. */
export interface OwnedEntry {
  owner?: EntryOwner;
}

/** What the notification panel says of them. */
export const earlierVersionNote =
  'Queued by an earlier version of the app, which did not record the business it belongs to. Try again sends it for the business signed in now.';

export const earlierVersionReason =
  'queued by an earlier version of the app that did not record the business it belongs to';

/**
 * The part of a stored queue that belongs to the business signed in, as a queue of its own: the
 * entries of other businesses stay in storage untouched, whatever this part does. Entries that
 * name no business (an earlier version's) are moved to a stored copy of their own once a business
 * signs in: none can tell whose they are, so none is sent for one unasked.
 */
export function ownedQueueStorage<E extends OwnedEntry>(
  inner: QueueStorage<E>,
  layout: { key: string; field: string },
): QueueStorage<E> {
  const mine = (entry: E) => belongsToCurrent(entry.owner);
  const others = () => inner.peek().filter((entry) => !mine(entry));
  return {
    load() {
      const stored = inner.load();
      if (currentOwner() !== null) {
        const unowned = stored.filter((entry) => !isEntryOwner(entry.owner));
        const text = JSON.stringify({
          state: { [layout.field]: unowned },
          version: 0,
          why: earlierVersionNote,
        });
        if (unowned.length > 0 && keepAside(layout.key, text, earlierVersionReason) !== null) {
          inner.save(stored.filter((entry) => isEntryOwner(entry.owner)));
        }
      }
      return stored.filter(mine);
    },
    peek: () => inner.peek().filter(mine),
    save: (entries) => inner.save([...others(), ...entries]),
    markSent: (entry, remaining) =>
      inner.markSent(entry, () => [
        ...others(),
        ...(typeof remaining === 'function' ? remaining() : remaining),
      ]),
    compact: (entries) => inner.compact([...others(), ...entries]),
    setAside: (entry, answer) => inner.setAside(entry, answer),
  };
}
