import { act, render, screen, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { useState } from 'react';

import { useWorkspaceStore } from '../../core/workspace/workspace-store';
import { fakeRegistry, resetShellStores, signIn } from '../../test/shell-fixtures';

import { TabWorkspace } from './TabWorkspace';
import type { PageRegistry } from './page-routes';

function Notes() {
  const [text, setText] = useState('');
  return <input aria-label="Note" value={text} onChange={(e) => setText(e.target.value)} />;
}

const registry: PageRegistry = {
  ...fakeRegistry,
  pages: { ...fakeRegistry.pages, pos: () => <Notes /> },
};

const openTab = (...args: Parameters<ReturnType<typeof useWorkspaceStore.getState>['openTab']>) =>
  act(() => useWorkspaceStore.getState().openTab(...args));

function tabLabels() {
  return screen.getAllByRole('tab').map((tab) => tab.textContent);
}

function activeLabel() {
  return screen.getByRole('tab', { selected: true }).textContent;
}

beforeEach(() => {
  resetShellStores();
  signIn('BUSINESS_OWNER');
});

describe('TabWorkspace', () => {
  it('opens a page once however often it is asked for', () => {
    render(<TabWorkspace registry={registry} />);
    openTab('customers');
    openTab('reports');
    openTab('customers', { title: 'Renamed' });
    expect(tabLabels()).toEqual(['Dashboard', 'Customers', 'Reports']);
    expect(activeLabel()).toBe('Customers');
    expect(screen.getByText('screen customers')).toBeVisible();
    expect(screen.getByText('screen reports')).not.toBeVisible();
  });

  it('switches tabs by click and closes with the mark without activating the tab', async () => {
    const user = userEvent.setup();
    render(<TabWorkspace registry={registry} />);
    openTab('pos');
    openTab('customers');
    openTab('reports');

    await user.click(screen.getByRole('tab', { name: 'POS' }));
    expect(activeLabel()).toBe('POS');

    await user.click(screen.getByRole('button', { name: 'Close Customers' }));
    expect(tabLabels()).toEqual(['Dashboard', 'POS', 'Reports']);
    expect(activeLabel()).toBe('POS');

    // closing the active tab shows the tab that is now last in the row
    await user.click(screen.getByRole('button', { name: 'Close POS' }));
    expect(tabLabels()).toEqual(['Dashboard', 'Reports']);
    expect(activeLabel()).toBe('Reports');
  });

  it('never closes the last tab', async () => {
    render(<TabWorkspace registry={registry} />);
    await userEvent.click(screen.getByRole('button', { name: 'Close Dashboard' }));
    expect(tabLabels()).toEqual(['Dashboard']);
    expect(screen.getByText('screen dashboard')).toBeVisible();
  });

  it('keeps a page and what was typed in it while another tab is in front', async () => {
    const user = userEvent.setup();
    render(<TabWorkspace registry={registry} />);
    openTab('pos');
    await user.type(screen.getByLabelText('Note'), 'two cartons');
    await user.click(screen.getByRole('tab', { name: 'Dashboard' }));
    expect(screen.getByLabelText('Note')).not.toBeVisible();
    await user.click(screen.getByRole('tab', { name: 'POS' }));
    expect(screen.getByLabelText('Note')).toHaveValue('two cartons');
  });

  it('works from the keyboard: arrows walk the strip, Enter activates, Delete closes', async () => {
    const user = userEvent.setup();
    render(<TabWorkspace registry={registry} />);
    openTab('customers');
    openTab('reports');
    screen.getByRole('tab', { name: 'Reports' }).focus();

    await user.keyboard('{ArrowLeft}');
    expect(screen.getByRole('tab', { name: 'Customers' })).toHaveFocus();
    await user.keyboard('{Enter}');
    expect(activeLabel()).toBe('Customers');
    await user.keyboard('{Delete}');
    expect(tabLabels()).toEqual(['Dashboard', 'Reports']);
  });

  it('keeps the title given at opening when the detail page itself is refused', () => {
    signIn('SHOP_ATTENDANT', { create_sales: true });
    render(<TabWorkspace registry={registry} />);
    openTab('customer_detail:c7', {
      title: 'Chidi Okeke',
      params: { customerId: 'c7', customerName: 'Chidi Okeke' },
    });
    expect(activeLabel()).toBe('Chidi Okeke');
    const panel = screen.getByRole('tabpanel', { name: 'Chidi Okeke' });
    expect(within(panel).getByText('Access Restricted')).toBeInTheDocument();
  });

  it('opens settings and staff permissions as two screens, each under its own gate', () => {
    signIn('BRANCH_MANAGER');
    render(<TabWorkspace registry={registry} />);
    openTab('staff_permissions');
    openTab('settings');
    // hidden panels have no accessible name, so find them through their tab
    const panelOf = (title: string) => {
      const tab = screen.getByRole('tab', { name: title });
      return document.getElementById(tab.getAttribute('aria-controls')!)!;
    };
    expect(within(panelOf('Settings')).getByText('screen settings')).toBeInTheDocument();
    expect(
      within(panelOf('Staff & Permissions')).getByText('Access Restricted'),
    ).toBeInTheDocument();
  });
});
