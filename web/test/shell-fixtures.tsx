import { useAuthStore } from '../core/auth/auth-store';
import type { User } from '../core/records/user';
import { fashionPageIds, placeholderPageIds, titledPageIds } from '../core/workspace/page-ids';
import { useWorkspaceStore } from '../core/workspace/workspace-store';
import type { PageRegistry, ScreenParams } from '../shell/router/page-routes';

/** Test helper: signs a user in with a role and grants laid over a plain account. */
export function signIn(
  role: string,
  customPermissions: Record<string, unknown> = {},
  extra: Partial<User> = {},
) {
  const user = {
    _id: 'u1',
    name: 'Ada Obi',
    email: 'ada@shop.ng',
    role,
    customPermissions,
    ...extra,
  } as unknown as User;
  useAuthStore.setState({ user, isAuthenticated: true, isAuthReady: true });
  return user;
}

/** Test helper: fresh stores, nobody signed in, the workspace with its one dashboard tab. */
export function resetShellStores() {
  useAuthStore.setState(useAuthStore.getInitialState(), true);
  useWorkspaceStore.setState(useWorkspaceStore.getInitialState(), true);
}

function describeParams(params: ScreenParams) {
  const keys = Object.keys(params).sort();
  return keys.map((key) => `${key}=${String(params[key])}`).join(',');
}

// Every page that has a screen of its own; the placeholder pages are left to the router.
const routedPageIds = [...titledPageIds, ...fashionPageIds].filter(
  (id) => !(placeholderPageIds as readonly string[]).includes(id),
);

/** A registry whose screens say which page they are, so tests can see what the router chose. */
export const fakeRegistry: PageRegistry = {
  pages: Object.fromEntries(routedPageIds.map((id) => [id, () => <p>screen {id}</p>])),
  details: {
    'customer_detail:': (params) => <p>customer detail {describeParams(params)}</p>,
    'branch_detail:': (params) => <p>branch detail {describeParams(params)}</p>,
    'sale_detail:': (params) => <p>sale detail {describeParams(params)}</p>,
    'item_detail:': (params) => <p>item detail {describeParams(params)}</p>,
  },
};
