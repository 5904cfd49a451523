import { act, renderHook } from '@testing-library/react';

import { useAuthStore } from '../auth/auth-store';
import type { User } from '../records/user';

import { accessFor } from './access-for';
import { isBusinessManagementPage, pagePermissionFor, permissionKeys } from './permissions';
import { useAccess } from './use-access';

/** What the access gate decides for a page. */
function mayOpen(user: User | null, pageId: string): boolean {
  const access = accessFor(user);
  const key = pagePermissionFor(pageId);
  if (key && !access.hasPermission(key)) return false;
  return !isBusinessManagementPage(pageId) || access.hasRole('BUSINESS_OWNER', 'SUPER_ADMIN');
}

describe('accessFor', () => {
  it.each(['BUSINESS_OWNER', 'SUPER_ADMIN'] as const)(
    'lets a %s with no grants pass every key, the fashion keys included',
    (role) => {
      const access = accessFor({ role, customPermissions: {} });
      expect(access.isExempt).toBe(true);
      for (const key of permissionKeys) expect(access.hasPermission(key)).toBe(true);
    },
  );

  it.each([
    { grant: true, granted: true },
    { grant: 'true', granted: false },
    { grant: 1, granted: false },
    { grant: false, granted: false },
    { grant: undefined, granted: false },
  ])('counts a stored grant of $grant as $granted', ({ grant, granted }) => {
    const customPermissions = { view_inventory: grant } as unknown as Record<string, boolean>;
    const access = accessFor({ role: 'SHOP_ATTENDANT', customPermissions });
    expect(access.hasPermission('view_inventory')).toBe(granted);
  });

  it('gives nobody signed in no role, no key and no exemption', () => {
    const access = accessFor(null);
    expect(access).toMatchObject({ role: undefined, isExempt: false, customPermissions: {} });
    expect(access.hasPermission('create_sales')).toBe(false);
    expect(access.hasRole('BUSINESS_OWNER', 'SHOP_ATTENDANT')).toBe(false);
  });

  it('does not take an unknown role for one of ours', () => {
    const access = accessFor({ role: 'OWNER' as never, customPermissions: {} });
    expect(access.role).toBeUndefined();
    expect(access.hasPermission('view_reports')).toBe(false);
  });
});

describe('pages a user may open', () => {
  const attendant: User = { role: 'SHOP_ATTENDANT', customPermissions: { view_inventory: true } };
  const bookkeeper: User = { role: 'FINANCE_ADMIN', customPermissions: { view_debtors: true } };
  const manager: User = { role: 'BRANCH_MANAGER', customPermissions: { view_reports: true } };
  const owner: User = { role: 'BUSINESS_OWNER' };
  const users = { attendant, bookkeeper, manager, owner };

  it.each<[keyof typeof users, string, boolean]>([
    ['attendant', 'inventory_main', true],
    ['attendant', 'category_management', true],
    ['attendant', 'barcode_management', true],
    ['attendant', 'item_detail:i1', true],
    ['attendant', 'expiry_management', false],
    ['attendant', 'sale_detail:s1', false],
    ['bookkeeper', 'debtors', true],
    ['bookkeeper', 'creditors', true],
    ['attendant', 'creditors', false],
    ['manager', 'branches', false],
    ['manager', 'branch_detail:b1', false],
    ['manager', 'staff_management', false],
    ['manager', 'staff_permissions', false],
    ['manager', 'audit_logs', false],
    ['manager', 'dashboard', true],
    ['owner', 'audit_logs', true],
    ['owner', 'fashion_orders', true],
  ])('%s opens %s: %s', (who, pageId, expected) => {
    expect(mayOpen(users[who], pageId)).toBe(expected);
  });

  it('keeps the manage controls from a user who may only view', () => {
    expect(accessFor(attendant).hasPermission('manage_inventory')).toBe(false);
    expect(accessFor(bookkeeper).hasPermission('manage_debtors')).toBe(false);
  });
});

describe('useAccess', () => {
  afterEach(() => act(() => useAuthStore.setState({ user: null })));

  it('answers for the signed-in user and follows a change of the user record', () => {
    useAuthStore.setState({ user: { role: 'SHOP_ATTENDANT', customPermissions: {} } });
    const { result } = renderHook(() => useAccess());
    expect(result.current.hasPermission('create_sales')).toBe(false);

    act(() =>
      useAuthStore.setState({
        user: { role: 'SHOP_ATTENDANT', customPermissions: { create_sales: true } },
      }),
    );
    expect(result.current.hasPermission('create_sales')).toBe(true);
    expect(result.current.hasRole('SHOP_ATTENDANT')).toBe(true);
  });
});
