import axios, {
  AxiosHeaders,
  isAxiosError,
  type AxiosInstance,
  type AxiosResponse,
  type InternalAxiosRequestConfig,
} from 'axios';

import { serviceUrl } from '../config';
import { isRecord, unwrapData } from '../records/readers';
import { toast } from '../toast/toast-store';

declare module 'axios' {
  interface AxiosRequestConfig {
    /** Fail without the client's error toast. */
    suppressToast?: boolean;
    /** Set by the client on the one repeat after a renewed session; callers never set it. */
    _retried?: boolean;
  }
}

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

/** What the client needs of the signed-in session; the session store connects itself. */
export interface SessionAccess {
  current(): {
    accessToken: string | null;
    refreshToken: string | null;
    userId: string | null;
    isAuthenticated: boolean;
  };
  setTokens(accessToken: string, refreshToken: string): void;
  logout(): void;
}

const noSession: SessionAccess = {
  current: () => ({ accessToken: null, refreshToken: null, userId: null, isAuthenticated: false }),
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

// The one JSON client of the service. No time-out of its own: a slow answer is still an answer.
export const ApiClient: AxiosInstance = axios.create({
  baseURL: apiBaseUrl,
  headers: { 'Content-Type': 'application/json' },
});

// Used only for the renewal: no token, no renewal of its own, no toasts.
export const BareApiClient: AxiosInstance = axios.create({ baseURL: apiBaseUrl });

export function attachBearerToken(config: InternalAxiosRequestConfig): InternalAxiosRequestConfig {
  const { accessToken } = session.current();
  if (accessToken && !isAuthEndpoint(config.url)) {
    config.headers = AxiosHeaders.from(config.headers);
    config.headers.set('Authorization', `Bearer ${accessToken}`);
  }
  return config;
}

function statusOf(error: unknown): number | undefined {
  return isAxiosError(error) ? error.response?.status : undefined;
}

/** The service's own `message` of an error answer: a text, or a list of texts joined. */
export function serviceMessage(error: unknown): string | undefined {
  const body = isAxiosError(error) ? error.response?.data : undefined;
  const message = isRecord(body) ? body.message : undefined;
  if (Array.isArray(message)) return message.map(String).join(', ');
  if (typeof message === 'string') return message;
  return undefined;
}

export function apiErrorMessage(error: unknown): string {
  const message = serviceMessage(error);
  if (message !== undefined) return message;
  const response = isAxiosError(error) ? error.response : undefined;
  if (response) return `Request failed (${response.status}). Please try again.`;
  return networkErrorMessage;
}

let refreshInFlight: Promise<boolean> | null = null;

async function renewSession(): Promise<boolean> {
  const { userId, refreshToken } = session.current();
  if (!userId || !refreshToken) return false;
  try {
    const response = await BareApiClient.post('/auth/refresh', { userId, refreshToken });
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
    if (statusOf(error) === 401) session.logout();
    return false;
  }
}

/** Renews the tokens once for every request that waits at the same time. */
export function refreshSession(): Promise<boolean> {
  if (refreshInFlight) return refreshInFlight;
  const renewal = renewSession().finally(() => {
    refreshInFlight = null;
  });
  refreshInFlight = renewal;
  return renewal;
}

export async function handleResponseError(error: unknown): Promise<AxiosResponse> {
  const config = isAxiosError(error) ? error.config : undefined;
  const quiet = config?.suppressToast === true;

  if (config && statusOf(error) === 401 && !isAuthEndpoint(config.url) && !config._retried) {
    if (await refreshSession()) {
      config._retried = true;
      config.headers = AxiosHeaders.from(config.headers);
      config.headers.set('Authorization', `Bearer ${session.current().accessToken}`);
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

ApiClient.interceptors.request.use(attachBearerToken);
ApiClient.interceptors.response.use(undefined, handleResponseError);
