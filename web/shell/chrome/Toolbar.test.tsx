import { act, render, screen } from '@testing-library/react';
import userEvent from '@testing-library/user-event';

import { useCollectionStore } from '../../core/offline/collection-store';
import { fullSync } from '../../core/offline/sync-all';
import { useWorkspaceStore } from '../../core/workspace/workspace-store';
import { resetShellStores, signIn } from '../../test/shell-fixtures';

import { QuickActionButton } from './QuickActionButton';
import { Toolbar } from './Toolbar';

vi.mock('../../core/offline/sync-all', () => ({ fullSync: vi.fn(async () => {}) }));

beforeEach(() => {
  resetShellStores();
  useCollectionStore.setState(useCollectionStore.getInitialState(), true);
});

describe('Toolbar', () => {
  it.each([
    [{ ownerName: 'ada obi', businessName: 'Ada Stores', email: 'ada@shop.ng' }, 'AD', 'ada obi'],
    [{ ownerName: '', businessName: 'Ada Stores', email: 'ada@shop.ng' }, 'AD', 'Ada Stores'],
    [{ ownerName: undefined, businessName: undefined, email: 'kemi@shop.ng' }, 'KE', 'User'],
    [{ ownerName: undefined, businessName: undefined, email: '' }, 'U', 'User'],
  ])('shows %j as %s / %s', (fields, initials, name) => {
    signIn('BUSINESS_OWNER', {}, fields as never);
    render(<Toolbar />);
    const profile = screen.getByRole('button', { name: new RegExp(name) });
    expect(profile).toHaveTextContent(initials);
  });

  it('opens pages, the palette and the notification panel', async () => {
    const user = userEvent.setup();
    signIn('BUSINESS_OWNER');
    render(<Toolbar />);
    await user.click(screen.getByRole('button', { name: '+ Customer' }));
    expect(useWorkspaceStore.getState().activeTabId).toBe('customers');
    await user.click(screen.getByRole('button', { name: '+ Sale' }));
    expect(useWorkspaceStore.getState().activeTabId).toBe('pos');
    await user.click(screen.getByRole('button', { name: /ada@shop.ng/ }));
    expect(useWorkspaceStore.getState().activeTabId).toBe('settings');

    await user.click(screen.getByRole('textbox', { name: 'Search Everything' }));
    expect(useWorkspaceStore.getState().showCommandPalette).toBe(true);
    await user.click(screen.getByRole('button', { name: 'Notifications' }));
    expect(useWorkspaceStore.getState().showNotifications).toBe(true);
  });

  it('starts a sync and spins while one runs', async () => {
    signIn('BUSINESS_OWNER');
    render(<Toolbar />);
    const button = screen.getByRole('button', { name: 'Sync Data' });
    expect(button).not.toHaveClass('syncing');
    await userEvent.click(button);
    expect(fullSync).toHaveBeenCalledTimes(1);
    act(() => useCollectionStore.setState({ isSyncing: true }));
    expect(button).toHaveClass('syncing');
  });
});

describe('QuickActionButton', () => {
  it('opens its menu, opens the chosen page and closes', async () => {
    const user = userEvent.setup();
    signIn('BUSINESS_OWNER');
    render(<QuickActionButton />);
    const fab = screen.getByRole('button', { name: 'Quick actions' });
    await user.click(fab);
    expect(fab).toHaveClass('open');
    expect(
      screen
        .getAllByRole('button')
        .map((b) => b.textContent)
        .slice(1),
    ).toEqual(['Add Expense', 'Add Item', 'New Customer', 'New Invoice', 'New Sale']);
    await user.click(screen.getByRole('button', { name: 'New Invoice' }));
    expect(useWorkspaceStore.getState().activeTabId).toBe('invoices');
    expect(screen.queryByRole('button', { name: 'New Sale' })).not.toBeInTheDocument();
    expect(fab).not.toHaveClass('open');
  });

  it('offers every entry to a user who may not open their pages', async () => {
    signIn('SHOP_ATTENDANT', { create_sales: true });
    render(<QuickActionButton />);
    await userEvent.click(screen.getByRole('button', { name: 'Quick actions' }));
    expect(screen.getAllByRole('button').slice(1)).toHaveLength(5);
    await userEvent.click(screen.getByRole('button', { name: 'Add Expense' }));
    expect(useWorkspaceStore.getState().activeTabId).toBe('expenses');
  });
});
