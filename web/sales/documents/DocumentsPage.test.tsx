import { render, screen, waitFor, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { http, HttpResponse } from 'msw';

import { useCollectionStore } from '../../core/offline/collection-store';
import { apiUrl, recordRequests, server, startMockService } from '../../test/msw/server';
import { resetShellStores, signIn } from '../../test/shell-fixtures';

import { EstimatesPage } from './EstimatesPage';
import { InvoicesPage } from './InvoicesPage';

startMockService();
const log = recordRequests();

const sent = async () => (await log.all()).map((r) => `${r.method} ${r.path}`);

beforeEach(() => {
  resetShellStores();
  useCollectionStore.setState(useCollectionStore.getInitialState(), true);
  signIn('BUSINESS_OWNER');
  server.use(
    http.post(apiUrl('/:kind'), async ({ request }) =>
      HttpResponse.json({ data: await request.json() }, { status: 201 }),
    ),
    http.delete(apiUrl('/:kind/:id'), () => HttpResponse.json({ message: 'deleted' })),
  );
});

async function createInvoice(user: ReturnType<typeof userEvent.setup>, client: string) {
  await user.click(screen.getByRole('button', { name: '+ Create Invoice' }));
  const dialog = screen.getByRole('dialog', { name: 'Create Invoice' });
  await user.type(within(dialog).getByLabelText('Client Name'), client);
  await user.clear(within(dialog).getByLabelText('Amount (₦)'));
  await user.type(within(dialog).getByLabelText('Amount (₦)'), '45000');
  await user.type(within(dialog).getByLabelText('Date'), '2026-03-02');
  await user.type(within(dialog).getByLabelText('Due Date'), '2026-04-01');
  await user.selectOptions(within(dialog).getByLabelText('Status'), 'Overdue');
  await user.click(within(dialog).getByRole('button', { name: 'Save Invoice' }));
}

describe('the invoices', () => {
  it('keeps a new invoice here, posts it, and empties the form for the next one', async () => {
    const user = userEvent.setup();
    render(<InvoicesPage />);
    expect(screen.getByText('No invoices found. Create one!')).toBeInTheDocument();
    await createInvoice(user, 'Ngozi Eze');

    const row = screen.getByText('Ngozi Eze').closest('tr') as HTMLElement;
    const cells = within(row)
      .getAllByRole('cell')
      .map((cell) => cell.textContent);
    expect(cells[0]).toMatch(/^INV-[0-9a-f-]{36}$/);
    expect(cells.slice(1)).toEqual([
      'Ngozi Eze',
      '₦45,000',
      '2026-03-02',
      '2026-04-01',
      'Overdue',
      'Delete',
    ]);
    await waitFor(async () => expect(await sent()).toEqual(['POST /invoices']));

    await user.click(screen.getByRole('button', { name: '+ Create Invoice' }));
    const dialog = screen.getByRole('dialog', { name: 'Create Invoice' });
    expect(within(dialog).getByLabelText('Client Name')).toHaveValue('');
    expect(within(dialog).getByLabelText('Amount (₦)')).toHaveValue('0');
    expect(within(dialog).getByLabelText('Status')).toHaveValue('Pending');
  });

  it('deletes only the confirmed invoice, by its own id', async () => {
    const user = userEvent.setup();
    render(<InvoicesPage />);
    await createInvoice(user, 'Ngozi Eze');
    await createInvoice(user, 'Tunde Lawal');
    const kept = useCollectionStore.getState().collections.invoices[1]?.id;

    const row = screen.getByText('Ngozi Eze').closest('tr') as HTMLElement;
    const id = within(row).getAllByRole('cell')[0]?.textContent ?? '';
    await user.click(within(row).getByRole('button', { name: 'Delete' }));
    const confirm = screen.getByRole('dialog', { name: 'Delete invoice' });
    expect(confirm).toHaveTextContent(`Delete invoice ${id}? This cannot be undone.`);
    await user.click(within(confirm).getByRole('button', { name: 'Delete' }));

    await waitFor(() => expect(screen.queryByText('Ngozi Eze')).not.toBeInTheDocument());
    expect(useCollectionStore.getState().collections.invoices.map((doc) => doc.id)).toEqual([kept]);
    await waitFor(async () =>
      expect(await sent()).toEqual(['POST /invoices', 'POST /invoices', `DELETE /invoices/${id}`]),
    );
  });

  it('filters by number or client, and keeps a cancelled form for the next opening', async () => {
    const user = userEvent.setup();
    render(<InvoicesPage />);
    await createInvoice(user, 'Ngozi Eze');
    await createInvoice(user, 'Tunde Lawal');
    await user.type(screen.getByRole('searchbox', { name: 'Search invoices' }), 'tunde');
    expect(screen.queryByText('Ngozi Eze')).not.toBeInTheDocument();
    expect(screen.getByText('Tunde Lawal')).toBeInTheDocument();

    await user.click(screen.getByRole('button', { name: '+ Create Invoice' }));
    const dialog = screen.getByRole('dialog', { name: 'Create Invoice' });
    await user.type(within(dialog).getByLabelText('Client Name'), 'Bola');
    // The layer over the page does not close it; only Cancel does.
    await user.click(dialog.parentElement as HTMLElement);
    expect(screen.getByRole('dialog', { name: 'Create Invoice' })).toBeInTheDocument();
    await user.click(within(dialog).getByRole('button', { name: 'Cancel' }));
    expect(screen.queryByRole('dialog')).not.toBeInTheDocument();
    await user.click(screen.getByRole('button', { name: '+ Create Invoice' }));
    expect(screen.getByLabelText('Client Name')).toHaveValue('Bola');
  });

  it('shows the list without creating or deleting to staff who may only view it', () => {
    signIn('SHOP_ATTENDANT', { view_invoices: true });
    useCollectionStore.setState({
      collections: {
        ...useCollectionStore.getState().collections,
        invoices: [
          {
            id: 'INV-7',
            client: 'Ada',
            amount: 100,
            date: '2026-03-02',
            due: '2026-03-09',
            status: 'Paid',
          },
        ],
      },
    });
    render(<InvoicesPage />);
    expect(screen.getByText('INV-7')).toBeInTheDocument();
    expect(screen.queryByRole('button', { name: '+ Create Invoice' })).not.toBeInTheDocument();
    expect(screen.queryByRole('button', { name: 'Delete' })).not.toBeInTheDocument();
  });
});

describe('the estimates', () => {
  it('creates an estimate valid for 30 days unless told otherwise', async () => {
    const user = userEvent.setup();
    render(<EstimatesPage />);
    expect(screen.getByText('No estimates found. Create one!')).toBeInTheDocument();
    await user.click(screen.getByRole('button', { name: '+ New Estimate' }));
    const dialog = screen.getByRole('dialog', { name: 'Create Estimate' });
    expect(within(dialog).getByLabelText('Validity (e.g. 14 days)')).toHaveValue('30 days');
    await user.type(within(dialog).getByLabelText('Client Name'), 'Ada');
    await user.type(within(dialog).getByLabelText('Date'), '2026-03-02');
    await user.click(within(dialog).getByRole('button', { name: 'Save Estimate' }));

    expect(useCollectionStore.getState().collections.estimates).toMatchObject([
      {
        id: expect.stringMatching(/^EST-/),
        client: 'Ada',
        amount: 0,
        validity: '30 days',
        status: 'Pending',
      },
    ]);
    await waitFor(async () => expect(await sent()).toEqual(['POST /estimates']));
  });
});
