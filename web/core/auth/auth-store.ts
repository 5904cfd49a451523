import { create, type StateCreator } from 'zustand';

import { ApiClient, connectSession, serviceMessage } from '../api/api-client';
import { ownerOf, setCurrentOwner } from '../offline/business-owner';
import { cacheOwnerOf, setCacheOwner } from '../offline/response-cache';
import { syncDown } from '../offline/sync-down';
import type { BusinessProfile } from '../records/business-profile';
import { isRecord, unwrapData } from '../records/readers';
import type { User } from '../records/user';

import { secureRemoveItem, secureSetItem } from './secure-storage';
import { sessionKeys, takeSessionRead } from './stored-session';

export { sessionKeys };

/** What the sign-in request answers, unwrapped. */
export interface LoginAnswer {
  accessToken: string;
  refreshToken?: string | null;
  user: User;
  [field: string]: unknown;
}

/** The registration form's fields as the service takes them. */
export type RegistrationRecord = Record<string, unknown>;

export interface AuthStoreState {
  user: User | null;
  accessToken: string | null;
  refreshToken: string | null;
  isAuthenticated: boolean;
  isAuthReady: boolean;
  isLoading: boolean;
  error: string | null;
  businessProfile: BusinessProfile | null;
  initAuth: () => Promise<void>;
  login: (email: string, password: string) => Promise<LoginAnswer>;
  register: (record: RegistrationRecord) => Promise<unknown>;
  forgotPassword: (email: string) => Promise<unknown>;
  verifyOtp: (email: string, otp: string) => Promise<unknown>;
  resetPassword: (email: string, otp: string, password: string) => Promise<unknown>;
  setTokens: (accessToken: string, refreshToken: string) => void;
  setBusinessProfile: (profile: BusinessProfile | null) => void;
  logout: () => void;
  clearError: () => void;
}

export const loginFailedMessage = 'Login failed';

function describe(err: unknown): string {
  // A parse error quotes the text it choked on: that is the user's record, keep it off the console.
  if (err instanceof SyntaxError) return 'the stored user record is not valid JSON';
  return err instanceof Error ? err.message : String(err);
}

function readLoginAnswer(body: unknown): LoginAnswer {
  const answer = unwrapData(body);
  if (!isRecord(answer) || typeof answer.accessToken !== 'string' || !answer.accessToken) {
    throw new Error('The sign-in answer carries no access token');
  }
  if (!isRecord(answer.user)) throw new Error('The sign-in answer carries no user');
  return answer as LoginAnswer;
}

function storeToken(key: string, token: string | null): Promise<void> {
  // A session without a refresh token must not keep the previous session's one.
  return token ? secureSetItem(key, token) : secureRemoveItem(key);
}

export const createAuthStoreState: StateCreator<AuthStoreState> = (set) => {
  /** Runs one auth request with the loading flag and the error text that the screens show. */
  async function authRequest<T>(fallback: string, send: () => Promise<T>): Promise<T> {
    set({ isLoading: true, error: null });
    try {
      const result = await send();
      set({ isLoading: false });
      return result;
    } catch (err) {
      // The client has already toasted the failure; the screens show this text as well.
      set({ isLoading: false, error: serviceMessage(err) ?? fallback });
      throw err;
    }
  }

  return {
    user: null,
    accessToken: null,
    refreshToken: null,
    isAuthenticated: false,
    isAuthReady: false,
    isLoading: false,
    error: null,
    businessProfile: null,

    initAuth: async () => {
      try {
        const { accessToken, refreshToken, userJson } = await takeSessionRead();
        if (accessToken && userJson) {
          const user: unknown = JSON.parse(userJson);
          if (!isRecord(user)) throw new Error('the stored user record is not an object');
          set({ user: user as User, accessToken, refreshToken, isAuthenticated: true });
        }
      } catch (err) {
        console.warn('[authStore] Failed to restore session from keychain:', describe(err));
      } finally {
        set({ isAuthReady: true });
      }
    },

    login: (email, password) =>
      authRequest(loginFailedMessage, async () => {
        const response = await ApiClient.post('/auth/login', { email, password });
        const answer = readLoginAnswer(response.data);
        const refreshToken = answer.refreshToken || null;
        await Promise.all([
          secureSetItem(sessionKeys.accessToken, answer.accessToken),
          storeToken(sessionKeys.refreshToken, refreshToken),
          secureSetItem(sessionKeys.user, JSON.stringify(answer.user)),
        ]);
        set({
          user: answer.user,
          accessToken: answer.accessToken,
          refreshToken,
          isAuthenticated: true,
        });
        syncDown().catch((err: unknown) =>
          console.error('[authStore] Sign-in download failed:', describe(err)),
        );
        return answer;
      }),

    register: (record) =>
      authRequest('Registration failed', async () => {
        const response = await ApiClient.post('/business/register', record);
        return response.data as unknown;
      }),

    forgotPassword: (email) =>
      authRequest('Failed to request password reset', async () => {
        const response = await ApiClient.post('/auth/forgot-password', { email });
        return unwrapData(response.data);
      }),

    verifyOtp: (email, otp) =>
      authRequest('Invalid or expired code', async () => {
        const response = await ApiClient.post('/auth/verify-otp', { email, otp });
        return unwrapData(response.data);
      }),

    resetPassword: (email, otp, password) =>
      authRequest('Failed to reset password', async () => {
        const response = await ApiClient.post('/auth/reset-password', { email, otp, password });
        return unwrapData(response.data);
      }),

    setTokens: (accessToken, refreshToken) => {
      set({ accessToken, refreshToken });
      void secureSetItem(sessionKeys.accessToken, accessToken);
      void storeToken(sessionKeys.refreshToken, refreshToken);
    },

    setBusinessProfile: (profile) => set({ businessProfile: profile }),

    logout: () => {
      set({
        user: null,
        accessToken: null,
        refreshToken: null,
        businessProfile: null,
        isAuthenticated: false,
      });
      for (const key of Object.values(sessionKeys)) void secureRemoveItem(key);
    },

    clearError: () => set({ error: null }),
  };
};

export const useAuthStore = create<AuthStoreState>()(createAuthStoreState);

const expiryListeners = new Set<() => void>();

/**
 * Runs `listener` when the service refuses to renew the session, just before the sign-out, while
 * the workspace is still on screen: the counter parks its cart then. Returns the remover.
 */
export function onSessionExpiry(listener: () => void): () => void {
  expiryListeners.add(listener);
  return () => {
    expiryListeners.delete(listener);
  };
}

function endExpiredSession() {
  for (const listener of [...expiryListeners]) {
    try {
      listener();
    } catch (err) {
      // The sign-out must happen whatever a listener does.
      console.error('[authStore] Session expiry listener failed:', describe(err));
    }
  }
  useAuthStore.getState().logout();
}

// Counts sign-ins, sign-outs and changes of user, however they come about, so that work begun
// in one session can tell when it answers in another. The cached lists, the queues and the
// stores kept per business follow the session too; a sign-out leaves them in storage for their
// owner's next session.
let sessionGeneration = 0;
useAuthStore.subscribe((state, previous) => {
  if (
    state.isAuthenticated !== previous.isAuthenticated ||
    state.user?._id !== previous.user?._id
  ) {
    sessionGeneration += 1;
    setCacheOwner(cacheOwnerOf(state.user));
    // What the queues and the per-business stores show and send follows the signed-in business.
    setCurrentOwner(state.isAuthenticated ? ownerOf(state.user) : null);
  }
});

connectSession({
  current: () => {
    const state = useAuthStore.getState();
    return {
      accessToken: state.accessToken,
      refreshToken: state.refreshToken,
      userId: state.user?._id || null,
      user: state.user,
      isAuthenticated: state.isAuthenticated,
      generation: sessionGeneration,
    };
  },
  setTokens: (accessToken, refreshToken) =>
    useAuthStore.getState().setTokens(accessToken, refreshToken),
  // The client signs out only when the service refused to renew the session.
  logout: endExpiredSession,
});
