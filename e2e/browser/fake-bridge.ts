// A stand-in for the desktop host's command bridge. The page gets what the WebKitGTK host gives
// it: `window.webkit.messageHandlers.norvane.postMessage({command, args, token})` answering with
// a promise of `{ok: true, value}` or `{ok: false, error}`, and over it the frozen
// `window.__NORVANE_BRIDGE__ = { invoke(command, args) }` that the front end calls. The three secure-storage commands keep their strings in `store`, a map
// in the test's own process, so a test can seed a session before the page loads, read what the
// page stored, and keep it across reloads.

import type { BrowserContext } from '@playwright/test';

export interface BridgeCall {
  command: string;
  args: unknown;
}

/** What the service's sign-in answers, as the page stores it. */
export interface SignedInSession {
  accessToken: string;
  refreshToken?: string | null;
  user: unknown;
}

type BridgeReply = { ok: true; value: unknown } | { ok: false; error: string };

const bindingName = '__norvaneFakeHost';

// The host's page-side call and answer, over a message handler backed by the binding. The token
// is a fixed one: the fake has no other frames to tell the page from.
const pageScript = `(() => {
  const send = (message) => window.${bindingName}(message);
  window.webkit = window.webkit || {};
  window.webkit.messageHandlers = window.webkit.messageHandlers || {};
  window.webkit.messageHandlers.norvane = { postMessage: (message) => send(message) };
  const handler = window.webkit.messageHandlers.norvane;
  if (window.__NORVANE_BRIDGE__) return;
  const token = 'fake-bridge';
  const failure = (error) => new Error(error && error.message ? error.message : String(error));
  const invoke = (command, args) =>
    handler.postMessage({ command: String(command), args: args === undefined ? {} : args, token })
      .then((reply) => {
        if (reply && reply.ok === true) return reply.value;
        throw new Error(reply && typeof reply.error === 'string' ? reply.error
                                                                 : 'the host sent no answer');
      }, (error) => { throw failure(error); });
  Object.defineProperty(window, '__NORVANE_BRIDGE__', {
    value: Object.freeze({ invoke }), writable: false, configurable: false,
  });
})();`;

function stringArg(args: unknown, name: string, command: string): string {
  const value = (args as Record<string, unknown> | null)?.[name];
  if (typeof value !== 'string') {
    throw new Error(`invalid args \`${name}\` for command \`${command}\`: expected a string`);
  }
  return value;
}

export class FakeBridge {
  /** The credential store: key → stored string. */
  readonly store = new Map<string, string>();
  /** Every command the page sent, in order. */
  readonly calls: BridgeCall[] = [];
  private readonly failures = new Map<string, string>();

  /** Makes a command fail with the given text until `succeed` (the store's error text). */
  fail(command: string, message = 'The credential store is not available'): void {
    this.failures.set(command, message);
  }

  succeed(command: string): void {
    this.failures.delete(command);
  }

  /**
   * Keeps a session in the store as the page itself keeps one at sign-in, so that the next page
   * load restores it as a restart with a stored session does.
   */
  storeSession(session: SignedInSession): void {
    this.store.set('access_token', session.accessToken);
    if (session.refreshToken) this.store.set('refresh_token', session.refreshToken);
    this.store.set('user_json', JSON.stringify(session.user));
  }

  /** Puts the bridge into every page of the context, before the page's own scripts run. */
  async install(context: BrowserContext): Promise<void> {
    await context.exposeBinding(bindingName, (_source, message: unknown) => this.answer(message));
    await context.addInitScript(pageScript);
  }

  private answer(message: unknown): BridgeReply {
    const { command, args } = (message ?? {}) as { command?: unknown; args?: unknown };
    const name = String(command);
    this.calls.push({ command: name, args });
    const failure = this.failures.get(name);
    if (failure !== undefined) return { ok: false, error: failure };
    try {
      return { ok: true, value: this.run(name, args) };
    } catch (error) {
      return { ok: false, error: error instanceof Error ? error.message : String(error) };
    }
  }

  private run(name: string, args: unknown): string | null {
    switch (name) {
      case 'secure_get':
        return this.store.get(stringArg(args, 'key', name)) ?? null;
      case 'secure_set':
        this.store.set(stringArg(args, 'key', name), stringArg(args, 'value', name));
        return null;
      case 'secure_delete':
        this.store.delete(stringArg(args, 'key', name));
        return null;
      default:
        throw new Error(`Command ${name} not found`);
    }
  }
}
