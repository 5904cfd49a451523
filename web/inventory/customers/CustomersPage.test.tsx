import { render, screen, waitFor, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';

import { useToastStore } from '../../core/toast/toast-store';
import { useWorkspaceStore } from '../../core/workspace/workspace-store';
import { buildCustomer } from '../../test/msw/builders';
import { customersHandlers } from '../../test/msw/handlers/customers';
import { failWith } from '../../test/msw/handlers/errors';
import { recordRequests, server, startMockService } from '../../test/msw/server';
import { resetShellStores, signIn } from '../../test/shell-fixtures';

import { CustomersPage } from './CustomersPage';

startMockService();
const log = recordRequests();

const toasts = () => useToastStore.getState().toasts.map((entry) => entry.message);
const rowOf = (name: string) => screen.getByRole('cell', { name }).closest('tr') as HTMLElement;

const ngozi = () =>
  buildCustomer({ _id: 'c-ngozi', name: 'Ngozi Eze', phone: '0803', city: 'Yaba', state: '' });
const tunde = () =>
  buildCustomer({
    _id: 'c-tunde',
    name: 'Tunde Lawal',
    phone: '',
    email: 'tunde@example.ng',
    city: '',
    state: '',
    status: 'ARCHIVED',
  });

function renderPage(customers = [ngozi(), tunde()]) {
  const service = customersHandlers(customers);
  server.use(...service.handlers);
  render(<CustomersPage />);
  return { user: userEvent.setup(), records: service.records };
}

const listRequests = async () =>
  (await log.all()).filter((r) => r.method === 'GET' && r.path === '/customers');

beforeEach(() => {
  resetShellStores();
  useToastStore.setState({ toasts: [] });
  signIn('BUSINESS_OWNER');
});

describe('the customer list', () => {
  it('shows each customer with dashes for what is missing and their status', async () => {
    renderPage();
    await screen.findByText('Ngozi Eze');
    expect(
      within(rowOf('Ngozi Eze'))
        .getAllByRole('cell')
        .map((c) => c.textContent),
    ).toEqual(['Ngozi Eze', '0803', '—', 'Yaba', 'Active', 'View DetailsEditArchiveDelete']);
    expect(
      within(rowOf('Tunde Lawal'))
        .getAllByRole('cell')
        .map((c) => c.textContent),
    ).toEqual([
      'Tunde Lawal',
      '—',
      'tunde@example.ng',
      '—',
      'Archived',
      // An archived customer cannot be archived again.
      'View DetailsEditDelete',
    ]);
    expect(screen.getByText('Showing 1–2 of 2 customers')).toBeInTheDocument();
  });

  it('sends the status and search only when set, and goes back to page 1 when they change', async () => {
    const many = Array.from({ length: 25 }, (_, n) => buildCustomer({ name: `Customer ${n + 1}` }));
    const { user } = renderPage(many);
    await screen.findByText('Customer 1');
    const sent = async (count: number) => {
      await waitFor(async () => expect((await listRequests()).length).toBe(count));
      return (await listRequests()).at(-1)?.query;
    };
    expect(await sent(1)).toEqual({ page: '1', limit: '20' });

    await user.click(screen.getByRole('button', { name: 'Next' }));
    expect(await sent(2)).toEqual({ page: '2', limit: '20' });
    await user.selectOptions(screen.getByRole('combobox', { name: 'Status' }), 'INACTIVE');
    expect(await sent(3)).toEqual({ page: '1', limit: '20', status: 'INACTIVE' });
    await user.type(screen.getByRole('searchbox', { name: 'Search customers' }), 'eze');
    expect(await sent(4)).toEqual({ page: '1', limit: '20', status: 'INACTIVE', search: 'eze' });
    await user.selectOptions(screen.getByRole('combobox', { name: 'Status' }), '');
    expect(await sent(5)).toEqual({ page: '1', limit: '20', search: 'eze' });
  });

  it('says so when there are no customers, and when the list cannot be loaded', async () => {
    const logged = vi.spyOn(console, 'error').mockImplementation(() => {});
    const { user } = renderPage([]);
    expect(await screen.findByText('No customers found. Add one!')).toBeInTheDocument();

    server.use(failWith('get', '/customers', 500));
    await user.type(screen.getByRole('searchbox'), 'x');
    await waitFor(() => expect(toasts()).toContain('Failed to load customers.'));
    expect(logged).toHaveBeenCalled();
  });

  it('shows only "View Details" to staff who may not manage customers', async () => {
    signIn('SHOP_ATTENDANT', { view_customers: true });
    renderPage();
    await screen.findByText('Ngozi Eze');
    expect(screen.queryByRole('button', { name: '+ Add Customer' })).not.toBeInTheDocument();
    expect(
      within(rowOf('Ngozi Eze'))
        .getAllByRole('button')
        .map((b) => b.textContent),
    ).toEqual(['View Details']);
  });

  it("opens a customer's detail tab titled with their name", async () => {
    const { user } = renderPage();
    await screen.findByText('Ngozi Eze');
    await user.click(within(rowOf('Ngozi Eze')).getByRole('button', { name: 'View Details' }));
    const { openTabs, activeTabId } = useWorkspaceStore.getState();
    expect(activeTabId).toBe('customer_detail:c-ngozi');
    expect(openTabs.at(-1)).toEqual({
      id: 'customer_detail:c-ngozi',
      title: 'Ngozi Eze',
      params: { customerId: 'c-ngozi', customerName: 'Ngozi Eze' },
    });
  });
});

describe('changing customers', () => {
  it('adds a customer with the seven fields of the form and shows them after the reload', async () => {
    const { user, records } = renderPage([]);
    await screen.findByText('No customers found. Add one!');
    await user.click(screen.getByRole('button', { name: '+ Add Customer' }));
    const dialog = screen.getByRole('dialog', { name: 'Add New Customer' });
    await user.type(within(dialog).getByLabelText('Client Name'), 'Amaka Obi');
    await user.type(within(dialog).getByLabelText('City'), 'Ikeja');
    await user.click(within(dialog).getByRole('button', { name: 'Save Customer' }));

    expect(await screen.findByText('Amaka Obi')).toBeInTheDocument();
    expect(screen.queryByRole('dialog')).not.toBeInTheDocument();
    expect(toasts()).toContain('Customer added.');
    const posted = (await log.all()).find((r) => r.method === 'POST');
    expect(posted?.body).toEqual({
      name: 'Amaka Obi',
      phone: '',
      email: '',
      address: '',
      city: 'Ikeja',
      state: '',
      notes: '',
    });
    expect(records).toHaveLength(1);
  });

  it('edits a customer from their own fields, never sending the status', async () => {
    const { user } = renderPage();
    await screen.findByText('Ngozi Eze');
    await user.click(within(rowOf('Ngozi Eze')).getByRole('button', { name: 'Edit' }));
    const dialog = screen.getByRole('dialog', { name: 'Edit Customer' });
    expect(within(dialog).getByLabelText('Phone Number')).toHaveValue('0803');
    await user.clear(within(dialog).getByLabelText('Phone Number'));
    await user.type(within(dialog).getByLabelText('Phone Number'), '0813');
    await user.click(within(dialog).getByRole('button', { name: 'Save Customer' }));

    await waitFor(() => expect(toasts()).toContain('Customer updated.'));
    const patched = (await log.all()).find((r) => r.method === 'PATCH');
    expect(patched).toMatchObject({ path: '/customers/c-ngozi' });
    expect(patched?.body).toEqual({
      name: 'Ngozi Eze',
      phone: '0813',
      email: '',
      address: '',
      city: 'Yaba',
      state: '',
      notes: '',
    });
  });

  it('keeps the dialog open with what was typed when the save is refused', async () => {
    const { user } = renderPage([]);
    server.use(failWith('post', '/customers', 409, { message: 'Phone already used.' }));
    await screen.findByText('No customers found. Add one!');
    await user.click(screen.getByRole('button', { name: '+ Add Customer' }));
    await user.type(screen.getByLabelText('Client Name'), 'Amaka Obi');
    await user.click(screen.getByRole('button', { name: 'Save Customer' }));

    await waitFor(() => expect(toasts()).toContain('Phone already used.'));
    expect(screen.getByLabelText('Client Name')).toHaveValue('Amaka Obi');
    expect(screen.getByRole('button', { name: 'Save Customer' })).toBeEnabled();
  });

  it('archives a customer without asking', async () => {
    const { user } = renderPage();
    await screen.findByText('Ngozi Eze');
    await user.click(within(rowOf('Ngozi Eze')).getByRole('button', { name: 'Archive' }));
    await waitFor(() => expect(toasts()).toContain('Customer archived.'));
    expect(screen.queryByRole('dialog')).not.toBeInTheDocument();
    await waitFor(() => expect(within(rowOf('Ngozi Eze')).getByText('Archived')).toBeVisible());
  });

  it.each([
    [
      'a customer with sales history (409)',
      409,
      { message: 'Conflict' },
      'This customer has sales history and cannot be deleted — archive them instead.',
    ],
    ['another refusal with its message', 403, { message: 'Not allowed.' }, 'Not allowed.'],
    ['another refusal without a message', 500, undefined, 'Failed to delete customer.'],
  ])('keeps the confirmation open when deleting %s fails', async (_case, status, body, text) => {
    const { user } = renderPage();
    server.use(failWith('delete', '/customers/:id', status, body));
    await screen.findByText('Ngozi Eze');
    await user.click(within(rowOf('Ngozi Eze')).getByRole('button', { name: 'Delete' }));
    const dialog = screen.getByRole('dialog', { name: 'Delete customer' });
    expect(dialog).toHaveTextContent(
      'Delete "Ngozi Eze"? Customers with sales history cannot be deleted — archive them instead.',
    );
    await user.click(within(dialog).getByRole('button', { name: 'Delete' }));

    await waitFor(() => expect(toasts()).toContain(text));
    expect(screen.getByRole('dialog', { name: 'Delete customer' })).toBeInTheDocument();
    expect(toasts()).not.toContain('Customer deleted.');
  });

  it('deletes a customer after the confirmation', async () => {
    const { user } = renderPage();
    await screen.findByText('Ngozi Eze');
    await user.click(within(rowOf('Ngozi Eze')).getByRole('button', { name: 'Delete' }));
    await user.click(
      within(screen.getByRole('dialog', { name: 'Delete customer' })).getByRole('button', {
        name: 'Delete',
      }),
    );
    await waitFor(() => expect(screen.queryByText('Ngozi Eze')).not.toBeInTheDocument());
    expect(toasts()).toContain('Customer deleted.');
    expect(screen.queryByRole('dialog')).not.toBeInTheDocument();
  });
});
