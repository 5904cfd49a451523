import { render, screen, waitFor, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';

import { useToastStore } from '../../core/toast/toast-store';
import { useWorkspaceStore } from '../../core/workspace/workspace-store';
import { buildBranch } from '../../test/msw/builders';
import { branchesHandlers } from '../../test/msw/handlers/branches';
import { failWith } from '../../test/msw/handlers/errors';
import { recordRequests, server, startMockService } from '../../test/msw/server';

import { BranchesPage } from './BranchesPage';

startMockService();
const log = recordRequests();

const toasts = () => useToastStore.getState().toasts.map((entry) => entry.message);
const initialWorkspace = useWorkspaceStore.getState();
beforeEach(() => {
  useToastStore.setState({ toasts: [] });
  useWorkspaceStore.setState(initialWorkspace, true);
});

const row = (name: string) => screen.getByRole('row', { name: new RegExp(name) });
const sent = async (method: string) =>
  (await log.all()).filter((request) => request.method === method);

async function renderPage(branches = [buildBranch({ _id: 'b1', branchName: 'Yaba' })]) {
  const served = branchesHandlers(branches);
  server.use(...served.handlers);
  const user = userEvent.setup();
  render(<BranchesPage />);
  await waitFor(() => expect(screen.queryByText('Loading…')).not.toBeInTheDocument());
  return { user, records: served.records };
}

describe('BranchesPage', () => {
  it('shows each branch with its status, and "—" for what it lacks', async () => {
    await renderPage([
      buildBranch({ branchName: 'Yaba', status: undefined, phone: '', email: '' }),
      buildBranch({ branchName: 'Ikeja', status: 'suspended' }),
    ]);
    const cells = within(row('Yaba'))
      .getAllByRole('cell')
      .map((cell) => cell.textContent);
    expect(cells.slice(1, 5)).toEqual(['Lagos', '—', '—', 'active']);
    expect(within(row('Yaba')).getByText('active')).toHaveClass('badge-success');
    expect(within(row('Ikeja')).getByText('suspended')).toHaveClass('badge-warning');
  });

  it('says when there are no branches', async () => {
    await renderPage([]);
    expect(screen.getByText('No branches yet. Add one!')).toBeInTheDocument();
  });

  it('reports a failed load on the page and in the console', async () => {
    server.use(failWith('get', '/branches', 500));
    const error = vi.spyOn(console, 'error').mockImplementation(() => {});
    render(<BranchesPage />);
    await waitFor(() => expect(toasts()).toContain('Failed to load branches.'));
    expect(error).toHaveBeenCalled();
    error.mockRestore();
  });

  it('adds a branch with the whole form, empty fields as empty text, once the required ones are filled', async () => {
    const { user } = await renderPage([]);
    await user.click(screen.getByRole('button', { name: '+ Add Branch' }));
    const dialog = screen.getByRole('dialog', { name: 'Add New Branch' });
    await user.type(within(dialog).getByPlaceholderText('Branch Name'), 'Lekki');
    await user.click(within(dialog).getByRole('button', { name: 'Save Branch' }));
    // Location is required: the form's own prompt holds it back.
    expect(await sent('POST')).toEqual([]);

    await user.type(within(dialog).getByPlaceholderText('Location'), 'Lagos');
    await user.click(within(dialog).getByRole('button', { name: 'Save Branch' }));
    await screen.findByRole('row', { name: /Lekki/ });
    expect((await sent('POST')).map((request) => request.body)).toEqual([
      { branchName: 'Lekki', location: 'Lagos', address: '', email: '', phone: '' },
    ]);
    expect(toasts()).toContain('Branch created.');
    expect(screen.queryByRole('dialog')).not.toBeInTheDocument();
  });

  it('edits a branch from its own fields, and keeps the dialog when the service refuses', async () => {
    const { user } = await renderPage([
      buildBranch({ _id: 'b1', branchName: 'Yaba', address: undefined, phone: '0803' }),
    ]);
    server.use(failWith('patch', '/branches/b1', 400, { message: 'location should not be empty' }));
    await user.click(within(row('Yaba')).getByRole('button', { name: 'Edit' }));
    const dialog = screen.getByRole('dialog', { name: 'Edit Branch' });
    expect(within(dialog).getByPlaceholderText('Address')).toHaveValue('');
    await user.type(within(dialog).getByPlaceholderText('Address'), '1 Main St');
    await user.click(within(dialog).getByRole('button', { name: 'Save Branch' }));
    await waitFor(() => expect(toasts()).toContain('location should not be empty'));
    expect(within(dialog).getByPlaceholderText('Address')).toHaveValue('1 Main St');

    server.resetHandlers();
    server.use(...branchesHandlers([buildBranch({ _id: 'b1', branchName: 'Yaba' })]).handlers);
    await user.click(within(dialog).getByRole('button', { name: 'Save Branch' }));
    await waitFor(() => expect(toasts()).toContain('Branch updated.'));
    expect((await sent('PATCH')).at(-1)?.body).toEqual({
      branchName: 'Yaba',
      location: 'Lagos',
      address: '1 Main St',
      email: 'yaba@adastores.ng',
      phone: '0803',
    });
  });

  it('opens a branch’s detail tab from its name or "View Details", once', async () => {
    const { user } = await renderPage([buildBranch({ _id: 'b1', branchName: 'Yaba' })]);
    await user.click(within(row('Yaba')).getByRole('button', { name: 'Yaba' }));
    await user.click(within(row('Yaba')).getByRole('button', { name: 'View Details' }));
    const { openTabs, activeTabId } = useWorkspaceStore.getState();
    expect(openTabs.filter((tab) => tab.id.startsWith('branch_detail:'))).toEqual([
      { id: 'branch_detail:b1', title: 'Yaba', params: { branchId: 'b1', branchName: 'Yaba' } },
    ]);
    expect(activeTabId).toBe('branch_detail:b1');
  });

  it('deletes a branch after confirmation, and keeps the confirmation when the service refuses', async () => {
    const { user, records } = await renderPage([
      buildBranch({ _id: 'b1', branchName: 'Yaba' }),
      buildBranch({ _id: 'b2', branchName: 'Ikeja' }),
    ]);
    await user.click(within(row('Yaba')).getByRole('button', { name: 'Delete' }));
    const confirm = screen.getByRole('dialog', { name: 'Delete branch' });
    expect(confirm).toHaveTextContent('Delete "Yaba"? This cannot be undone.');
    await user.click(within(confirm).getByRole('button', { name: 'Delete' }));
    await waitFor(() => expect(screen.queryByText('Yaba')).not.toBeInTheDocument());
    expect(toasts()).toContain('Branch deleted.');
    expect(records.map((branch) => branch._id)).toEqual(['b2']);

    server.use(failWith('delete', '/branches/b2', 409, {}));
    await user.click(within(row('Ikeja')).getByRole('button', { name: 'Delete' }));
    await user.click(within(screen.getByRole('dialog')).getByRole('button', { name: 'Delete' }));
    await waitFor(() => expect(toasts()).toContain('Failed to delete branch.'));
    expect(screen.getByRole('dialog', { name: 'Delete branch' })).toBeInTheDocument();
  });
});
