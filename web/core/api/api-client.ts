import { serviceUrl } from '../config';
import { isRecord, unwrapData } from '../records/readers';
import type { User } from '../records/user';
import { toast } from '../toast/toast-store';

import {
  httpClient,
  isApiError,
  isRequestNotSent,
  sendRequest,
  type ApiResponse,
  type HttpClient,
  type RequestConfig,
} from './http-client';
import { noteAnswer, noteFailure } from './service-reach';

export const apiBaseUrl = `${serviceUrl}/api/v1/`;

export const sessionExpiredMessage = 'Session expired — please log in again.';
export const networkErrorMessage = 'Network error — check your connection and try again.';

/** Requests that must go out without the bearer token and never trigger a renewal. */
export const authEndpoints = [
  '/auth/login',
  '/auth/refresh',
  '/auth/forgot-password',
  '/auth/verify-otp',
  '/auth/reset-password',
  '/business/register',
] as const;

export function isAuthEndpoint(path: string | undefined | null): boolean {
  if (!path) return false;
  return authEndpoints.some((endpoint) => path.includes(endpoint));
}

interface SessionSnapshot {
  accessToken: string | null;
  refreshToken: string | null;
  userId: string | null;
  /** The signed-in user's record: what they may read decides what the offline sync asks for. */
  user: User | null;
  isAuthenticated: boolean;
  /** Changes at every sign-in and sign-out: it tells one session from the next. */
  generation: number;
}

/** What the client needs of the signed-in session; the session store connects itself. */
export interface SessionAccess {
  current(): SessionSnapshot;
  setTokens(accessToken: string, refreshToken: string): void;
  logout(): void;
}

const noSession: SessionAccess = {
  current: () => ({
    accessToken: null,
    refreshToken: null,
    userId: null,
    user: null,
    isAuthenticated: false,
    generation: 0,
  }),
  setTokens: () => {},
  logout: () => {},
};

let session: SessionAccess = noSession;

// The session store imports this client for its own requests, so it hands itself over here
// instead of being imported.
export function connectSession(access: SessionAccess): void {
  session = access;
}

/** Whether a user is signed in, for code that must not import the session store. */
export function isSignedIn(): boolean {
  return session.current().isAuthenticated;
}

/** The signed-in user's record, for code that must not import the session store. */
export function signedInUser(): User | null {
  return session.current().user;
}

/**
 * The session now current. Work that outlives a request keeps it, and writes what the answer
 * brings only while `isCurrentSession` still holds: an answer that arrives after a sign-out, or
 * after another user signed in, must not change the next session.
 */
export function sessionStamp(): number {
  return session.current().generation;
}

export function isCurrentSession(stamp: number): boolean {
  return session.current().generation === stamp;
}

export function attachBearerToken(config: RequestConfig): RequestConfig {
  const { accessToken, generation } = session.current();
  config._session ??= generation;
  if (accessToken && !isAuthEndpoint(config.url)) {
    config.headers = { ...config.headers, Authorization: `Bearer ${accessToken}` };
  }
  return config;
}

function statusOf(error: unknown): number | undefined {
  return isApiError(error) ? error.response?.status : undefined;
}

/** The service's own `message` of an error answer: a text, or a list of texts joined. */
export function serviceMessage(error: unknown): string | undefined {
  const body = isApiError(error) ? error.response?.data : undefined;
  const message = isRecord(body) ? body.message : undefined;
  if (Array.isArray(message)) return message.map(String).join(', ');
  if (typeof message === 'string') return message;
  return undefined;
}

export function apiErrorMessage(error: unknown): string {
  if (isRequestNotSent(error)) return error.message;
  const message = serviceMessage(error);
  if (message !== undefined) return message;
  const response = isApiError(error) ? error.response : undefined;
  if (response) return `Request failed (${response.status}). Please try again.`;
  return networkErrorMessage;
}

let refreshInFlight: { generation: number; renewal: Promise<boolean> } | null = null;

async function renewSession(): Promise<boolean> {
  const { userId, refreshToken, generation } = session.current();
  if (!userId || !refreshToken) return false;
  try {
    const response = await BareApiClient.post('/auth/refresh', { userId, refreshToken });
    // The session it renews has ended: its tokens must reach neither memory nor the store.
    if (!isCurrentSession(generation)) return false;
    const tokens: unknown = unwrapData(response.data);
    // An answer without a new access token renews nothing; keep the session as it is.
    if (!isRecord(tokens) || typeof tokens.accessToken !== 'string' || !tokens.accessToken) {
      return false;
    }
    const nextRefresh =
      typeof tokens.refreshToken === 'string' && tokens.refreshToken
        ? tokens.refreshToken
        : refreshToken;
    session.setTokens(tokens.accessToken, nextRefresh);
    return true;
  } catch (error) {
    if (statusOf(error) === 401 && isCurrentSession(generation)) session.logout();
    return false;
  }
}

/** Renews the tokens once for every request of the current session that waits at the same time. */
export function refreshSession(): Promise<boolean> {
  const generation = sessionStamp();
  if (refreshInFlight?.generation === generation) return refreshInFlight.renewal;
  const renewal = renewSession().finally(() => {
    if (refreshInFlight?.renewal === renewal) refreshInFlight = null;
  });
  refreshInFlight = { generation, renewal };
  return renewal;
}

export async function handleResponseError(error: unknown): Promise<ApiResponse> {
  noteFailure(error);
  const config = isApiError(error) ? error.config : undefined;
  // Given up by the page itself: nothing to renew and nothing to tell the user.
  if (isApiError(error) && error.aborted) throw error;
  // The session it was sent in has ended: no renewal, no repeat with the next session's token,
  // and no toast in front of the next user.
  if (config?._session !== undefined && !isCurrentSession(config._session)) throw error;
  const quiet = config?.suppressToast === true;

  if (config && statusOf(error) === 401 && !isAuthEndpoint(config.url) && !config._retried) {
    if (await refreshSession()) {
      config._retried = true;
      config.headers = {
        ...config.headers,
        Authorization: `Bearer ${session.current().accessToken}`,
      };
      return ApiClient.request(config);
    }
    if (!quiet) {
      toast.error(
        session.current().isAuthenticated ? apiErrorMessage(error) : sessionExpiredMessage,
      );
    }
    throw error;
  }

  if (!quiet) toast.error(apiErrorMessage(error));
  throw error;
}

function answered(response: ApiResponse): ApiResponse {
  noteAnswer();
  return response;
}

function failed(error: unknown): Promise<never> {
  noteFailure(error);
  return Promise.reject(error);
}

// The one JSON client of the service.
export const ApiClient: HttpClient = httpClient(async (config) =>
  sendRequest(apiBaseUrl, attachBearerToken(config)).then(answered, handleResponseError),
);

// Used only for the renewal: no token, no renewal of its own, no toasts.
export const BareApiClient: HttpClient = httpClient(async (config) =>
  sendRequest(apiBaseUrl, config).then(answered, failed),
);
