import { useAuthStore } from '../../core/auth/auth-store';
import type { User } from '../../core/records/user';
import { useWorkspaceStore } from '../../core/workspace/workspace-store';
import type { PageRegistry, ScreenParams } from '../router/page-routes';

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

const routedPageIds = [
  'dashboard',
  'pos',
  'sales_history',
  'catalog_management',
  'invoices',
  'estimates',
  'customers',
  'referrals',
  'inventory_main',
  'category_management',
  'barcode_management',
  'expiry_management',
  'stock_analytics',
  'sales_analytics',
  'suppliers',
  'wallet',
  'expenses',
  'debtors',
  'creditors',
  'reports',
  'settings',
  'staff_permissions',
  'branches',
  'staff_management',
  'audit_logs',
  'fashion_pos',
  'fashion_sales',
  'fashion_orders',
  'fashion_customers',
  'fashion_designs',
  'fashion_measurements',
  'fashion_inventory',
  'fashion_analytics',
];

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
