import { render, screen, waitFor, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';

import { useToastStore } from '../../core/toast/toast-store';
import { buildBranch, buildStaffMember } from '../../test/msw/builders';
import { branchesHandlers } from '../../test/msw/handlers/branches';
import { failWith } from '../../test/msw/handlers/errors';
import { staffHandlers } from '../../test/msw/handlers/staff';
import { recordRequests, server, startMockService } from '../../test/msw/server';

import { StaffManagementPage } from './StaffManagementPage';

startMockService();
const log = recordRequests();

const toasts = () => useToastStore.getState().toasts.map((entry) => entry.message);
beforeEach(() => useToastStore.setState({ toasts: [] }));

const yaba = buildBranch({ _id: 'b1', branchName: 'Yaba' });
const ikeja = buildBranch({ _id: 'b2', branchName: 'Ikeja' });

function serve(staff = [buildStaffMember({ _id: 'u1', name: 'Bola Ade', branchId: 'b1' })]) {
  const users = staffHandlers(staff);
  server.use(...users.handlers, ...branchesHandlers([yaba, ikeja]).handlers);
  return users;
}

async function renderPage() {
  const user = userEvent.setup();
  render(<StaffManagementPage />);
  await screen.findByRole('table');
  return user;
}

const row = (name: string) => screen.getByRole('row', { name: new RegExp(name) });
const sent = async (method: string, path: string) =>
  (await log.all()).filter((request) => request.method === method && request.path === path);

describe('StaffManagementPage', () => {
  it('lists the staff without the owner, with their branch, role and access', async () => {
    serve([
      buildStaffMember({ _id: 'owner', name: 'Ada Owner', role: 'BUSINESS_OWNER' }),
      buildStaffMember({ _id: 'admin', name: 'Sam Super', role: 'SUPER_ADMIN' }),
      buildStaffMember({ name: 'No Status', status: undefined, branchId: { _id: 'b2' } }),
      buildStaffMember({ name: 'Off Duty', status: 'disabled', branchId: '' }),
      buildStaffMember({ name: 'Far Away', role: 'FINANCE_ADMIN', branchId: 'b9', phone: '' }),
    ]);
    await renderPage();

    expect(screen.queryByText('Ada Owner')).not.toBeInTheDocument();
    expect(screen.queryByText('Sam Super')).not.toBeInTheDocument();
    const cells = (name: string) =>
      within(row(name))
        .getAllByRole('cell')
        .slice(2, 6)
        .map((cell) => cell.textContent);
    await waitFor(() => expect(cells('No Status')[2]).toBe('Ikeja'));
    expect(cells('No Status')).toEqual(['08030000001', 'Shop Attendant', 'Ikeja', 'active']);
    expect(cells('Off Duty')).toEqual([
      '08030000001',
      'Shop Attendant',
      'All Branches',
      'disabled',
    ]);
    expect(cells('Far Away')).toEqual(['—', 'FINANCE ADMIN', '—', 'active']);
    expect(within(row('No Status')).getByText('active')).toHaveClass('badge-success');
    expect(within(row('Off Duty')).getByText('disabled')).toHaveClass('badge-warning');
    expect(within(row('No Status')).getByRole('button', { name: 'Disable' })).toBeVisible();
    expect(within(row('Off Duty')).getByRole('button', { name: 'Enable' })).toBeVisible();
  });

  it('adds a member with a blank password as empty text and all branches as an empty branch', async () => {
    const users = serve([]);
    const user = userEvent.setup();
    render(<StaffManagementPage />);
    await screen.findByText('No staff members yet. Add one!');
    await user.click(screen.getByRole('button', { name: '+ Add Staff' }));
    const dialog = screen.getByRole('dialog', { name: 'Add New Staff Member' });
    expect(within(dialog).getByRole('combobox', { name: 'Role' })).toHaveValue('SHOP_ATTENDANT');
    expect(
      within(within(dialog).getByRole('combobox', { name: 'Branch' }))
        .getAllByRole('option')
        .map((option) => option.textContent),
    ).toEqual(['All Branches', 'Yaba', 'Ikeja']);
    await user.type(within(dialog).getByPlaceholderText('Full Name'), 'Chi Obi');
    await user.type(within(dialog).getByPlaceholderText('Email'), 'chi@shop.ng');
    await user.type(within(dialog).getByPlaceholderText('Phone'), '0803');
    await user.selectOptions(
      within(dialog).getByRole('combobox', { name: 'Role' }),
      'Branch Manager',
    );
    await user.click(within(dialog).getByRole('button', { name: 'Save Staff Member' }));

    await screen.findByRole('row', { name: /Chi Obi/ });
    expect((await sent('POST', '/users')).map((request) => request.body)).toEqual([
      {
        name: 'Chi Obi',
        email: 'chi@shop.ng',
        phone: '0803',
        password: '',
        role: 'BRANCH_MANAGER',
        branchId: '',
      },
    ]);
    expect(users.records).toHaveLength(1);
    expect(toasts()).toContain('Staff member added.');
    expect(screen.queryByRole('dialog')).not.toBeInTheDocument();
  });

  it('keeps a role that is not offered and a branch that was not loaded unless others are picked', async () => {
    serve([
      buildStaffMember({
        _id: 'u7',
        name: 'Fola',
        email: 'fola@shop.ng',
        role: 'FINANCE_ADMIN',
        branchId: { _id: 'b9', branchName: 'Closed' },
      }),
    ]);
    const user = await renderPage();
    await user.click(within(row('Fola')).getByRole('button', { name: 'Edit' }));
    const dialog = screen.getByRole('dialog', { name: 'Edit Staff Member' });
    const role = within(dialog).getByRole('combobox', { name: 'Role' }) as HTMLSelectElement;
    expect(role.selectedOptions[0]?.textContent).toBe('');
    expect(within(dialog).getByPlaceholderText('Email')).toHaveAttribute('readonly');
    expect(within(dialog).queryByPlaceholderText(/Password/)).not.toBeInTheDocument();
    await user.clear(within(dialog).getByPlaceholderText('Full Name'));
    await user.type(within(dialog).getByPlaceholderText('Full Name'), 'Fola A.');
    await user.click(within(dialog).getByRole('button', { name: 'Save Staff Member' }));

    await waitFor(async () => expect(await sent('PATCH', '/users/u7')).toHaveLength(1));
    expect((await sent('PATCH', '/users/u7'))[0]?.body).toEqual({
      name: 'Fola A.',
      email: 'fola@shop.ng',
      phone: '08030000001',
      role: 'FINANCE_ADMIN',
      branchId: 'b9',
    });
    expect(toasts()).toContain('Staff member updated.');
  });

  it('keeps the dialog and its input when the service refuses a member', async () => {
    serve([]);
    server.use(failWith('post', '/users', 409, { message: 'An account with this e-mail exists.' }));
    const user = userEvent.setup();
    render(<StaffManagementPage />);
    await user.click(await screen.findByRole('button', { name: '+ Add Staff' }));
    const dialog = screen.getByRole('dialog', { name: 'Add New Staff Member' });
    await user.type(within(dialog).getByPlaceholderText('Full Name'), 'Chi Obi');
    await user.type(within(dialog).getByPlaceholderText('Email'), 'chi@shop.ng');
    await user.type(within(dialog).getByPlaceholderText('Phone'), '0803');
    await user.click(within(dialog).getByRole('button', { name: 'Save Staff Member' }));

    await waitFor(() => expect(toasts()).toContain('An account with this e-mail exists.'));
    expect(within(dialog).getByPlaceholderText('Full Name')).toHaveValue('Chi Obi');
    expect(within(dialog).getByRole('button', { name: 'Save Staff Member' })).toBeEnabled();
  });

  describe('resetting a password', () => {
    const openReset = async (user: ReturnType<typeof userEvent.setup>) => {
      await user.click(within(row('Bola Ade')).getByRole('button', { name: 'Reset Password' }));
      return screen.getByRole('dialog', { name: 'Reset Password — Bola Ade' });
    };

    it('sends the typed password without the blanks around it, and nothing for blanks alone', async () => {
      const users = serve();
      const user = await renderPage();
      let dialog = await openReset(user);
      const field = () => within(dialog).getByLabelText('New password');
      await user.type(field(), '   ');
      await user.click(within(dialog).getByRole('button', { name: 'Reset Password' }));
      expect(await sent('PATCH', '/users/u1/reset-password')).toEqual([]);
      expect(dialog).toBeInTheDocument();

      await user.type(field(), ' New#Pass1 ');
      await user.click(within(dialog).getByRole('button', { name: 'Reset Password' }));
      await waitFor(() => expect(toasts()).toContain('Password reset for Bola Ade.'));
      expect(users.passwords.get('u1')).toBe('New#Pass1');
      expect(screen.queryByRole('dialog')).not.toBeInTheDocument();

      // The next opening starts empty, and the password was kept nowhere on the device.
      dialog = await openReset(user);
      expect(field()).toHaveValue('');
      expect(JSON.stringify({ ...localStorage })).not.toContain('New#Pass1');
    });

    it('forgets a typed password when the dialog is cancelled', async () => {
      serve();
      const user = await renderPage();
      let dialog = await openReset(user);
      await user.type(within(dialog).getByLabelText('New password'), 'Half-typed');
      await user.click(within(dialog).getByRole('button', { name: 'Cancel' }));
      dialog = await openReset(user);
      expect(within(dialog).getByLabelText('New password')).toHaveValue('');
    });

    it('stays open with the input when the service refuses it', async () => {
      serve();
      server.use(
        failWith('patch', '/users/:id/reset-password', 400, { message: 'Password too short' }),
      );
      const user = await renderPage();
      const dialog = await openReset(user);
      await user.type(within(dialog).getByLabelText('New password'), 'short');
      await user.click(within(dialog).getByRole('button', { name: 'Reset Password' }));
      await waitFor(() => expect(toasts()).toContain('Password too short'));
      expect(within(dialog).getByLabelText('New password')).toHaveValue('short');
    });
  });

  it('disables and enables access with the member’s name, reloading the list', async () => {
    const users = serve();
    const user = await renderPage();
    await user.click(within(row('Bola Ade')).getByRole('button', { name: 'Disable' }));
    await waitFor(() => expect(toasts()).toContain("Bola Ade's access disabled."));
    expect(users.records[0]?.status).toBe('disabled');
    await user.click(await within(row('Bola Ade')).findByRole('button', { name: 'Enable' }));
    await waitFor(() => expect(toasts()).toContain("Bola Ade's access enabled."));
    await within(row('Bola Ade')).findByRole('button', { name: 'Disable' });

    server.use(failWith('patch', '/users/:id/disable', 403, {}));
    await user.click(within(row('Bola Ade')).getByRole('button', { name: 'Disable' }));
    await waitFor(() => expect(toasts()).toContain('Failed to update staff access.'));
  });

  it('removes a member after confirmation, and keeps the confirmation open when that fails', async () => {
    const users = serve([
      buildStaffMember({ _id: 'u1', name: 'Bola Ade' }),
      buildStaffMember({ _id: 'u2', name: 'Chi Obi' }),
    ]);
    server.use(failWith('delete', '/users/u2', 409, { message: 'Still has open sales.' }));
    const user = await renderPage();

    await user.click(within(row('Bola Ade')).getByRole('button', { name: 'Delete' }));
    const confirm = screen.getByRole('dialog', { name: 'Delete staff member' });
    expect(confirm).toHaveTextContent('Remove "Bola Ade" from your team? This cannot be undone.');
    await user.click(within(confirm).getByRole('button', { name: 'Delete' }));
    await waitFor(() => expect(screen.queryByText('Bola Ade')).not.toBeInTheDocument());
    expect(toasts()).toContain('Staff member removed.');
    expect(users.records.map((member) => member._id)).toEqual(['u2']);

    await user.click(within(row('Chi Obi')).getByRole('button', { name: 'Delete' }));
    await user.click(within(screen.getByRole('dialog')).getByRole('button', { name: 'Delete' }));
    await waitFor(() => expect(toasts()).toContain('Still has open sales.'));
    expect(screen.getByRole('dialog', { name: 'Delete staff member' })).toBeInTheDocument();
  });

  it('shows every branch as "—" and offers only all branches when the branches fail to load', async () => {
    server.use(
      ...staffHandlers([buildStaffMember({ name: 'Bola Ade', branchId: 'b1' })]).handlers,
      failWith('get', '/branches', 500),
    );
    const user = await renderPage();
    expect(within(row('Bola Ade')).getAllByRole('cell')[4]).toHaveTextContent('—');
    await user.click(screen.getByRole('button', { name: '+ Add Staff' }));
    const branch = screen.getByRole('combobox', { name: 'Branch' });
    expect(
      within(branch)
        .getAllByRole('option')
        .map((o) => o.textContent),
    ).toEqual(['All Branches']);
  });

  it('says so when the staff cannot be loaded', async () => {
    server.use(failWith('get', '/users', 500), ...branchesHandlers([yaba]).handlers);
    const error = vi.spyOn(console, 'error').mockImplementation(() => {});
    render(<StaffManagementPage />);
    await waitFor(() => expect(toasts()).toContain('Failed to load staff.'));
    expect(screen.getByText('No staff members yet. Add one!')).toBeInTheDocument();
    expect(error).toHaveBeenCalled();
    error.mockRestore();
  });
});
