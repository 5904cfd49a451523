import { createJSONStorage, type PersistStorage } from 'zustand/middleware';

/**
 * Local storage for persisted stores. A full or unavailable storage must not break the action
 * that changed the state: the store keeps working in memory. Unreadable stored text is kept aside
 * under "<key>:unreadable" before the store writes over it, so nothing is silently destroyed.
 */
const tolerantLocalStorage = {
  getItem(name: string): string | null {
    try {
      const text = localStorage.getItem(name);
      if (text !== null) JSON.parse(text);
      return text;
    } catch (err) {
      console.error(`[Storage] Could not read ${name}; starting from the initial state.`, err);
      setAside(name);
      return null;
    }
  },
  setItem(name: string, value: string): void {
    try {
      localStorage.setItem(name, value);
    } catch (err) {
      console.error(`[Storage] Could not save ${name}; keeping the changes in memory.`, err);
    }
  },
  removeItem(name: string): void {
    try {
      localStorage.removeItem(name);
    } catch {
      // Nothing to keep when storage is unavailable.
    }
  },
};

function setAside(name: string) {
  try {
    const text = localStorage.getItem(name);
    if (text !== null) localStorage.setItem(`${name}:unreadable`, text);
  } catch {
    // Storage unavailable: there is nothing we can keep.
  }
}

export function persistedStorage<S>(): PersistStorage<S> {
  // createJSONStorage only returns undefined when the getter throws, which ours never does.
  return createJSONStorage<S>(() => tolerantLocalStorage) as PersistStorage<S>;
}

/** Keeps the members of a list that pass a check, so one bad stored entry cannot break a store. */
export function validEntries<T>(value: unknown, isValid: (entry: unknown) => entry is T): T[] {
  if (!Array.isArray(value)) return [];
  const kept = value.filter(isValid);
  if (kept.length < value.length) {
    console.error(
      '[Storage] Left out stored entries that cannot be used:',
      value.filter((e) => !isValid(e)),
    );
  }
  return kept;
}
