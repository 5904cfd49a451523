import { render, screen, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';

import { fakeRegistry, resetShellStores, signIn } from '../test/shell-fixtures';

import { Workspace } from './Workspace';
import { handlePageCommand } from './chrome/page-commands';

beforeEach(() => {
  resetShellStores();
  signIn('BUSINESS_OWNER', {}, { ownerName: 'Ada Obi' });
});

describe('Workspace', () => {
  it('opens pages from the rail into tabs under the ribbon of the page in front', async () => {
    const user = userEvent.setup();
    render(<Workspace registry={fakeRegistry} />);
    expect(screen.getByRole('button', { name: 'Refresh' })).toBeInTheDocument();

    await user.click(screen.getByRole('button', { name: 'POS' }));
    expect(screen.getByRole('tab', { name: 'POS', selected: true })).toBeInTheDocument();
    expect(screen.getByText('screen pos')).toBeVisible();
    expect(screen.getByRole('button', { name: 'Open Drawer' })).toBeInTheDocument();
  });

  it('closes the notification panel with its backdrop or its close mark, not with Escape', async () => {
    const user = userEvent.setup();
    const { container } = render(<Workspace registry={fakeRegistry} />);
    const bell = screen.getByRole('button', { name: 'Notifications' });

    await user.click(bell);
    const panel = screen.getByRole('dialog', { name: 'Notifications' });
    expect(within(panel).getByText('No notifications')).toBeInTheDocument();
    await user.keyboard('{Escape}');
    expect(panel).toBeInTheDocument();
    await user.click(screen.getByRole('button', { name: 'Close notifications' }));
    expect(screen.queryByRole('dialog')).not.toBeInTheDocument();
    expect(bell).toHaveFocus();

    await user.click(bell);
    await user.click(container.querySelector('.notification-overlay')!);
    expect(screen.queryByRole('dialog')).not.toBeInTheDocument();

    await user.click(bell);
    await user.click(screen.getByRole('button', { name: 'Close notifications' }));
    expect(screen.queryByRole('dialog')).not.toBeInTheDocument();
  });

  it('answers a blocking message for ribbon actions that are not built yet', async () => {
    const alert = vi.spyOn(window, 'alert').mockImplementation(() => {});
    render(<Workspace registry={fakeRegistry} />);
    await userEvent.click(screen.getByRole('button', { name: 'This Week' }));
    expect(alert).toHaveBeenCalledWith('Feature coming soon in the next update!');
  });

  it.each([
    ['clears the cart and says so', true, ['Cart cleared for a new sale.']],
    ['says nothing when the counter cannot clear it now', false, []],
  ])("the counter's New Sale %s", async (_case, carriedOut, messages) => {
    const alert = vi.spyOn(window, 'alert').mockImplementation(() => {});
    const newSale = vi.fn(() => carriedOut);
    const stop = handlePageCommand('newSale', newSale);
    render(<Workspace registry={fakeRegistry} />);
    await userEvent.click(screen.getByRole('button', { name: 'POS' }));
    await userEvent.click(screen.getByRole('button', { name: 'New Sale' }));
    stop();
    expect(newSale).toHaveBeenCalledTimes(1);
    expect(alert.mock.calls.map(([text]) => text)).toEqual(messages);
  });
});
