import { http, HttpResponse } from 'msw';
import type { MockInstance } from 'vitest';

import { deferred } from '../../test/answers';
import {
  fakeStoreError,
  installFakeNativeBridge,
  removeFakeNativeBridge,
  type FakeNativeBridge,
} from '../../test/fake-native-bridge';
import { buildLoginAnswer, buildUser } from '../../test/msw/builders';
import { authHandlers } from '../../test/msw/handlers/auth';
import { failWith } from '../../test/msw/handlers/errors';
import { apiUrl, recordRequests, server, startMockService } from '../../test/msw/server';
import { ApiClient } from '../api/api-client';
import { businessesStorageKey } from '../offline/business-owner';
import { syncDown } from '../offline/sync-down';
import { useToastStore } from '../toast/toast-store';

import { onSessionExpiry, sessionKeys, useAuthStore, type LoginAnswer } from './auth-store';
import { fallbackKey } from './secure-storage';
import { startSessionRead } from './stored-session';

/** What the page keeps in local storage, but for the branch ids that tell businesses apart. */
function storedNames() {
  return Object.keys(localStorage).filter((name) => name !== businessesStorageKey);
}

vi.mock('../offline/sync-down', () => ({ syncDown: vi.fn(() => Promise.resolve()) }));

startMockService();
const requests = recordRequests();

const storedUser = { _id: 'user-1', email: 'ada@adastores.ng', role: 'BUSINESS_OWNER' };
const answer = buildLoginAnswer({ accessToken: 'secret-access', refreshToken: 'secret-refresh' });
const password = 'hunter2-password';

let bridge: FakeNativeBridge;
let warn: MockInstance<typeof console.warn>;

beforeEach(() => {
  useAuthStore.setState(useAuthStore.getInitialState(), true);
  useToastStore.setState({ toasts: [] });
  bridge = installFakeNativeBridge();
  warn = vi.spyOn(console, 'warn').mockImplementation(() => {});
  server.use(...authHandlers({ login: answer }));
});

afterEach(() => {
  removeFakeNativeBridge();
  // Nothing of a session may reach the console.
  const logged = JSON.stringify(warn.mock.calls);
  for (const secret of ['secret-access', 'secret-refresh', password, 'legacy-access']) {
    expect(logged).not.toContain(secret);
  }
});

const session = () => {
  const { user, accessToken, refreshToken, isAuthenticated, isAuthReady } = useAuthStore.getState();
  return { user, accessToken, refreshToken, isAuthenticated, isAuthReady };
};
const signedOut = {
  user: null,
  accessToken: null,
  refreshToken: null,
  isAuthenticated: false,
  isAuthReady: true,
};
const flush = () => new Promise((resolve) => setTimeout(resolve, 0));

describe('restoring the session at start-up', () => {
  it.each([
    [
      'a full session',
      { access_token: 'a1', refresh_token: 'r1', user_json: JSON.stringify(storedUser) },
      {
        user: storedUser,
        accessToken: 'a1',
        refreshToken: 'r1',
        isAuthenticated: true,
        isAuthReady: true,
      },
    ],
    [
      'a session without refresh token',
      { access_token: 'a1', user_json: JSON.stringify(storedUser) },
      {
        user: storedUser,
        accessToken: 'a1',
        refreshToken: null,
        isAuthenticated: true,
        isAuthReady: true,
      },
    ],
    ['an access token without user', { access_token: 'a1', refresh_token: 'r1' }, signedOut],
    ['a user without access token', { user_json: JSON.stringify(storedUser) }, signedOut],
    ['nothing', {}, signedOut],
  ])('from %s', async (_case, entries, expected) => {
    bridge.entries = new Map(Object.entries(entries));
    await useAuthStore.getState().initAuth();
    expect(session()).toEqual(expected);
    expect(storedNames()).toEqual([]);
  });

  it.each([
    ['text that is no JSON', '{"_id": "user-1", "email": "ada@'],
    ['JSON that is no record', 'null'],
  ])('stays signed out with a warning when the stored user is %s', async (_case, userJson) => {
    bridge.entries = new Map([
      ['access_token', 'a1'],
      ['user_json', userJson],
    ]);
    await useAuthStore.getState().initAuth();
    expect(session()).toEqual(signedOut);
    expect(warn).toHaveBeenCalledWith(
      '[authStore] Failed to restore session from keychain:',
      expect.any(String),
    );
    expect(JSON.stringify(warn.mock.calls)).not.toContain('ada@');
  });

  it('reads legacy entries when the credential store has none and moves them into it', async () => {
    localStorage.setItem(fallbackKey('access_token'), 'legacy-access');
    localStorage.setItem(fallbackKey('user_json'), JSON.stringify(storedUser));
    await useAuthStore.getState().initAuth();

    expect(session()).toMatchObject({ accessToken: 'legacy-access', isAuthenticated: true });
    expect(storedNames()).toEqual([]);
    expect(bridge.entries.get('access_token')).toBe('legacy-access');
  });

  it('uses legacy entries when the credential store cannot be read, warning per key', async () => {
    bridge.failing.add('secure_get').add('secure_set');
    localStorage.setItem(fallbackKey('access_token'), 'legacy-access');
    localStorage.setItem(fallbackKey('user_json'), JSON.stringify(storedUser));
    await useAuthStore.getState().initAuth();

    expect(session()).toMatchObject({ accessToken: 'legacy-access', isAuthenticated: true });
    const reads = warn.mock.calls.filter(([text]) => String(text).includes('to read'));
    expect(reads).toEqual(
      Object.values(sessionKeys).map((key) => [
        `[secureStorage] Failed to read "${key}" from the OS keychain:`,
        fakeStoreError,
      ]),
    );
    // Kept until they can be moved or the user signs out, so the session is not lost.
    expect(localStorage.getItem(fallbackKey('access_token'))).toBe('legacy-access');

    useAuthStore.getState().logout();
    await flush();
    expect(storedNames()).toEqual([]);
  });

  it('takes the read started before the page was built once, and reads anew after it', async () => {
    bridge.entries = new Map([
      ['access_token', 'a1'],
      ['user_json', JSON.stringify(storedUser)],
    ]);
    startSessionRead();
    startSessionRead();
    // Whatever the store holds by the time the root asks, the read already under way answers.
    bridge.entries.clear();
    await useAuthStore.getState().initAuth();
    expect(session()).toMatchObject({ accessToken: 'a1', isAuthenticated: true });

    useAuthStore.setState(useAuthStore.getInitialState(), true);
    await useAuthStore.getState().initAuth();
    expect(session()).toEqual(signedOut);
    expect(bridge.calls.filter(({ command }) => command === 'secure_get')).toHaveLength(6);
  });

  it('starts signed out when the read started early found no host bridge', async () => {
    removeFakeNativeBridge();
    startSessionRead();
    installFakeNativeBridge({ access_token: 'a1', user_json: JSON.stringify(storedUser) });
    await useAuthStore.getState().initAuth();
    expect(session()).toEqual(signedOut);
  });

  it('starts signed out when the page has no host bridge', async () => {
    removeFakeNativeBridge();
    await useAuthStore.getState().initAuth();
    expect(session()).toEqual(signedOut);
  });
});

describe('signing in', () => {
  it('posts the credentials, stores the session in the credential store and starts the download', async () => {
    const pending = useAuthStore.getState().login('ada@adastores.ng', password);
    expect(useAuthStore.getState().isLoading).toBe(true);
    await expect(pending).resolves.toEqual(answer);

    const [request] = await requests.all();
    expect(request).toMatchObject({
      method: 'POST',
      path: '/auth/login',
      body: { email: 'ada@adastores.ng', password },
    });
    expect(Object.fromEntries(bridge.entries)).toEqual({
      access_token: 'secret-access',
      refresh_token: 'secret-refresh',
      user_json: JSON.stringify(answer.user),
    });
    expect(useAuthStore.getState()).toMatchObject({
      user: answer.user,
      accessToken: 'secret-access',
      refreshToken: 'secret-refresh',
      isAuthenticated: true,
      isLoading: false,
      error: null,
    });
    expect(syncDown).toHaveBeenCalled();
  });

  it('removes the legacy entry of a key once that key is stored securely', async () => {
    localStorage.setItem(fallbackKey('access_token'), 'legacy-access');
    await useAuthStore.getState().login('ada@adastores.ng', password);
    expect(storedNames()).toEqual([]);
  });

  it('still signs in for this run when the credential store cannot be written', async () => {
    bridge.failing.add('secure_set');
    await useAuthStore.getState().login('ada@adastores.ng', password);

    expect(session()).toMatchObject({ isAuthenticated: true, accessToken: 'secret-access' });
    expect(storedNames()).toEqual([]);
    expect(bridge.entries.size).toBe(0);
    expect(warn.mock.calls.map(([text]) => text)).toEqual(
      Object.values(sessionKeys).map(
        (key) => `[secureStorage] Failed to store "${key}" in the OS keychain:`,
      ),
    );

    // After a restart the sign-in screen shows.
    useAuthStore.setState(useAuthStore.getInitialState(), true);
    await useAuthStore.getState().initAuth();
    expect(session()).toEqual(signedOut);
  });

  it.each([
    [
      'the service message',
      401,
      { message: 'Invalid email or password' },
      'Invalid email or password',
    ],
    ['the fallback text', 500, undefined, 'Login failed'],
  ])('on failure shows %s and stays signed out', async (_case, status, body, text) => {
    server.use(failWith('post', '/auth/login', status, body));
    await expect(useAuthStore.getState().login('ada@adastores.ng', password)).rejects.toBeDefined();
    expect(useAuthStore.getState()).toMatchObject({ error: text, isLoading: false });
    expect(session()).toMatchObject({ isAuthenticated: false, accessToken: null });
    expect(bridge.entries.size).toBe(0);
  });

  it('refuses an answer without an access token', async () => {
    server.use(http.post(apiUrl('/auth/login'), () => HttpResponse.json({ data: { user: {} } })));
    await expect(useAuthStore.getState().login('ada@adastores.ng', password)).rejects.toThrow();
    expect(useAuthStore.getState()).toMatchObject({
      error: 'Login failed',
      isAuthenticated: false,
    });
  });
});

describe('registration and password reset', () => {
  const actions = [
    {
      name: 'register',
      run: () => useAuthStore.getState().register({ businessName: 'Ada Stores' }),
      path: '/business/register',
      body: { businessName: 'Ada Stores' },
      fallback: 'Registration failed',
    },
    {
      name: 'forgotPassword',
      run: () => useAuthStore.getState().forgotPassword('ada@adastores.ng'),
      path: '/auth/forgot-password',
      body: { email: 'ada@adastores.ng' },
      fallback: 'Failed to request password reset',
    },
    {
      name: 'verifyOtp',
      run: () => useAuthStore.getState().verifyOtp('ada@adastores.ng', '123456'),
      path: '/auth/verify-otp',
      body: { email: 'ada@adastores.ng', otp: '123456' },
      fallback: 'Invalid or expired code',
    },
    {
      name: 'resetPassword',
      run: () => useAuthStore.getState().resetPassword('ada@adastores.ng', '123456', password),
      path: '/auth/reset-password',
      body: { email: 'ada@adastores.ng', otp: '123456', password },
      fallback: 'Failed to reset password',
    },
  ];

  it.each(actions)('$name posts its body without touching the session', async (action) => {
    await action.run();
    const [request] = await requests.all();
    expect(request).toMatchObject({ method: 'POST', path: action.path, body: action.body });
    expect(request?.headers.has('Authorization')).toBe(false);
    expect(useAuthStore.getState()).toMatchObject({ isLoading: false, isAuthenticated: false });
    expect(bridge.calls).toEqual([]);
  });

  it.each(actions)('$name keeps the service message, else its own text', async (action) => {
    server.use(failWith('post', action.path, 400, { message: ['email must be an email'] }));
    await expect(action.run()).rejects.toBeDefined();
    expect(useAuthStore.getState()).toMatchObject({
      error: 'email must be an email',
      isLoading: false,
    });

    server.use(failWith('post', action.path, 500));
    await expect(action.run()).rejects.toBeDefined();
    expect(useAuthStore.getState()).toMatchObject({ error: action.fallback, isLoading: false });
  });

  it('gives the registration answer as it came and the others unwrapped', async () => {
    await expect(useAuthStore.getState().register({})).resolves.toEqual({
      message: 'Registration received',
    });
    await expect(useAuthStore.getState().verifyOtp('a@b.ng', '1')).resolves.toEqual({
      verified: true,
    });
  });

  it('clears the error on request', () => {
    useAuthStore.setState({ error: 'Login failed' });
    useAuthStore.getState().clearError();
    expect(useAuthStore.getState().error).toBeNull();
  });
});

describe('tokens, profile and signing out', () => {
  it('stores renewed tokens without waiting for the credential store', async () => {
    useAuthStore.getState().setTokens('a2', 'r2');
    expect(session()).toMatchObject({ accessToken: 'a2', refreshToken: 'r2' });
    await flush();
    expect(Object.fromEntries(bridge.entries)).toEqual({ access_token: 'a2', refresh_token: 'r2' });
  });

  it('signs out, forgets the profile and removes the session keys, staying ready', async () => {
    bridge.entries = new Map([
      ['access_token', 'a1'],
      ['refresh_token', 'r1'],
      ['user_json', '{}'],
    ]);
    localStorage.setItem(fallbackKey('refresh_token'), 'legacy');
    useAuthStore.setState({ ...answer, isAuthenticated: true, isAuthReady: true });
    useAuthStore.getState().setBusinessProfile({ website: 'adastores.ng' });
    expect(useAuthStore.getState().businessProfile).toEqual({ website: 'adastores.ng' });

    useAuthStore.getState().logout();
    expect(session()).toEqual(signedOut);
    expect(useAuthStore.getState().businessProfile).toBeNull();
    await flush();
    expect(bridge.entries.size).toBe(0);
    expect(storedNames()).toEqual([]);
  });

  it('removes the legacy entry at sign-out even when the credential store fails', async () => {
    bridge.failing.add('secure_delete');
    localStorage.setItem(fallbackKey('access_token'), 'legacy-access');
    useAuthStore.getState().logout();
    await flush();
    expect(storedNames()).toEqual([]);
    expect(warn).toHaveBeenCalledWith(
      '[secureStorage] Failed to delete "access_token" from the OS keychain:',
      fakeStoreError,
    );
  });
});

describe('a session the service refuses to renew', () => {
  function refuseRenewal() {
    server.use(
      http.get(apiUrl('/sales'), () => HttpResponse.json({ message: 'Expired' }, { status: 401 })),
      http.post(apiUrl('/auth/refresh'), () =>
        HttpResponse.json({ message: 'Invalid refresh token' }, { status: 401 }),
      ),
    );
    useAuthStore.setState({ ...answer, isAuthenticated: true, isAuthReady: true });
  }

  it('tells the expiry listeners while the user is still signed in, then signs out', async () => {
    refuseRenewal();
    const seen: boolean[] = [];
    const remove = onSessionExpiry(() => seen.push(useAuthStore.getState().isAuthenticated));
    await expect(ApiClient.get('/sales')).rejects.toBeDefined();
    remove();
    expect(seen).toEqual([true]);
    expect(session()).toEqual(signedOut);
  });

  it('signs out even when a listener fails, and a removed listener hears nothing', async () => {
    refuseRenewal();
    const error = vi.spyOn(console, 'error').mockImplementation(() => {});
    const removed = vi.fn();
    onSessionExpiry(removed)();
    const remove = onSessionExpiry(() => {
      throw new Error('listener broke');
    });
    await expect(ApiClient.get('/sales')).rejects.toBeDefined();
    remove();
    expect(session()).toEqual(signedOut);
    expect(removed).not.toHaveBeenCalled();
    expect(error).toHaveBeenCalledWith(
      '[authStore] Session expiry listener failed:',
      'listener broke',
    );
  });
});

describe('answers that outlive their session', () => {
  const ada = buildLoginAnswer({
    accessToken: 'ada-access',
    refreshToken: 'ada-refresh',
    user: buildUser({ _id: 'user-ada', email: 'ada@adastores.ng' }),
  });
  const bola = buildLoginAnswer({
    accessToken: 'bola-access',
    refreshToken: 'bola-refresh',
    user: buildUser({ _id: 'user-bola', email: 'bola@adastores.ng' }),
  });

  /** Ada's request meets a 401 and her renewal is held back while she leaves and Bola signs in. */
  async function renewalAnsweringAfterBolaSignedIn(renewalAnswer: () => Response) {
    const held = deferred<void>();
    const accounts: Record<string, LoginAnswer> = {
      'ada@adastores.ng': ada,
      'bola@adastores.ng': bola,
    };
    server.use(
      http.post(apiUrl('/auth/login'), async ({ request }) => {
        const { email } = (await request.json()) as { email: string };
        return HttpResponse.json({ data: accounts[email] });
      }),
      http.post(apiUrl('/auth/refresh'), async () => {
        await held.promise;
        return renewalAnswer();
      }),
      http.get(apiUrl('/sales'), () =>
        HttpResponse.json({ message: 'Token expired' }, { status: 401 }),
      ),
    );
    await useAuthStore.getState().login('ada@adastores.ng', password);
    const adasRequest = ApiClient.get('/sales').catch((err: unknown) => err);
    await vi.waitFor(async () =>
      expect((await requests.all()).some((r) => r.path === '/auth/refresh')).toBe(true),
    );
    useAuthStore.getState().logout();
    await useAuthStore.getState().login('bola@adastores.ng', password);
    held.resolve();
    await adasRequest;
    await flush();
  }

  it.each([
    [
      'new tokens',
      () => HttpResponse.json({ data: { accessToken: 'ada-renewed', refreshToken: 'ada-next' } }),
    ],
    ['a refusal (401)', () => HttpResponse.json({ message: 'Expired' }, { status: 401 })],
  ])('leave the next session untouched when a renewal answers with %s', async (_case, answer) => {
    await renewalAnsweringAfterBolaSignedIn(answer);

    expect(session()).toEqual({
      user: bola.user,
      accessToken: 'bola-access',
      refreshToken: 'bola-refresh',
      isAuthenticated: true,
      isAuthReady: false,
    });
    expect(Object.fromEntries(bridge.entries)).toEqual({
      access_token: 'bola-access',
      refresh_token: 'bola-refresh',
      user_json: JSON.stringify(bola.user),
    });
    const everywhere = JSON.stringify([
      [...bridge.entries],
      useAuthStore.getState(),
      { ...localStorage },
    ]);
    expect(everywhere).not.toMatch(/ada-(access|refresh|renewed|next)/);
    // Ada's request is not repeated with Bola's token.
    expect((await requests.all()).filter((r) => r.path === '/sales')).toHaveLength(1);
    expect(useToastStore.getState().toasts.map((t) => t.message)).not.toContain(
      'Session expired — please log in again.',
    );
  });
});
