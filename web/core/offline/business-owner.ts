import { isRecord, refId } from '../records/readers';
import type { User } from '../records/user';

import { readStoredList, saveItem, storedListText } from './local-storage';

/**
 * Who queued an entry, or whose a store is: the business, by the key this machine knows it by,
 * and the user. Everything a business keeps here is read, sent and shown only while a user of
 * that same business is signed in.
 */
export interface EntryOwner {
  business: string;
  user: string;
}

/**
 * The businesses this machine has seen, each with the ids of its branches. The user record names
 * no business id, but the sign-in lists the business's branches, and no two businesses share one.
 * A business keeps the key it was first given while branches come and go: any branch in common
 * with a known business makes the sign-in that business's.
 */
export const businessesStorageKey = 'norvane-businesses';

interface KnownBusiness {
  key: string;
  branches: string[];
}

function isKnownBusiness(value: unknown): value is KnownBusiness {
  return (
    isRecord(value) &&
    typeof value.key === 'string' &&
    value.key !== '' &&
    Array.isArray(value.branches) &&
    value.branches.every((id) => typeof id === 'string')
  );
}

/** The ids of the branches the sign-in names for the user's business, the user's own among them. */
export function branchIdsOf(user: User): string[] {
  const ids = new Set<string>();
  for (const branch of user.business?.branches ?? []) {
    const id = refId(branch);
    if (id) ids.add(id);
  }
  const own = refId(user.branchId);
  if (own) ids.add(own);
  return [...ids];
}

function knownBusinesses(): KnownBusiness[] {
  return readStoredList(businessesStorageKey, 'businesses', isKnownBusiness, () => {});
}

/**
 * The key of the user's business: the known business that shares a branch with it (its branch
 * list brought up to date), else a new one named after its first branch. A user whose sign-in
 * names no branch at all is a business of one account.
 */
export function businessKeyOf(user: User): string | null {
  const branches = branchIdsOf(user);
  if (branches.length === 0) return user._id ? `account:${user._id}` : null;
  const known = knownBusinesses();
  const match = known.find((business) => business.branches.some((id) => branches.includes(id)));
  const key = match?.key ?? `branch:${branches[0]}`;
  const merged = [...new Set([...(match?.branches ?? []), ...branches])];
  if (!match || merged.length !== match.branches.length) {
    const others = known.filter((business) => business !== match);
    // Unsaved, the key still holds for this run; the next sign-in finds the business again by
    // its first branch.
    saveItem(
      businessesStorageKey,
      storedListText('businesses', [...others, { key, branches: merged }]),
    );
  }
  return key;
}

export function ownerOf(user: User | null | undefined): EntryOwner | null {
  if (!user) return null;
  const business = businessKeyOf(user);
  const account = user._id || user.email;
  return business && account ? { business, user: account } : null;
}

let current: EntryOwner | null = null;
const listeners = new Set<(owner: EntryOwner | null) => void>();

/** The owner of what is read and written now; null while nobody is signed in. */
export function currentOwner(): EntryOwner | null {
  return current;
}

export function currentBusiness(): string | null {
  return current?.business ?? null;
}

/** Set by the session store at every sign-in, sign-out and change of user. */
export function setCurrentOwner(owner: EntryOwner | null): void {
  if (owner?.business === current?.business && owner?.user === current?.user) return;
  const businessChanged = owner?.business !== current?.business;
  current = owner;
  if (!businessChanged) return;
  for (const listener of [...listeners]) {
    try {
      listener(owner);
    } catch (err) {
      console.error('[Owner] A store failed to follow the change of business:', err);
    }
  }
}

/** Runs `listener` whenever the signed-in business changes (sign-out included); returns the remover. */
export function onBusinessChange(listener: (owner: EntryOwner | null) => void): () => void {
  listeners.add(listener);
  return () => {
    listeners.delete(listener);
  };
}

export function isEntryOwner(value: unknown): value is EntryOwner {
  return isRecord(value) && typeof value.business === 'string' && typeof value.user === 'string';
}

/**
 * Whether an entry with this `owner` is the signed-in business's: it may be sent, listed and
 * discarded. An entry that names no owner (written by an earlier version) is nobody's but the
 * no-one-signed-in state's; a business that signs in never takes it on unasked.
 */
export function belongsToCurrent(owner: unknown, now: EntryOwner | null = current): boolean {
  if (!isEntryOwner(owner)) return now === null;
  return now !== null && owner.business === now.business;
}

/** The owner to stamp on a new entry, left out while nobody is signed in. */
export function ownerStamp(): { owner?: EntryOwner } {
  return current ? { owner: { ...current } } : {};
}

/** The storage name of a store kept per business, "<base>:<business>"; null while nobody is signed in. */
export function businessStorageName(
  base: string,
  owner: EntryOwner | null = current,
): string | null {
  return owner ? `${base}:${owner.business}` : null;
}

/**
 * An entry put back in its queue by the user: the signed-in business's own as it stands; one that
 * names no business (an earlier version's) becomes the signed-in business's, as the user chose
 * to send it; another business's is not taken (null).
 */
export function adoptedEntry<E extends { owner?: unknown }>(entry: E): E | null {
  if (isEntryOwner(entry.owner)) return belongsToCurrent(entry.owner) ? entry : null;
  return { ...entry, ...ownerStamp() };
}
