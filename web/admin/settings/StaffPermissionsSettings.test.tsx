import { act, render, screen, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';

import type { User } from '../../core/records/user';
import { useToastStore } from '../../core/toast/toast-store';
import { deferred, errorAnswer } from '../../test/answers';
import { StaffApi } from '../api/staff-api';

import { StaffPermissionsSettings } from './StaffPermissionsSettings';

vi.mock('../api/staff-api', () => ({
  StaffApi: { getStaff: vi.fn(), getStaffPermissions: vi.fn(), updateStaffPermissions: vi.fn() },
}));
const api = vi.mocked(StaffApi);

const bola: User = {
  _id: 'm1',
  name: 'Bola',
  role: 'SHOP_ATTENDANT',
  customPermissions: { view_reports: true },
};
const chidi: User = {
  _id: 'm2',
  name: 'Chidi',
  role: 'BRANCH_MANAGER',
  customPermissions: { create_sales: true },
};
const owner: User = { _id: 'o1', name: 'Owner', role: 'BUSINESS_OWNER' };
const admin: User = { _id: 'a1', name: 'Admin', role: 'SUPER_ADMIN' };

const toasts = () => useToastStore.getState().toasts.map((entry) => entry.message);
const switchOf = (label: string) => screen.getByRole('switch', { name: label });
const switchedOn = () =>
  screen
    .queryAllByRole('switch')
    .filter((toggle) => toggle.getAttribute('aria-checked') === 'true')
    .map((toggle) => toggle.getAttribute('aria-label'));

async function renderEditor(members: User[] = [owner, bola, admin, chidi]) {
  api.getStaff.mockResolvedValue({ data: members });
  const user = userEvent.setup();
  render(<StaffPermissionsSettings />);
  await screen.findByText('Select a staff member to manage their permissions.');
  return user;
}

const memberButton = (name: string) =>
  within(screen.getByRole('list', { name: 'Staff members' })).getByRole('button', {
    name: new RegExp(`^${name}`),
  });

beforeEach(() => {
  vi.resetAllMocks();
  useToastStore.setState({ toasts: [] });
});

describe('StaffPermissionsSettings', () => {
  it('lists only the members whose grants matter, with their roles written out', async () => {
    await renderEditor();
    const entries = within(screen.getByRole('list', { name: 'Staff members' })).getAllByRole(
      'button',
    );
    expect(entries.map((entry) => entry.textContent)).toEqual([
      'BolaSHOP ATTENDANT',
      'ChidiBRANCH MANAGER',
    ]);
  });

  it('says so when there is nobody to manage', async () => {
    api.getStaff.mockResolvedValue([owner]);
    render(<StaffPermissionsSettings />);
    expect(await screen.findByText('No staff members yet.')).toBeInTheDocument();
  });

  it('saves the whole map, keys outside the catalogue included, as they were held', async () => {
    const held = { view_reports: true, manage_fashion_orders: true, legacy_grant: 'yes' };
    api.getStaffPermissions.mockResolvedValue({ data: { permissions: held } });
    api.updateStaffPermissions.mockResolvedValue({});
    const user = await renderEditor();

    await user.click(memberButton('Bola'));
    await user.click(await screen.findByRole('switch', { name: 'View Inventory' }));
    await user.click(switchOf('View Reports'));
    await user.click(screen.getByRole('button', { name: 'Save Permissions for Bola' }));

    expect(api.updateStaffPermissions).toHaveBeenCalledExactlyOnceWith('m1', {
      view_reports: false,
      manage_fashion_orders: true,
      legacy_grant: 'yes',
      view_inventory: true,
    });
    expect(toasts()).toContain('Permissions updated for Bola.');
    // Keys the catalogue does not list have no switch.
    expect(screen.queryByRole('switch', { name: /fashion|legacy/i })).toBeNull();
  });

  it('keeps the selected member’s map when an earlier member’s answer arrives late', async () => {
    const forBola = deferred<{ permissions: Record<string, boolean> }>();
    const forChidi = deferred<{ permissions: Record<string, boolean> }>();
    api.getStaffPermissions.mockImplementation((id) =>
      id === 'm1' ? forBola.promise : forChidi.promise,
    );
    const user = await renderEditor();

    await user.click(memberButton('Bola'));
    await user.click(memberButton('Chidi'));
    await act(async () => forChidi.resolve({ permissions: { view_expenses: true } }));
    await act(async () => forBola.resolve({ permissions: { process_refund: true } }));

    expect(switchedOn()).toEqual(['View Expenses']);
    expect(screen.getByRole('button', { name: 'Save Permissions for Chidi' })).toBeEnabled();
  });

  it('starts a member without any map with every switch off and saves the one turned on', async () => {
    api.getStaffPermissions.mockResolvedValue({} as never);
    api.updateStaffPermissions.mockResolvedValue({});
    const user = await renderEditor([{ _id: 'm3', name: 'Dayo', role: 'SHOP_ATTENDANT' }]);

    await user.click(memberButton('Dayo'));
    await screen.findByRole('button', { name: 'Save Permissions for Dayo' });
    expect(switchedOn()).toEqual([]);
    await user.click(switchOf('Create Sales (POS)'));
    await user.click(screen.getByRole('button', { name: 'Save Permissions for Dayo' }));

    expect(api.updateStaffPermissions).toHaveBeenCalledWith('m3', { create_sales: true });
  });

  it('falls back to the member’s own grants when their permissions cannot be loaded', async () => {
    api.getStaffPermissions.mockRejectedValue(new Error('Network Error'));
    const user = await renderEditor();
    await user.click(memberButton('Bola'));
    await screen.findByRole('button', { name: 'Save Permissions for Bola' });
    expect(switchedOn()).toEqual(['View Reports']);
  });

  it('keeps the edited map after a refused save and starts from the saved one next time', async () => {
    api.getStaffPermissions.mockRejectedValue(new Error('Network Error'));
    api.updateStaffPermissions
      .mockRejectedValueOnce(errorAnswer(403, 'Only the business owner can manage this.'))
      .mockResolvedValueOnce({});
    const user = await renderEditor();
    await user.click(memberButton('Bola'));
    await user.click(await screen.findByRole('switch', { name: 'View Debtors' }));
    const save = screen.getByRole('button', { name: 'Save Permissions for Bola' });

    await user.click(save);
    expect(toasts()).toContain('Only the business owner can manage this.');
    expect(switchedOn()).toEqual(['View Reports', 'View Debtors']);

    await user.click(save);
    await user.click(memberButton('Chidi'));
    await user.click(memberButton('Bola'));
    await screen.findByRole('button', { name: 'Save Permissions for Bola' });
    expect(switchedOn()).toEqual(['View Reports', 'View Debtors']);
  });
});
