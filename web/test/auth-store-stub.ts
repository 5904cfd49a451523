import { useAuthStore, type AuthStoreState } from '../core/auth/auth-store';

/** Test helper: puts the session store back to its start, with the given fields laid over it. */
export function resetAuthStore(overrides: Partial<AuthStoreState> = {}) {
  useAuthStore.setState({ ...useAuthStore.getInitialState(), ...overrides }, true);
}

/** Test helper: an action that fails the way the store's own actions do. */
export function failingAction(message: string) {
  return async (..._args: unknown[]): Promise<never> => {
    useAuthStore.setState({ isLoading: false, error: message });
    throw new Error(message);
  };
}

/** Test helper: an action that succeeds and, like the store's actions, clears the last error. */
export function succeedingAction(result?: unknown) {
  return async (..._args: unknown[]): Promise<never> => {
    useAuthStore.setState({ isLoading: false, error: null });
    return result as never;
  };
}
