import { act, render, screen, waitFor, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { http, HttpResponse } from 'msw';

import type { Debt } from '../../core/records/debt';
import { useToastStore } from '../../core/toast/toast-store';
import { buildDebt, buildListResponse, buildSupplier } from '../../test/msw/builders';
import { failWith } from '../../test/msw/handlers/errors';
import { suppliersHandlers } from '../../test/msw/handlers/suppliers';
import { apiUrl, recordRequests, server, startMockService } from '../../test/msw/server';
import { resetShellStores, signIn } from '../../test/shell-fixtures';

import { SuppliersPage } from './SuppliersPage';
import type { Supplier } from './supplier';

startMockService();
const log = recordRequests();

const toasts = () => useToastStore.getState().toasts.map((entry) => entry.message);
const rowOf = (name: string) => screen.getByRole('cell', { name }).closest('tr') as HTMLElement;

const ade = () =>
  buildSupplier({ _id: 's-ade', name: 'Ade', category: '', contactPerson: '', phone: '' });
const ikeja = () =>
  buildSupplier({ _id: 's-ikeja', name: 'Ikeja Beverage Depot', email: 'kemi@ikeja.ng' });

const payable = (partyName: string, remainingAmount: number) =>
  buildDebt({ type: 'PAYABLE', partyName, remainingAmount });

/** The payables search as the service runs it: every party name that contains the text. */
function servePayables(debts: Debt[]) {
  server.use(
    http.get(apiUrl('/debts'), ({ request }) => {
      const search = new URL(request.url).searchParams.get('search')?.toLowerCase() ?? '';
      const found = debts.filter((d) => d.partyName.toLowerCase().includes(search));
      return HttpResponse.json(buildListResponse(found, { limit: 100 }));
    }),
  );
}

function renderPage(suppliers: Supplier[] = [ade(), ikeja()], listAs?: 'array') {
  const service = suppliersHandlers(suppliers, { listAs });
  server.use(...service.handlers);
  render(<SuppliersPage />);
  return { user: userEvent.setup(), records: service.records };
}

beforeEach(() => {
  resetShellStores();
  useToastStore.setState({ toasts: [] });
  signIn('BUSINESS_OWNER');
});

describe('the supplier list', () => {
  it('shows each supplier with dashes for what is missing', async () => {
    renderPage();
    await screen.findByText('Ade');
    expect(
      within(rowOf('Ade'))
        .getAllByRole('cell')
        .map((c) => c.textContent),
    ).toEqual(['Ade', '—', '—', '9 Oba Akran Ave, Ikeja', '—', 'Check balance', 'EditDelete']);
    const ikejaCells = within(rowOf('Ikeja Beverage Depot')).getAllByRole('cell');
    expect(ikejaCells[2]).toHaveTextContent('08052218870 · kemi@ikeja.ng');
    expect(within(ikejaCells[4] as HTMLElement).getByText('Beverages')).toHaveClass('badge-info');
  });

  it.each([
    ['a bare array', 'array' as const],
    ['a single page', undefined],
  ])('shows no pager for %s', async (_case, listAs) => {
    renderPage([ade(), ikeja()], listAs);
    await screen.findByText('Ade');
    expect(screen.getByText('Ikeja Beverage Depot')).toBeInTheDocument();
    expect(screen.queryByRole('navigation', { name: 'Pagination' })).not.toBeInTheDocument();
  });

  it('pages through a longer list and starts again at page 1 with a new page size', async () => {
    const many = Array.from({ length: 45 }, (_, n) =>
      buildSupplier({ name: `Supplier ${String(n + 1).padStart(2, '0')}` }),
    );
    const { user } = renderPage(many);
    await screen.findByText('Supplier 01');
    const pager = screen.getByRole('navigation', { name: 'Pagination' });
    expect(pager).toHaveTextContent('Page 1 of 3');
    expect(within(pager).getByRole('button', { name: 'Prev' })).toBeDisabled();

    await user.click(within(pager).getByRole('button', { name: 'Next' }));
    expect(await screen.findByText('Supplier 21')).toBeInTheDocument();
    await user.selectOptions(screen.getByRole('combobox', { name: 'Rows per page' }), '50');
    expect(await screen.findByText('Supplier 45')).toBeInTheDocument();
    // Everything fits on one page now, so the pager is gone.
    expect(screen.queryByRole('navigation', { name: 'Pagination' })).not.toBeInTheDocument();
    const queries = (await log.all())
      .filter((r) => r.method === 'GET' && r.path === '/suppliers')
      .map((r) => r.query);
    expect(queries).toEqual([
      { page: '1', limit: '20' },
      { page: '2', limit: '20' },
      { page: '1', limit: '50' },
    ]);
  });

  it('says so when there are no suppliers, and when they cannot be loaded', async () => {
    const logged = vi.spyOn(console, 'error').mockImplementation(() => {});
    const { user } = renderPage([]);
    expect(await screen.findByText('No suppliers found. Add one!')).toBeInTheDocument();
    server.use(failWith('get', '/suppliers', 503));
    await user.type(screen.getByRole('searchbox', { name: 'Search suppliers' }), 'ade');
    await waitFor(() => expect(toasts()).toContain('Failed to load suppliers.'));
    expect(logged).toHaveBeenCalled();
  });

  it('shows staff who may only view suppliers no changes, but lets them check balances', async () => {
    signIn('BRANCH_MANAGER', { view_suppliers: true });
    renderPage();
    await screen.findByText('Ade');
    expect(screen.queryByRole('button', { name: '+ Add Supplier' })).not.toBeInTheDocument();
    expect(screen.queryByRole('button', { name: 'Edit' })).not.toBeInTheDocument();
    expect(screen.getAllByRole('button', { name: 'Check balance' })).toHaveLength(2);
  });
});

describe("a supplier's balance", () => {
  it('sums the payables of exactly that name, not of the names that contain it', async () => {
    servePayables([payable('Ade', 1500), payable('Adekunle Stores', 80000), payable('Ade', 500)]);
    const { user } = renderPage();
    await screen.findByText('Ade');
    await user.click(within(rowOf('Ade')).getByRole('button', { name: 'Check balance' }));

    const amount = await within(rowOf('Ade')).findByText('₦2,000');
    expect(amount).toHaveClass('owed');
    const [asked] = (await log.all()).filter((r) => r.path === '/debts');
    expect(asked?.query).toEqual({ type: 'PAYABLE', search: 'Ade', limit: '100' });
    expect(within(rowOf('Ikeja Beverage Depot')).getByText('Check balance')).toBeInTheDocument();
  });

  it('shows ₦0 in the normal colour for a supplier who is owed nothing', async () => {
    servePayables([payable('Ikeja Beverage Depot', 0)]);
    const { user } = renderPage();
    await screen.findByText('Ade');
    await user.click(within(rowOf('Ade')).getByRole('button', { name: 'Check balance' }));
    expect(await within(rowOf('Ade')).findByText('₦0')).not.toHaveClass('owed');
  });

  it('says the estimate is short when more payables matched than one request returns', async () => {
    server.use(
      http.get(apiUrl('/debts'), () =>
        HttpResponse.json(buildListResponse([payable('Ade', 700)], { limit: 100, total: 130 })),
      ),
    );
    const { user } = renderPage();
    await screen.findByText('Ade');
    await user.click(within(rowOf('Ade')).getByRole('button', { name: 'Check balance' }));
    expect(await within(rowOf('Ade')).findByText(/₦700/)).toHaveTextContent(
      '₦700 (first 100 debts only)',
    );
  });

  it('shows "Loading…" while it is fetched, and the link again when that fails', async () => {
    let answer: (response: Response) => void = () => {};
    server.use(
      http.get(apiUrl('/debts'), () => new Promise<Response>((resolve) => (answer = resolve))),
    );
    const { user } = renderPage();
    await screen.findByText('Ade');
    await user.click(within(rowOf('Ade')).getByRole('button', { name: 'Check balance' }));
    expect(within(rowOf('Ade')).getByRole('button', { name: 'Loading…' })).toBeDisabled();
    await act(async () => answer(HttpResponse.json({ message: 'Down' }, { status: 500 })));

    await waitFor(() => expect(toasts()).toContain('Failed to load balance.'));
    expect(within(rowOf('Ade')).getByRole('button', { name: 'Check balance' })).toBeEnabled();
  });

  it('keeps a fetched balance through a reload of the list', async () => {
    servePayables([payable('Ade', 300)]);
    const { user } = renderPage();
    await screen.findByText('Ade');
    await user.click(within(rowOf('Ade')).getByRole('button', { name: 'Check balance' }));
    await within(rowOf('Ade')).findByText('₦300');
    await user.type(screen.getByRole('searchbox', { name: 'Search suppliers' }), 'a');
    await waitFor(async () =>
      expect((await log.all()).filter((r) => r.path === '/suppliers').length).toBe(2),
    );
    expect(await within(rowOf('Ade')).findByText('₦300')).toBeInTheDocument();
  });
});

describe('changing suppliers', () => {
  it('creates a supplier from the six boxes of the form', async () => {
    const { user, records } = renderPage([]);
    await screen.findByText('No suppliers found. Add one!');
    await user.click(screen.getByRole('button', { name: '+ Add Supplier' }));
    const dialog = screen.getByRole('dialog', { name: 'Add New Supplier' });
    await user.type(within(dialog).getByPlaceholderText('Supplier Name'), 'Eko Bakery');
    await user.type(within(dialog).getByPlaceholderText('Category (e.g. Beverages)'), 'Bread');
    await user.click(within(dialog).getByRole('button', { name: 'Save Supplier' }));

    expect(await screen.findByText('Eko Bakery')).toBeInTheDocument();
    expect(toasts()).toContain('Supplier created.');
    expect(screen.queryByRole('dialog')).not.toBeInTheDocument();
    expect((await log.all()).find((r) => r.method === 'POST')?.body).toEqual({
      name: 'Eko Bakery',
      category: 'Bread',
      address: '',
      contactPerson: '',
      phone: '',
      email: '',
    });
    expect(records).toHaveLength(1);
  });

  it('edits a supplier from its own fields', async () => {
    const { user } = renderPage();
    await screen.findByText('Ade');
    await user.click(within(rowOf('Ikeja Beverage Depot')).getByRole('button', { name: 'Edit' }));
    const dialog = screen.getByRole('dialog', { name: 'Edit Supplier' });
    const phone = within(dialog).getByPlaceholderText('Phone Number');
    expect(phone).toHaveValue('08052218870');
    await user.clear(phone);
    await user.click(within(dialog).getByRole('button', { name: 'Save Supplier' }));

    await waitFor(() => expect(toasts()).toContain('Supplier updated.'));
    const patched = (await log.all()).find((r) => r.method === 'PATCH');
    expect(patched).toMatchObject({ path: '/suppliers/s-ikeja' });
    expect(patched?.body).toMatchObject({ name: 'Ikeja Beverage Depot', phone: '' });
  });

  it('keeps the dialog open when the save is refused', async () => {
    const { user } = renderPage([]);
    await screen.findByText('No suppliers found. Add one!');
    server.use(failWith('post', '/suppliers', 400));
    await user.click(screen.getByRole('button', { name: '+ Add Supplier' }));
    await user.type(screen.getByPlaceholderText('Supplier Name'), 'Eko Bakery');
    await user.click(screen.getByRole('button', { name: 'Save Supplier' }));
    await waitFor(() => expect(toasts()).toContain('Failed to save supplier.'));
    expect(screen.getByPlaceholderText('Supplier Name')).toHaveValue('Eko Bakery');
  });

  it('deletes after the confirmation, and stays open when the deletion fails', async () => {
    const { user } = renderPage();
    await screen.findByText('Ade');
    server.use(failWith('delete', '/suppliers/:id', 403, { message: 'Not yours.' }));
    await user.click(within(rowOf('Ade')).getByRole('button', { name: 'Delete' }));
    const dialog = screen.getByRole('dialog', { name: 'Delete supplier' });
    expect(dialog).toHaveTextContent('Delete "Ade"? This cannot be undone.');
    await user.click(within(dialog).getByRole('button', { name: 'Delete' }));
    await waitFor(() => expect(toasts()).toContain('Not yours.'));
    expect(screen.getByRole('dialog', { name: 'Delete supplier' })).toBeInTheDocument();

    server.resetHandlers();
    server.use(...suppliersHandlers([ade(), ikeja()]).handlers);
    await user.click(within(dialog).getByRole('button', { name: 'Delete' }));
    await waitFor(() => expect(toasts()).toContain('Supplier deleted.'));
    expect(screen.queryByRole('dialog')).not.toBeInTheDocument();
    await waitFor(() => expect(screen.queryByText('Ade')).not.toBeInTheDocument());
  });
});
