import { act, render, screen } from '@testing-library/react';

import { fakeRegistry, resetShellStores, signIn } from '../../test/shell-fixtures';

import { AccessGate } from './AccessGate';
import { TabContent } from './TabContent';

const restricted = 'Access Restricted';

function shows(id: string, params?: Record<string, unknown>) {
  const { unmount } = render(<TabContent id={id} params={params} registry={fakeRegistry} />);
  const denied = screen.queryByText(restricted) !== null;
  unmount();
  return denied ? 'restricted' : 'screen';
}

beforeEach(resetShellStores);

describe('TabContent gate', () => {
  const owner = ['BUSINESS_OWNER', {}] as const;
  const superAdmin = ['SUPER_ADMIN', {}] as const;
  const attendantStock = ['SHOP_ATTENDANT', { view_inventory: true }] as const;
  const textGrant = ['SHOP_ATTENDANT', { view_inventory: 'true', create_sales: 1 }] as const;
  const managerAll = [
    'BRANCH_MANAGER',
    {
      create_sales: true,
      view_sales_history: true,
      view_customers: true,
      view_inventory: true,
      view_debtors: true,
      view_reports: true,
    },
  ] as const;
  const debtorsOnly = ['FINANCE_ADMIN', { view_debtors: true }] as const;

  it.each([
    // role, grants, page, expected
    [...owner, 'staff_permissions', 'screen'],
    [...owner, 'fashion_orders', 'screen'],
    [...owner, 'fashion_analytics', 'screen'],
    [...owner, 'branch_detail:b1', 'screen'],
    [...superAdmin, 'audit_logs', 'screen'],
    [...superAdmin, 'fashion_measurements', 'screen'],
    [...attendantStock, 'inventory_main', 'screen'],
    [...attendantStock, 'category_management', 'screen'],
    [...attendantStock, 'barcode_management', 'screen'],
    [...attendantStock, 'fashion_inventory', 'screen'],
    [...attendantStock, 'item_detail:i1', 'screen'],
    [...attendantStock, 'expiry_management', 'restricted'],
    [...attendantStock, 'pos', 'restricted'],
    [...attendantStock, 'dashboard', 'screen'],
    [...attendantStock, 'settings', 'screen'],
    [...attendantStock, 'wallet', 'screen'],
    [...textGrant, 'inventory_main', 'restricted'],
    [...textGrant, 'pos', 'restricted'],
    [...managerAll, 'branches', 'restricted'],
    [...managerAll, 'branch_detail:b1', 'restricted'],
    [...managerAll, 'staff_management', 'restricted'],
    [...managerAll, 'staff_permissions', 'restricted'],
    [...managerAll, 'audit_logs', 'restricted'],
    [...managerAll, 'sale_detail:s1', 'screen'],
    [...managerAll, 'customer_detail:c1', 'screen'],
    [...debtorsOnly, 'debtors', 'screen'],
    [...debtorsOnly, 'creditors', 'screen'],
    [...debtorsOnly, 'sale_detail:s1', 'restricted'],
    [...debtorsOnly, 'customer_detail:c1', 'restricted'],
    [...attendantStock, 'creditors', 'restricted'],
    [...attendantStock, 'fashion_pos', 'restricted'],
    [...attendantStock, 'fashion_designs', 'restricted'],
  ])('%s with %j opening %s sees the %s', (role, grants, page, expected) => {
    signIn(role, grants);
    expect(shows(page)).toBe(expected);
  });

  it('refuses every keyed page when nobody is signed in', () => {
    expect(shows('pos')).toBe('restricted');
    expect(shows('branches')).toBe('restricted');
    expect(shows('dashboard')).toBe('screen');
  });

  it('shows the work-in-progress note, ungated, for a page without a screen', () => {
    signIn('SHOP_ATTENDANT');
    render(<TabContent id="billing" registry={fakeRegistry} />);
    expect(screen.getByText('Work in Progress: billing')).toBeInTheDocument();
    expect(screen.queryByText(restricted)).not.toBeInTheDocument();
  });

  it('hands a detail screen the arguments of its tab, or none', () => {
    signIn('BUSINESS_OWNER');
    const { rerender } = render(
      <TabContent
        id="customer_detail:c9"
        params={{ customerId: 'c9', customerName: 'Bola' }}
        registry={fakeRegistry}
      />,
    );
    expect(screen.getByText('customer detail customerId=c9,customerName=Bola')).toBeInTheDocument();
    rerender(<TabContent id="sale_detail:s1" registry={fakeRegistry} />);
    expect(screen.getByText('sale detail')).toBeInTheDocument();
  });

  it('gates an open tab again when another user signs in', () => {
    signIn('BUSINESS_OWNER');
    render(<TabContent id="staff_management" registry={fakeRegistry} />);
    expect(screen.getByText('screen staff_management')).toBeInTheDocument();
    act(() => {
      signIn('SHOP_ATTENDANT', { create_sales: true });
    });
    expect(screen.getByText(restricted)).toBeInTheDocument();
  });
});

describe('AccessRestricted', () => {
  it('explains the refusal and where to ask for access', () => {
    signIn('SHOP_ATTENDANT');
    render(<AccessGate permission="view_reports">secret</AccessGate>);
    expect(screen.queryByText('secret')).not.toBeInTheDocument();
    expect(screen.getByRole('heading', { name: restricted })).toBeInTheDocument();
    expect(screen.getByText("You don't have permission to view this page.")).toBeInTheDocument();
    expect(
      screen.getByText(
        'Ask your business owner to grant you this permission from Settings → Staff & Permissions.',
      ),
    ).toBeInTheDocument();
  });
});
