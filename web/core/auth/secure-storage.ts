import { invokeNative } from '../native/invoke-native';

// Earlier versions kept the session in local storage under these names. They are still read
// once as a last resort and removed, but never written again.
const fallbackPrefix = 'norvane-auth-fallback:';

export function fallbackKey(key: string): string {
  return fallbackPrefix + key;
}

// Warnings name the key only: the values are tokens and user records.
function warn(action: string, key: string, err: unknown): void {
  console.warn(
    `[secureStorage] Failed to ${action} "${key}" ${action === 'store' ? 'in' : 'from'} the OS keychain:`,
    describe(err),
  );
}

function describe(err: unknown): string {
  return err instanceof Error ? err.message : String(err);
}

function readLegacy(key: string): string | null {
  try {
    return localStorage.getItem(fallbackKey(key));
  } catch {
    return null;
  }
}

function removeLegacy(key: string): void {
  try {
    localStorage.removeItem(fallbackKey(key));
  } catch {
    // Storage that cannot be reached holds no legacy entry either.
  }
}

export async function keychainSet(key: string, value: string): Promise<boolean> {
  try {
    await invokeNative('secure_set', { key, value });
    return true;
  } catch (err) {
    warn('store', key, err);
    return false;
  }
}

export async function keychainGet(key: string): Promise<string | null> {
  try {
    const value = await invokeNative<unknown>('secure_get', { key });
    return typeof value === 'string' ? value : null;
  } catch (err) {
    warn('read', key, err);
    return null;
  }
}

export async function keychainDelete(key: string): Promise<void> {
  try {
    await invokeNative('secure_delete', { key });
  } catch (err) {
    warn('delete', key, err);
  }
}

/** Keeps the value in the credential store only; when that fails it lives in memory alone. */
export async function secureSetItem(key: string, value: string): Promise<void> {
  if (await keychainSet(key, value)) removeLegacy(key);
}

/**
 * Reads the credential store first and a legacy local-storage entry as a last resort; a legacy
 * value is moved into the credential store so that it does not stay behind in the clear.
 */
export async function secureGetItem(key: string): Promise<string | null> {
  const stored = await keychainGet(key);
  if (stored !== null) return stored;
  const legacy = readLegacy(key);
  if (legacy !== null) await secureSetItem(key, legacy);
  return legacy;
}

export async function secureRemoveItem(key: string): Promise<void> {
  await keychainDelete(key);
  removeLegacy(key);
}
