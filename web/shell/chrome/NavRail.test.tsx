import { act, render, screen, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';

import { useAuthStore } from '../../core/auth/auth-store';
import { useWorkspaceStore } from '../../core/workspace/workspace-store';
import { resetShellStores, signIn } from '../../test/shell-fixtures';

import { NavRail } from './NavRail';

function rail() {
  return screen.getByRole('navigation', { name: 'Main navigation' });
}

function buttonLabels() {
  return within(rail())
    .getAllByRole('button', { hidden: true })
    .map((button) => button.textContent?.replace('▶', '').trim());
}

beforeEach(resetShellStores);

describe('NavRail', () => {
  it('hides what a staff member may not open and drops a group left empty', () => {
    signIn('SHOP_ATTENDANT', { view_expiry: true, view_suppliers: true });
    render(<NavRail />);
    const labels = buttonLabels();
    expect(labels).toContain('Inventory');
    expect(labels).toEqual(expect.arrayContaining(['Expiry Management', 'Suppliers']));
    for (const hidden of [
      'Stock List',
      'Categories',
      'Barcode Management',
      'Buying Analytics',
      'Sales Analytics',
      'POS',
      'Sales History',
      'Catalog',
      'Customers',
      'Reports',
      'Expenses',
      'Debtors',
      'Creditors',
    ]) {
      expect(labels).not.toContain(hidden);
    }
    // Sales lost all three children; Finance keeps the wallet, which needs no key
    expect(labels).not.toContain('Sales');
    expect(labels).toEqual(
      expect.arrayContaining(['Dashboard', 'Referrals', 'Finance', 'Wallet', 'Settings', 'Logout']),
    );
    for (const section of ['Operations', 'Finance & Analytics', 'System']) {
      expect(within(rail()).getByText(section)).toBeInTheDocument();
    }
    expect(within(rail()).queryByText('Business Management')).not.toBeInTheDocument();
  });

  it('drops the Inventory group for a staff member with none of its keys', () => {
    signIn('SHOP_ATTENDANT', { view_reports: true });
    render(<NavRail />);
    expect(buttonLabels()).not.toContain('Inventory');
    expect(buttonLabels()).toContain('Reports');
  });

  it('gives owners the business management section', async () => {
    signIn('BUSINESS_OWNER');
    render(<NavRail />);
    expect(within(rail()).getByText('Business Management')).toBeInTheDocument();
    await userEvent.click(screen.getByRole('button', { name: 'Audit Logs' }));
    expect(useWorkspaceStore.getState().activeTabId).toBe('audit_logs');
  });

  it('marks a closed group whose child is active, then the child once the group opens', async () => {
    const user = userEvent.setup();
    signIn('BUSINESS_OWNER');
    render(<NavRail />);
    const inventory = screen.getByRole('button', { name: /Inventory/ });
    expect(inventory).toHaveAttribute('aria-expanded', 'false');

    act(() => useWorkspaceStore.getState().openTab('category_management'));
    expect(inventory).toHaveClass('active');

    await user.click(inventory);
    expect(inventory).toHaveAttribute('aria-expanded', 'true');
    expect(inventory).not.toHaveClass('active');
    expect(screen.getByRole('button', { name: 'Categories' })).toHaveClass('active');
    expect(useWorkspaceStore.getState().activeTabId).toBe('category_management');
  });

  it('opens a page from an item and from a group child', async () => {
    const user = userEvent.setup();
    signIn('BUSINESS_OWNER');
    render(<NavRail />);
    await user.click(screen.getByRole('button', { name: 'Customers' }));
    expect(useWorkspaceStore.getState().activeTabId).toBe('customers');
    // Sales starts open
    await user.click(screen.getByRole('button', { name: 'Sales History' }));
    expect(useWorkspaceStore.getState().activeTabId).toBe('sales_history');
  });

  it('shows the fashion menu to a fashion business', async () => {
    signIn('BUSINESS_OWNER', {}, { onboardingBusinessType: 'FASHION' } as never);
    render(<NavRail />);
    const labels = buttonLabels();
    expect(labels).toEqual(
      expect.arrayContaining([
        'Fashion POS',
        'Tailoring & Orders',
        'Inventory & Stock',
        'Fashion Analytics',
      ]),
    );
    expect(labels).not.toContain('POS');
    await userEvent.click(screen.getByRole('button', { name: 'Fashion POS' }));
    expect(useWorkspaceStore.getState().activeTabId).toBe('fashion_pos');
  });

  it('signs out from the Logout row', async () => {
    signIn('BUSINESS_OWNER');
    const logout = vi.fn(async () => {});
    useAuthStore.setState({ logout } as never);
    render(<NavRail />);
    await userEvent.click(screen.getByRole('button', { name: 'Logout' }));
    expect(logout).toHaveBeenCalledTimes(1);
  });
});
