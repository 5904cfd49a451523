import { http, HttpResponse } from 'msw';

import { answerEverything, failWith, noAnswer } from '../../test/msw/handlers/errors';
import { apiUrl, recordRequests, server, startMockService } from '../../test/msw/server';
import { useAuthStore } from '../auth/auth-store';
import { serviceUrl } from '../config';
import { useToastStore } from '../toast/toast-store';

import {
  apiBaseUrl,
  apiErrorMessage,
  ApiClient,
  isAuthEndpoint,
  refreshSession,
} from './api-client';
import { isApiError } from './http-client';
import { useServiceReach } from './service-reach';

startMockService();
const requests = recordRequests();

const signedIn = {
  user: { _id: 'user-1', email: 'ada@adastores.ng' },
  accessToken: 'access-1',
  refreshToken: 'refresh-1',
  isAuthenticated: true,
  isAuthReady: true,
};

function toastMessages() {
  return useToastStore.getState().toasts.map((entry) => `${entry.type}: ${entry.message}`);
}

async function sent(path: string) {
  return (await requests.all()).filter((request) => request.path === path);
}

/** The service accepts only the renewed token; the renewal itself answers as given. */
function serviceWithRenewal(refresh: () => Response = () => HttpResponse.json({ data: renewed })) {
  server.use(
    http.post(apiUrl('/auth/refresh'), refresh),
    http.get(apiUrl('/sales/:id'), ({ request, params }) =>
      request.headers.get('Authorization') === 'Bearer access-2'
        ? HttpResponse.json({ _id: params.id })
        : HttpResponse.json({ message: 'Token expired' }, { status: 401 }),
    ),
  );
}
const renewed = { accessToken: 'access-2', refreshToken: 'refresh-2' };

beforeEach(() => {
  useAuthStore.setState({ ...useAuthStore.getInitialState(), ...signedIn }, true);
  useToastStore.setState({ toasts: [] });
  // The session store writes renewed tokens to the credential store; no host here.
  vi.spyOn(console, 'warn').mockImplementation(() => {});
});

describe('the API base address', () => {
  it('is the service address followed by /api/v1/', () => {
    expect(apiBaseUrl).toBe(`${serviceUrl}/api/v1/`);
    expect(apiBaseUrl.endsWith('/api/v1/')).toBe(true);
  });
});

describe('isAuthEndpoint', () => {
  it.each([
    ['/auth/login', true],
    ['/auth/refresh', true],
    ['/auth/forgot-password', true],
    ['/auth/verify-otp', true],
    ['/auth/reset-password', true],
    ['/business/register', true],
    ['/business/profile', false],
    ['/sales', false],
    [undefined, false],
  ])('says %s is %s', (path, expected) => {
    expect(isAuthEndpoint(path)).toBe(expected);
  });
});

describe('the bearer token', () => {
  it.each([
    ['/auth/login', null],
    ['/auth/forgot-password', null],
    ['/business/register', null],
    ['/sales', 'Bearer access-1'],
    ['/inventory/item-1/details', 'Bearer access-1'],
  ])('on a request to %s is %s', async (path, expected) => {
    server.use(answerEverything());
    await ApiClient.post(path, {});
    const [request] = await sent(path);
    expect(request?.headers.get('Authorization')).toBe(expected);
    expect(request?.headers.get('Content-Type')).toBe('application/json');
  });

  it('is left off while nobody is signed in', async () => {
    useAuthStore.setState({ accessToken: null });
    server.use(answerEverything());
    await ApiClient.get('/sales');
    const [request] = await sent('/sales');
    expect(request?.headers.has('Authorization')).toBe(false);
  });
});

describe('renewing an expired session', () => {
  it('renews once for three requests refused together and repeats each with the new token', async () => {
    serviceWithRenewal();
    const answers = await Promise.all(
      ['a', 'b', 'c'].map((id) => ApiClient.get(`/sales/${id}`).then((r) => r.data)),
    );

    expect(answers).toEqual([{ _id: 'a' }, { _id: 'b' }, { _id: 'c' }]);
    const all = await requests.all();
    const renewals = all.filter((r) => r.path === '/auth/refresh');
    expect(renewals).toHaveLength(1);
    expect(renewals[0]?.body).toEqual({ userId: 'user-1', refreshToken: 'refresh-1' });
    expect(renewals[0]?.headers.has('Authorization')).toBe(false);
    const repeats = all.filter(
      (r) => r.path.startsWith('/sales/') && r.headers.get('Authorization') === 'Bearer access-2',
    );
    expect(repeats.map((r) => r.path).sort()).toEqual(['/sales/a', '/sales/b', '/sales/c']);
    expect(useAuthStore.getState()).toMatchObject(renewed);
    expect(toastMessages()).toEqual([]);
  });

  it('does not renew a second time when the repeat is refused again', async () => {
    server.use(
      http.post(apiUrl('/auth/refresh'), () => HttpResponse.json(renewed)),
      failWith('get', '/sales', 401, { message: 'Not allowed' }),
    );
    await expect(ApiClient.get('/sales')).rejects.toMatchObject({ response: { status: 401 } });

    expect(await sent('/auth/refresh')).toHaveLength(1);
    expect(await sent('/sales')).toHaveLength(2);
    expect(toastMessages()).toEqual(['error: Not allowed']);
    expect(useAuthStore.getState().isAuthenticated).toBe(true);
  });

  it('signs the user out when the renewal is refused with 401', async () => {
    serviceWithRenewal(() =>
      HttpResponse.json({ message: 'Invalid refresh token' }, { status: 401 }),
    );
    await expect(ApiClient.get('/sales/a')).rejects.toMatchObject({ response: { status: 401 } });

    expect(useAuthStore.getState()).toMatchObject({
      isAuthenticated: false,
      user: null,
      accessToken: null,
      refreshToken: null,
      isAuthReady: true,
    });
    expect(toastMessages()).toEqual(['error: Session expired — please log in again.']);
  });

  it.each([
    ['a service error', () => HttpResponse.json({ message: 'Down' }, { status: 500 })],
    ['no answer', () => HttpResponse.error()],
  ])('keeps the session when the renewal fails with %s', async (_case, refresh) => {
    serviceWithRenewal(refresh);
    await expect(ApiClient.get('/sales/a')).rejects.toMatchObject({ response: { status: 401 } });
    expect(useAuthStore.getState()).toMatchObject({
      isAuthenticated: true,
      accessToken: 'access-1',
    });
    expect(toastMessages()).toEqual(['error: Token expired']);
  });

  it.each([
    [
      'nobody is signed in',
      { ...useAuthStore.getInitialState(), isAuthReady: true },
      'Session expired — please log in again.',
    ],
    ['no refresh token was kept', { refreshToken: null }, 'Token expired'],
    ['the user has no id', { user: { email: 'ada@adastores.ng' } }, 'Token expired'],
  ])('sends no renewal when %s', async (_case, state, message) => {
    useAuthStore.setState(state);
    serviceWithRenewal();
    await expect(ApiClient.get('/sales/a')).rejects.toBeDefined();
    expect(await sent('/auth/refresh')).toHaveLength(0);
    expect(toastMessages()).toEqual([`error: ${message}`]);
  });

  it('renews for real once the user is signed in again', async () => {
    useAuthStore.setState({ user: null, isAuthenticated: false });
    serviceWithRenewal();
    expect(await refreshSession()).toBe(false);
    useAuthStore.setState(signedIn);
    expect(await refreshSession()).toBe(true);
    expect(await sent('/auth/refresh')).toHaveLength(1);
  });

  it('does not renew after a 401 from an auth endpoint', async () => {
    server.use(failWith('post', '/auth/login', 401, { message: 'Invalid email or password' }));
    await expect(ApiClient.post('/auth/login', {})).rejects.toBeDefined();
    expect(await sent('/auth/refresh')).toHaveLength(0);
    expect(toastMessages()).toEqual(['error: Invalid email or password']);
  });
});

describe('failed requests', () => {
  it.each([
    [
      'a list of messages',
      400,
      { message: ['name is required', 'price must be positive'] },
      'name is required, price must be positive',
    ],
    ['one message', 404, { message: 'Sale not found' }, 'Sale not found'],
    ['no message', 500, { error: 'Internal' }, 'Request failed (500). Please try again.'],
    ['no body', 502, undefined, 'Request failed (502). Please try again.'],
  ])('with %s show the matching text and keep the answer', async (_case, status, body, text) => {
    server.use(failWith('get', '/sales', status, body));
    const error: unknown = await ApiClient.get('/sales').catch((e: unknown) => e);
    expect(isApiError(error) && error.response?.status).toBe(status);
    expect(apiErrorMessage(error)).toBe(text);
    expect(toastMessages()).toEqual([`error: ${text}`]);
  });

  it('without an answer carry no response and say so', async () => {
    server.use(noAnswer('get', '/sales'));
    const error: unknown = await ApiClient.get('/sales').catch((e: unknown) => e);
    expect(isApiError(error)).toBe(true);
    expect(isApiError(error) && error.response).toBeUndefined();
    expect(toastMessages()).toEqual([
      'error: Network error — check your connection and try again.',
    ]);
  });

  it('show no toast when the request asks for none', async () => {
    server.use(
      failWith('get', '/sales', 500),
      noAnswer('get', '/inventory'),
      failWith('get', '/customers', 401),
      failWith('post', '/auth/refresh', 500),
    );
    const quiet = { suppressToast: true };
    await expect(ApiClient.get('/sales', quiet)).rejects.toBeDefined();
    await expect(ApiClient.get('/inventory', quiet)).rejects.toBeDefined();
    await expect(ApiClient.get('/customers', quiet)).rejects.toBeDefined();
    expect(toastMessages()).toEqual([]);
  });
});

describe('the reach of the service', () => {
  it('is lost with a request that gets no answer and back with any answer, an error included', async () => {
    server.use(noAnswer('get', '/sales'), failWith('get', '/inventory', 503));
    useServiceReach.setState({ reachable: true });

    await ApiClient.get('/sales').catch(() => {});
    expect(useServiceReach.getState().reachable).toBe(false);
    await ApiClient.get('/inventory').catch(() => {});
    expect(useServiceReach.getState().reachable).toBe(true);
  });

  it('is left as it is by a request the page gave up, which shows no toast either', async () => {
    vi.spyOn(globalThis, 'fetch').mockRejectedValue(new DOMException('Aborted', 'AbortError'));
    for (const reachable of [true, false]) {
      useServiceReach.setState({ reachable });
      await expect(ApiClient.get('/sales')).rejects.toMatchObject({ aborted: true });
      expect(useServiceReach.getState().reachable).toBe(reachable);
    }
    expect(toastMessages()).toEqual([]);
  });

  it.each<[string, () => Promise<unknown>, string]>([
    [
      'an address longer than the service takes',
      () => ApiClient.get('/inventory', { params: { search: 'x'.repeat(100_000) } }),
      'error: This request could not be sent: it is longer than the service takes.',
    ],
    [
      'a header the web view refuses to build',
      () => ApiClient.get('/inventory', { headers: { 'X-Note': 'line\nbreak' } }),
      expect.stringMatching(/^error: This request could not be sent: /) as unknown as string,
    ],
  ])('is left as it is by a request that could not be sent: %s', async (_case, send, toast) => {
    for (const reachable of [true, false]) {
      useServiceReach.setState({ reachable });
      await expect(send()).rejects.toMatchObject({ name: 'RequestNotSentError' });
      expect(useServiceReach.getState().reachable).toBe(reachable);
    }
    // Said as what it is, never as a lost connection; nothing reached the network.
    expect(toastMessages()).toEqual([toast, toast]);
    expect(await requests.all()).toEqual([]);
  });
});
