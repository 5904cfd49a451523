import { render, screen, waitFor, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { http, HttpResponse, type JsonBodyType } from 'msw';

import { useToastStore } from '../../core/toast/toast-store';
import {
  buildBranch,
  buildInventoryItem,
  buildSale,
  buildStaffMember,
} from '../../test/msw/builders';
import { branchesHandlers } from '../../test/msw/handlers/branches';
import { failWith } from '../../test/msw/handlers/errors';
import { inventoryHandlers } from '../../test/msw/handlers/inventory';
import { salesHandlers } from '../../test/msw/handlers/sales';
import { staffHandlers } from '../../test/msw/handlers/staff';
import { apiUrl, recordRequests, server, startMockService } from '../../test/msw/server';

import { BranchDetailPage } from './BranchDetailPage';

startMockService();
const log = recordRequests();

const toasts = () => useToastStore.getState().toasts.map((entry) => entry.message);
beforeEach(() => useToastStore.setState({ toasts: [] }));

const yaba = () => buildBranch({ _id: 'b1', branchName: 'Yaba', status: undefined });

function serve(metrics: JsonBodyType = {}) {
  server.use(
    http.get(apiUrl('/branches/:id/metrics'), () => HttpResponse.json(metrics)),
    ...branchesHandlers([yaba()]).handlers,
    ...staffHandlers([]).handlers,
  );
}

async function renderPage(props = { branchId: 'b1', branchName: 'Yaba (opened)' }) {
  const user = userEvent.setup();
  render(<BranchDetailPage {...props} />);
  return user;
}

const header = () => screen.getByRole('heading', { level: 1 });
const showTab = (user: ReturnType<typeof userEvent.setup>, name: string) =>
  user.click(screen.getByRole('tab', { name }));

describe('BranchDetailPage', () => {
  it('heads the page with the loaded branch and its status, and edits its details in place', async () => {
    serve();
    const user = await renderPage();
    await waitFor(() => expect(header()).toHaveTextContent('Yaba'));
    expect(screen.getByText('active')).toHaveClass('badge-success');
    expect(screen.getByRole('tab', { name: 'Branch Details' })).toHaveAttribute(
      'aria-selected',
      'true',
    );

    const name = screen.getByLabelText('Branch Name');
    expect(name).toHaveValue('Yaba');
    await user.clear(name);
    await user.type(name, 'Yaba Central');
    await user.click(screen.getByRole('button', { name: 'Save Changes' }));
    await waitFor(() => expect(header()).toHaveTextContent('Yaba Central'));
    expect(toasts()).toContain('Branch updated.');
    expect(screen.getByLabelText('Branch Name')).toHaveValue('Yaba Central');
  });

  it('keeps the opening name, without a badge, when the branch cannot be loaded', async () => {
    server.use(failWith('get', '/branches/:id', 500));
    await renderPage();
    await waitFor(async () => expect((await log.all()).length).toBe(1));
    expect(header()).toHaveTextContent('Yaba (opened)');
    expect(screen.queryByText('active')).not.toBeInTheDocument();
    expect(screen.getByText('Loading…')).toBeInTheDocument();
  });

  it('keeps the typed details when saving them fails', async () => {
    serve();
    server.use(failWith('patch', '/branches/b1', 500));
    const user = await renderPage();
    const location = await screen.findByLabelText('Location');
    await user.type(location, ' East');
    await user.click(screen.getByRole('button', { name: 'Save Changes' }));
    await waitFor(() => expect(toasts()).toContain('Failed to update branch.'));
    expect(location).toHaveValue('Lagos East');
    expect(header()).toHaveTextContent('Yaba');
  });

  it('lists the branch’s own staff and those of all branches, whatever else the service sends', async () => {
    serve();
    server.use(
      ...staffHandlers([
        buildStaffMember({ name: 'By Record', branchId: { _id: 'b1', branchName: 'Yaba' } }),
        buildStaffMember({ name: 'Everywhere', branchId: '', role: 'BUSINESS_OWNER' }),
        buildStaffMember({ name: 'Elsewhere', branchId: 'b2' }),
        buildStaffMember({ name: 'Off Duty', branchId: 'b1', status: 'disabled' }),
      ]).handlers,
    );
    const user = await renderPage();
    await showTab(user, 'Branch Staff');
    await screen.findByRole('table');
    const names = screen.getAllByRole('row').slice(1);
    expect(names.map((row) => within(row).getAllByRole('cell')[0]?.textContent)).toEqual([
      'By Record',
      'Everywhere',
      'Off Duty',
    ]);
    expect(within(names[1]!).getAllByRole('cell')[2]).toHaveTextContent('business owner');
    expect(within(names[2]!).getByText('disabled')).toHaveClass('badge-warning');
    expect((await log.all()).find((r) => r.path === '/users')?.query).toEqual({ branchId: 'b1' });
  });

  it('loads the items a page at a time and starts again at page 1 after another tab', async () => {
    serve();
    const items = Array.from({ length: 45 }, (_, n) =>
      buildInventoryItem({ name: `Item ${n + 1}`, sellingPricePerPiece: 1250.5 }),
    );
    server.use(...inventoryHandlers(items).handlers);
    const user = await renderPage();
    await showTab(user, 'Branch Items');
    expect(await screen.findByText('Showing 1–20 of 45 items')).toBeInTheDocument();
    await user.click(screen.getByRole('button', { name: 'Page 3' }));
    expect(await screen.findByText('Showing 41–45 of 45 items')).toBeInTheDocument();
    expect(screen.getAllByText('₦1,250.5')).toHaveLength(5);

    await showTab(user, 'Branch Staff');
    await showTab(user, 'Branch Items');
    expect(await screen.findByText('Showing 1–20 of 45 items')).toBeInTheDocument();
    const pages = (await log.all())
      .filter((request) => request.path === '/inventory')
      .map((request) => request.query);
    expect(pages).toEqual([
      { branchId: 'b1', page: '1', limit: '20' },
      { branchId: 'b1', page: '3', limit: '20' },
      { branchId: 'b1', page: '1', limit: '20' },
    ]);
  });

  it('keeps the shown page of sales when the next one fails to load', async () => {
    serve();
    const sales = Array.from({ length: 25 }, (_, n) =>
      buildSale({ _id: `sale-0000abcd${n}`, invoiceNo: n === 0 ? undefined : `INV-${n}` }),
    );
    server.use(...salesHandlers(sales).handlers);
    const user = await renderPage();
    await showTab(user, 'Sales History');
    await screen.findByText('Showing 1–20 of 25 sales');
    // A sale without a receipt number shows the end of its id.
    expect(screen.getByText('000ABCD0')).toBeInTheDocument();

    server.use(failWith('get', '/sales', 500));
    vi.spyOn(console, 'error').mockImplementation(() => {});
    await user.click(screen.getByRole('button', { name: 'Page 2' }));
    await waitFor(() => expect(toasts()).toContain('Failed to load branch sales.'));
    expect(screen.getByText('Showing 1–20 of 25 sales')).toBeInTheDocument();
    vi.restoreAllMocks();
  });

  it('shows the branch’s figures, with zeros and empty texts for what the answer lacks', async () => {
    serve({
      data: {
        weeklySales: [{ _id: 'Mon', count: 2, revenue: 3000 }],
        recentSales: [buildSale({ invoiceNo: undefined, customerName: '', paymentMethod: 'bank' })],
      },
    });
    const user = await renderPage();
    await showTab(user, 'Branch Analytics');
    const cards = await screen.findAllByText(/^(₦0|0)$/);
    expect(cards).toHaveLength(4);
    const weekly = screen.getByRole('region', { name: 'Weekly Sales (Last 7 Days)' });
    expect(within(weekly).getByRole('listitem')).toHaveTextContent('Mon2 sales₦3,000');
    expect(screen.getByText('No sales yet.')).toBeInTheDocument();
    const recent = within(screen.getByRole('region', { name: 'Recent Sales' }));
    const cells = recent.getAllByRole('cell').map((cell) => cell.textContent);
    expect(cells.slice(1, 4)).toEqual(['—', 'Walk-in', 'Bank']);
  });

  it('says there are no figures when they cannot be loaded', async () => {
    serve();
    server.use(failWith('get', '/branches/:id/metrics', 500));
    vi.spyOn(console, 'error').mockImplementation(() => {});
    const user = await renderPage();
    await showTab(user, 'Branch Analytics');
    expect(await screen.findByText('No analytics available.')).toBeInTheDocument();
    expect(toasts()).toContain('Failed to load branch analytics.');
    vi.restoreAllMocks();
  });
});
