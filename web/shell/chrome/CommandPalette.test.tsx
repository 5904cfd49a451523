import { act, fireEvent, render, screen } from '@testing-library/react';
import userEvent from '@testing-library/user-event';

import { useWorkspaceStore } from '../../core/workspace/workspace-store';
import { resetShellStores, signIn } from '../../test/shell-fixtures';
import { Modal } from '../widgets/Modal';

import { CommandPalette } from './CommandPalette';

function options() {
  return screen.queryAllByRole('option').map((option) => option.textContent);
}

function selectedOption() {
  return screen.getByRole('option', { selected: true }).textContent;
}

beforeEach(() => {
  resetShellStores();
  signIn('BUSINESS_OWNER');
});

describe('CommandPalette', () => {
  it('opens with Ctrl+K or Meta+K, never with Shift, and closes with Escape from anywhere', async () => {
    const user = userEvent.setup();
    render(
      <>
        <button>elsewhere</button>
        <CommandPalette />
      </>,
    );
    expect(screen.queryByRole('dialog')).not.toBeInTheDocument();

    await user.keyboard('{Control>}{Shift>}K{/Shift}{/Control}');
    expect(screen.queryByRole('dialog')).not.toBeInTheDocument();

    const ctrlK = fireEvent.keyDown(window, { key: 'k', ctrlKey: true });
    expect(ctrlK).toBe(false); // default action suppressed
    expect(screen.getByRole('dialog', { name: 'Command palette' })).toBeInTheDocument();
    expect(screen.getByRole('combobox')).toHaveFocus();

    screen.getByRole('button', { name: 'elsewhere', hidden: true }).focus();
    fireEvent.keyDown(document.body, { key: 'Escape' });
    expect(screen.queryByRole('dialog')).not.toBeInTheDocument();

    await user.keyboard('{Meta>}k{/Meta}');
    expect(screen.getByRole('dialog', { name: 'Command palette' })).toBeInTheDocument();
  });

  it('starts every opening with an empty query and the first row selected', async () => {
    const user = userEvent.setup();
    render(<CommandPalette />);
    await user.keyboard('{Control>}k{/Control}');
    await user.type(screen.getByRole('combobox'), 'open');
    await user.keyboard('{ArrowDown}');
    await user.keyboard('{Escape}');

    await user.keyboard('{Control>}k{/Control}');
    expect(screen.getByRole('combobox')).toHaveValue('');
    expect(options()).toHaveLength(9);
    expect(selectedOption()).toBe('Go to Dashboard');
  });

  it('filters by label or group ignoring case', async () => {
    const user = userEvent.setup();
    render(<CommandPalette />);
    await user.keyboard('{Control>}k{/Control}');
    const input = screen.getByRole('combobox');

    await user.type(input, 'actions');
    expect(options()).toEqual(['New SaleCtrl+N', 'Create Invoice', 'Add Customer', 'Add Expense']);

    await user.clear(input);
    await user.type(input, 'INVOICE');
    expect(options()).toEqual(['Open Invoices', 'Create Invoice']);

    await user.clear(input);
    await user.type(input, 'xyz');
    expect(options()).toEqual([]);
    expect(screen.getByText('No results found')).toBeInTheDocument();
    await user.keyboard('{Enter}');
    expect(screen.getByRole('dialog')).toBeInTheDocument();
  });

  it('moves the selection within the rows and runs the selected one with Enter', async () => {
    const user = userEvent.setup();
    render(<CommandPalette />);
    await user.keyboard('{Control>}k{/Control}');
    await user.type(screen.getByRole('combobox'), 'open');
    expect(options()).toEqual(['Open POS', 'Open Invoices', 'Open Inventory', 'Open Reports']);

    await user.keyboard('{ArrowUp}');
    expect(selectedOption()).toBe('Open POS');
    await user.keyboard('{ArrowDown}{ArrowDown}{ArrowDown}{ArrowDown}{ArrowDown}');
    expect(selectedOption()).toBe('Open Reports');
    await user.keyboard('{ArrowUp}{ArrowUp}');
    expect(selectedOption()).toBe('Open Invoices');

    await user.keyboard('{Enter}');
    expect(screen.queryByRole('dialog')).not.toBeInTheDocument();
    expect(useWorkspaceStore.getState().activeTabId).toBe('invoices');
  });

  it('runs a row on click, selects on hover and closes on the backdrop', async () => {
    const user = userEvent.setup();
    const { container } = render(<CommandPalette />);
    await user.keyboard('{Control>}k{/Control}');
    await user.hover(screen.getByRole('option', { name: /Add Expense/ }));
    expect(selectedOption()).toBe('Add Expense');
    await user.click(screen.getByRole('option', { name: /Add Expense/ }));
    expect(useWorkspaceStore.getState().activeTabId).toBe('expenses');

    await user.keyboard('{Control>}k{/Control}');
    await user.click(container.querySelector('.cmd-overlay')!);
    expect(screen.queryByRole('dialog')).not.toBeInTheDocument();
  });

  it('opens over an open dialog', async () => {
    const user = userEvent.setup();
    render(
      <>
        <Modal open title="Edit item">
          <input aria-label="Name" />
        </Modal>
        <CommandPalette />
      </>,
    );
    await user.click(screen.getByLabelText('Name'));
    await user.keyboard('{Control>}k{/Control}');
    expect(screen.getByRole('dialog', { name: 'Command palette' })).toBeInTheDocument();
    expect(screen.getByRole('dialog', { name: 'Edit item' })).toBeInTheDocument();
  });

  it('offers every entry also to a user who may not open their pages', async () => {
    signIn('SHOP_ATTENDANT', { create_sales: true });
    render(<CommandPalette />);
    act(() => useWorkspaceStore.getState().openCommandPalette());
    expect(options()).toHaveLength(9);
    await userEvent.click(screen.getByRole('option', { name: 'Open Reports' }));
    expect(useWorkspaceStore.getState().activeTabId).toBe('reports');
  });
});
