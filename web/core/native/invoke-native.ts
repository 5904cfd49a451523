/** The command bridge that the host (or a test harness) puts on the page. */
export interface NativeBridge {
  invoke(
    command: string,
    args: Record<string, unknown>,
    options?: Record<string, unknown>,
  ): Promise<unknown>;
}

declare global {
  interface Window {
    __NORVANE_BRIDGE__?: NativeBridge;
  }
}

/**
 * Calls a command of the host. Resolves with the command's result; rejects with an Error whose
 * message is the host's error text, or says that no host is there to answer.
 */
export async function invokeNative<T = unknown>(
  command: string,
  args: Record<string, unknown> = {},
  options: Record<string, unknown> = {},
): Promise<T> {
  const bridge = typeof window === 'undefined' ? undefined : window.__NORVANE_BRIDGE__;
  if (!bridge || typeof bridge.invoke !== 'function') {
    throw new Error(`Native command "${command}" is unavailable: no host bridge on this page`);
  }
  try {
    return (await bridge.invoke(command, args, options)) as T;
  } catch (err) {
    throw err instanceof Error ? err : new Error(String(err));
  }
}
