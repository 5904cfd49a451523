// Test helper: a host bridge with an in-memory credential store whose commands can be made to fail.
import type { NativeBridge } from '../core/native/invoke-native';

export type SecureCommand = 'secure_get' | 'secure_set' | 'secure_delete';

export interface FakeNativeBridge {
  /** The credential store's entries. */
  entries: Map<string, string>;
  /** Commands that now reject with the store's error text. */
  failing: Set<SecureCommand>;
  calls: { command: string; args: Record<string, unknown> }[];
}

export const fakeStoreError = 'The credential store is locked';

/** Puts a fake bridge on the page; remove it with `removeFakeNativeBridge`. */
export function installFakeNativeBridge(initial: Record<string, string> = {}): FakeNativeBridge {
  const fake: FakeNativeBridge = {
    entries: new Map(Object.entries(initial)),
    failing: new Set(),
    calls: [],
  };
  const bridge: NativeBridge = {
    invoke: async (command, args) => {
      fake.calls.push({ command, args });
      if (fake.failing.has(command as SecureCommand)) throw new Error(fakeStoreError);
      const key = String(args.key);
      switch (command) {
        case 'secure_get':
          return fake.entries.get(key) ?? null;
        case 'secure_set':
          fake.entries.set(key, String(args.value));
          return null;
        case 'secure_delete':
          fake.entries.delete(key);
          return null;
        default:
          throw new Error(`Command ${command} not found`);
      }
    },
  };
  window.__NORVANE_BRIDGE__ = bridge;
  return fake;
}

export function removeFakeNativeBridge(): void {
  delete window.__NORVANE_BRIDGE__;
}
