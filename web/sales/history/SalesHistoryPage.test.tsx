import { render, screen, waitFor, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';

import { useMutationQueue } from '../../core/offline/mutation-queue';
import { useOfflineSalesQueue } from '../../core/offline/offline-sales-queue';
import { writeCache } from '../../core/offline/response-cache';
import { useToastStore } from '../../core/toast/toast-store';
import { useWorkspaceStore } from '../../core/workspace/workspace-store';
import { buildBranch, buildCategory, buildSale, buildSaleRequest } from '../../test/msw/builders';
import { branchesHandlers } from '../../test/msw/handlers/branches';
import { categoriesHandlers } from '../../test/msw/handlers/categories';
import { failWith, noAnswer } from '../../test/msw/handlers/errors';
import { salesHandlers } from '../../test/msw/handlers/sales';
import { recordRequests, server, startMockService } from '../../test/msw/server';
import { resetShellStores, signIn } from '../../test/shell-fixtures';

import { SalesHistoryPage } from './SalesHistoryPage';

startMockService();
const log = recordRequests();

const toasts = () => useToastStore.getState().toasts.map((entry) => entry.message);
const rowOf = (text: string) => screen.getByText(text).closest('tr') as HTMLElement;
const cellTexts = (row: HTMLElement) =>
  within(row)
    .getAllByRole('cell')
    .map((cell) => cell.textContent);

const salesRequests = async () =>
  (await log.all()).filter((r) => r.method === 'GET' && r.path === '/sales');

function renderPage(sales = [buildSale({ _id: 's1', invoiceNo: 'RCT-1' })]) {
  const service = salesHandlers(sales);
  server.use(
    ...service.handlers,
    ...branchesHandlers([buildBranch({ _id: 'b-yaba', branchName: 'Yaba' })]).handlers,
    ...categoriesHandlers([buildCategory({ _id: 'c-drinks', name: 'Drinks' })]).handlers,
  );
  render(<SalesHistoryPage />);
  return { user: userEvent.setup(), records: service.records };
}

beforeEach(() => {
  resetShellStores();
  useToastStore.setState({ toasts: [] });
  useOfflineSalesQueue.setState({ pendingSales: [], isSyncing: false });
  useMutationQueue.setState({ mutations: [], isSyncing: false });
  signIn('BUSINESS_OWNER');
});

describe('the sales history', () => {
  it('lists the sales waiting offline above the service page, with what the counter charged', async () => {
    useOfflineSalesQueue.setState({
      pendingSales: [
        {
          tempId: 'PENDING-1700000000000',
          createdAt: '2026-03-02T11:00:00.000Z',
          payload: buildSaleRequest({
            customerName: 'Ngozi Eze',
            globalDiscount: 100,
            items: [
              { itemId: 'a', quantity: 2, packageType: 'piece', sellingPrice: 500, discount: 0 },
              { itemId: 'b', quantity: 1, packageType: 'piece', sellingPrice: 300, discount: 0 },
            ],
          }),
        },
      ],
    });
    renderPage([
      buildSale({ _id: 's1', invoiceNo: 'RCT-1', totalAmount: 2000, balanceAmount: 250 }),
      buildSale({
        _id: 's2',
        invoiceNo: '',
        customerName: 'Ada',
        customerPhone: '0803',
        balanceAmount: 0,
        paymentMethod: 'debt',
        status: '',
      }),
    ]);
    await screen.findByText('RCT-1');

    expect(
      screen.getByText(
        "1 sale(s) awaiting sync — they'll upload automatically once you're back online.",
      ),
    ).toBeInTheDocument();
    const rows = screen.getAllByRole('row').slice(1);
    expect(rows.map((row) => within(row).getAllByRole('cell')[0]?.textContent)).toEqual([
      'PENDING-1700000000000',
      'RCT-1',
      's2',
    ]);
    expect(cellTexts(rows[0] as HTMLElement).slice(2, 7)).toEqual([
      'Ngozi Eze',
      '2 items',
      '₦1,200',
      'Cash',
      'Pending Sync',
    ]);
    expect(cellTexts(rowOf('RCT-1'))[4]).toBe('₦2,000Bal: ₦250');
    expect(cellTexts(rowOf('s2')).slice(2, 7)).toEqual([
      'Ada · 0803',
      '1 item(s)',
      '₦1,000',
      'Debt',
      'Completed',
    ]);
    // The footer counts the service's rows only.
    expect(screen.getByText('Showing 1–2 of 2')).toBeInTheDocument();
    expect(screen.getByText('₦3,000')).toBeInTheDocument();
  });

  it('opens the detail tab titled with the receipt number, and the receipt', async () => {
    const { user } = renderPage();
    await screen.findByText('RCT-1');
    await user.click(within(rowOf('RCT-1')).getByRole('button', { name: 'Details' }));
    const tab = useWorkspaceStore.getState().openTabs.find((t) => t.id === 'sale_detail:s1');
    expect(tab).toMatchObject({ title: 'RCT-1', params: { saleId: 's1' } });

    await user.click(within(rowOf('RCT-1')).getByRole('button', { name: 'View / Print' }));
    expect(screen.getByRole('dialog', { name: 'Receipt' })).toBeInTheDocument();
  });

  it('goes back to page 1 when the category changes on a later page', async () => {
    const sales = Array.from({ length: 70 }, (_, n) => buildSale({ invoiceNo: `RCT-${n + 1}` }));
    const { user } = renderPage(sales);
    await screen.findByText('RCT-1');
    for (let page = 2; page <= 4; page++) {
      await user.click(screen.getByRole('button', { name: 'Next' }));
      await screen.findByText(`Page ${page} of 4`);
    }
    await user.selectOptions(screen.getByRole('combobox', { name: 'Category' }), 'c-drinks');
    await waitFor(async () =>
      expect((await salesRequests()).at(-1)?.query).toEqual({
        page: '1',
        limit: '20',
        category: 'c-drinks',
      }),
    );
    expect(screen.getByRole('button', { name: 'Clear filters' })).toBeInTheDocument();
  });

  it('shows the page kept for the same query when the service cannot be reached', async () => {
    writeCache('sales:{"page":1,"limit":20}', {
      data: [buildSale({ invoiceNo: 'RCT-KEPT' })],
      meta: { page: 1, limit: 20, total: 41, lastPage: 3 },
      todayRevenue: 9100,
      todayTransactions: 7,
    });
    renderPage();
    // Before the first load, which waits 300 ms.
    server.use(noAnswer('get', '/sales'));
    await screen.findByText('RCT-KEPT');
    expect(
      screen.getByText(
        "Offline — showing last-loaded data. Changes will sync automatically once you're back online.",
      ),
    ).toBeInTheDocument();
    expect(screen.getByText('₦9,100')).toBeInTheDocument();
    expect(screen.getByText('Showing 1–1 of 41')).toBeInTheDocument();
  });

  it('says it failed for a query never loaded, and keeps the rows shown', async () => {
    vi.spyOn(console, 'error').mockImplementation(() => {});
    const { user } = renderPage();
    await screen.findByText('RCT-1');
    server.use(noAnswer('get', '/sales'));
    await user.type(screen.getByRole('searchbox'), 'zz');
    await waitFor(() => expect(toasts()).toContain('Failed to load sales history.'));
    expect(screen.getByText('RCT-1')).toBeInTheDocument();
  });
});

describe('deleting a sale', () => {
  it('hides a deletion queued offline until it is sent', async () => {
    const { user } = renderPage([buildSale({ _id: 's1', invoiceNo: 'RCT-1' })]);
    await screen.findByText('RCT-1');
    server.use(noAnswer('delete', '/sales/s1'));
    await user.click(within(rowOf('RCT-1')).getByRole('button', { name: 'Delete' }));
    const dialog = screen.getByRole('dialog', { name: 'Delete sale' });
    expect(dialog).toHaveTextContent(
      'Delete transaction RCT-1? This reverses the stock deduction and cannot be undone.',
    );
    await user.click(within(dialog).getByRole('button', { name: 'Delete' }));

    await waitFor(() =>
      expect(toasts()).toContain('Deletion queued — stock will reverse once back online.'),
    );
    expect(useMutationQueue.getState().mutations).toMatchObject([
      {
        feature: 'sales',
        operation: 'delete',
        method: 'DELETE',
        path: '/sales/s1',
        entityId: 's1',
      },
    ]);
    expect(await screen.findByText('No sales recorded yet. Process a sale in POS!')).toBeVisible();
  });

  it("keeps the dialog open with the service's message when it refuses", async () => {
    const { user } = renderPage();
    await screen.findByText('RCT-1');
    server.use(failWith('delete', '/sales/s1', 403, { message: 'Not allowed here' }));
    await user.click(within(rowOf('RCT-1')).getByRole('button', { name: 'Delete' }));
    await user.click(
      within(screen.getByRole('dialog', { name: 'Delete sale' })).getByRole('button', {
        name: 'Delete',
      }),
    );
    await waitFor(() => expect(toasts()).toContain('Not allowed here'));
    expect(screen.getByRole('dialog', { name: 'Delete sale' })).toBeInTheDocument();
    expect(useMutationQueue.getState().mutations).toEqual([]);
  });

  it('takes a sale still waiting offline out of the queue without sending anything', async () => {
    useOfflineSalesQueue.setState({
      pendingSales: [
        { tempId: 'PENDING-5', createdAt: '2026-03-02T11:00:00.000Z', payload: buildSaleRequest() },
      ],
    });
    const { user } = renderPage();
    await screen.findByText('PENDING-5');
    await user.click(within(rowOf('PENDING-5')).getByRole('button', { name: 'Delete' }));
    await user.click(
      within(screen.getByRole('dialog', { name: 'Delete sale' })).getByRole('button', {
        name: 'Delete',
      }),
    );
    await waitFor(() =>
      expect(toasts()).toContain('Pending sale PENDING-5 deleted — it will not be uploaded.'),
    );
    expect(useOfflineSalesQueue.getState().pendingSales).toEqual([]);
    expect(screen.queryByText('PENDING-5')).not.toBeInTheDocument();
    const sent = await log.all();
    expect(sent.filter((r) => r.method !== 'GET')).toEqual([]);
  });

  it('is not offered to staff without the refund right', async () => {
    signIn('SHOP_ATTENDANT', { view_sales_history: true });
    useOfflineSalesQueue.setState({
      pendingSales: [
        { tempId: 'PENDING-5', createdAt: '2026-03-02T11:00:00.000Z', payload: buildSaleRequest() },
      ],
    });
    renderPage();
    await screen.findByText('RCT-1');
    expect(
      within(rowOf('RCT-1'))
        .getAllByRole('button')
        .map((b) => b.textContent),
    ).toEqual(['Details', 'View / Print']);
    expect(within(rowOf('PENDING-5')).queryAllByRole('button')).toEqual([]);
  });
});
