import { render, screen, waitFor, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { http, HttpResponse } from 'msw';

import { useToastStore } from '../../core/toast/toast-store';
import { useWorkspaceStore } from '../../core/workspace/workspace-store';
import {
  buildCustomer,
  buildListResponse,
  buildSale,
  buildSaleItem,
} from '../../test/msw/builders';
import { customersHandlers } from '../../test/msw/handlers/customers';
import { failWith } from '../../test/msw/handlers/errors';
import { apiUrl, recordRequests, server, startMockService } from '../../test/msw/server';
import { resetShellStores, signIn } from '../../test/shell-fixtures';

import { CustomerDetailPage } from './CustomerDetailPage';

startMockService();
const log = recordRequests();

const toasts = () => useToastStore.getState().toasts.map((entry) => entry.message);

const ngozi = buildCustomer({
  _id: 'c1',
  name: 'Ngozi Eze',
  phone: '08034127781',
  email: 'ngozi@example.ng',
  address: '5 Adeniran Ogunsanya St',
  city: 'Surulere',
  state: 'Lagos',
  status: 'INACTIVE',
});

const riceBeansOil = buildSale({
  _id: '65f0a1b2c3d4e5f6a7b8c9d0',
  invoiceNo: '',
  paymentMethod: 'partial',
  totalAmount: 12500,
  items: ['Rice', 'Beans', 'Oil'].map((name) => buildSaleItem({ name })),
});

/** The customer, and history answers that change with the period asked for. */
function serveHistory(customer = ngozi) {
  server.use(
    http.get(apiUrl('/customers/:id/summary'), ({ request }) => {
      const inPeriod = new URL(request.url).searchParams.has('startDate');
      return HttpResponse.json(
        inPeriod
          ? {}
          : {
              totalPurchases: 3,
              totalSpent: 40500.5,
              avgOrderValue: 13500.17,
              lastPurchaseDate: '2026-03-02T10:15:00.000Z',
            },
      );
    }),
    http.get(apiUrl('/customers/:id/top-products'), ({ request }) =>
      HttpResponse.json(
        new URL(request.url).searchParams.has('startDate')
          ? []
          : [
              {
                itemId: 'i1',
                name: 'Rice',
                totalQuantity: 4,
                salesCount: 2,
                totalAmountSpent: 9000,
              },
            ],
      ),
    ),
    http.get(apiUrl('/customers/:id/sales'), ({ request }) =>
      HttpResponse.json(
        new URL(request.url).searchParams.has('startDate')
          ? buildListResponse([])
          : buildListResponse([riceBeansOil, buildSale({ invoiceNo: 'RCT-9' })], { total: 12 }),
      ),
    ),
    ...customersHandlers([customer]).handlers,
  );
}

function renderDetail(props = { customerId: 'c1', customerName: 'Ngozi (from the list)' }) {
  render(<CustomerDetailPage {...props} />);
  return userEvent.setup();
}

const historyRequests = async () =>
  (await log.all())
    .filter((r) => /\/(summary|top-products|sales)$/.test(r.path))
    .map((r) => [r.path.split('/').at(-1), r.query]);

beforeEach(() => {
  resetShellStores();
  useToastStore.setState({ toasts: [] });
  signIn('BUSINESS_OWNER');
});

describe('the customer detail', () => {
  it("shows the customer's name, status, contact line, figures, top products and purchases", async () => {
    serveHistory();
    renderDetail();
    expect(await screen.findByRole('heading', { name: 'Ngozi Eze' })).toBeInTheDocument();
    expect(screen.getByText('INACTIVE')).toHaveClass('badge', 'badge-warning');
    expect(screen.getByText('📞 08034127781')).toBeInTheDocument();
    expect(screen.getByText('✉️ ngozi@example.ng')).toBeInTheDocument();
    expect(screen.getByText('📍 5 Adeniran Ogunsanya St, Surulere, Lagos')).toBeInTheDocument();

    await screen.findByText('Rice +2 more');
    const cards = document.querySelectorAll('.finance-card');
    expect([...cards].map((card) => card.textContent)).toEqual([
      'Total Purchases3',
      'Total Spent₦40,500.5',
      'Avg Order Value₦13,500.17',
      `Last Purchase${new Date('2026-03-02T10:15:00.000Z').toLocaleDateString()}`,
    ]);
    const top = screen.getByRole('region', { name: 'Top Products' });
    expect(top).toHaveTextContent('Rice4 units · 2 orders₦9,000');

    const row = screen.getByText('Rice +2 more').closest('tr') as HTMLElement;
    expect(screen.getByText('Rice +2 more')).toHaveAttribute('title', 'Rice, Beans, Oil');
    expect(
      within(row)
        .getAllByRole('cell')
        .map((c) => c.textContent),
    ).toEqual([
      new Date('2026-03-02T10:15:00.000Z').toLocaleString(),
      'A7B8C9D0',
      'Rice +2 more',
      'Partial',
      '₦12,500',
      'View Order',
    ]);
    expect(screen.getByText('Showing 1–2 of 12 sales')).toBeInTheDocument();
  });

  it('asks for the whole history, then for the chosen period on page 1 in all three requests', async () => {
    serveHistory();
    const user = renderDetail();
    await screen.findByText('Rice +2 more');
    await user.click(screen.getByRole('button', { name: 'Page 2' }));
    await waitFor(async () => expect((await historyRequests()).length).toBe(6));

    await user.selectOptions(screen.getByRole('combobox', { name: 'Period' }), 'month');
    await user.type(screen.getByLabelText('Month'), '2024-02');
    await screen.findByText('No sales found for this period.');
    const february = { startDate: '2024-02-01', endDate: '2024-02-29' };
    expect(await historyRequests()).toEqual([
      ['summary', {}],
      ['top-products', { limit: '5' }],
      ['sales', { page: '1', limit: '10' }],
      ['summary', {}],
      ['top-products', { limit: '5' }],
      ['sales', { page: '2', limit: '10' }],
      ['summary', february],
      ['top-products', { ...february, limit: '5' }],
      ['sales', { ...february, page: '1', limit: '10' }],
    ]);
  });

  it('shows a period without purchases as zeros, a dash and no top products', async () => {
    serveHistory();
    const user = renderDetail();
    await screen.findByText('Rice +2 more');
    await user.selectOptions(screen.getByRole('combobox', { name: 'Period' }), 'date');
    await user.type(screen.getByLabelText('Date'), '2026-01-05');

    expect(await screen.findByText('No sales found for this period.')).toBeInTheDocument();
    const cards = document.querySelectorAll('.finance-card-value');
    expect([...cards].map((card) => card.textContent)).toEqual(['0', '₦0', '₦0', '—']);
    expect(screen.queryByRole('region', { name: 'Top Products' })).not.toBeInTheDocument();
  });

  it('keeps what it showed when one of the three requests fails', async () => {
    serveHistory();
    const user = renderDetail();
    await screen.findByText('Rice +2 more');
    server.use(failWith('get', '/customers/:id/top-products', 500));
    await user.selectOptions(screen.getByRole('combobox', { name: 'Period' }), 'date');
    await user.type(screen.getByLabelText('Date'), '2026-01-05');

    await waitFor(() => expect(toasts()).toContain('Failed to load customer history.'));
    expect(await screen.findByText('Rice +2 more')).toBeInTheDocument();
    expect(screen.getByRole('region', { name: 'Top Products' })).toBeInTheDocument();
  });

  it('falls back to the name it was opened with when the customer cannot be read', async () => {
    serveHistory();
    server.use(failWith('get', '/customers/:id', 404));
    renderDetail();
    await screen.findByText('Rice +2 more');
    expect(screen.getByRole('heading', { name: 'Ngozi (from the list)' })).toBeInTheDocument();
    expect(screen.queryByText(/📞/)).not.toBeInTheDocument();
    expect(screen.queryByText('INACTIVE')).not.toBeInTheDocument();
    expect(toasts()).not.toContain('Failed to load customer history.');
  });

  it('opens the order of a sale without a receipt number in a tab titled "Order"', async () => {
    serveHistory();
    const user = renderDetail();
    const row = (await screen.findByText('Rice +2 more')).closest('tr') as HTMLElement;
    await user.click(within(row).getByRole('button', { name: 'View Order' }));
    expect(useWorkspaceStore.getState().openTabs.at(-1)).toEqual({
      id: 'sale_detail:65f0a1b2c3d4e5f6a7b8c9d0',
      title: 'Order',
      params: { saleId: '65f0a1b2c3d4e5f6a7b8c9d0' },
    });

    await user.click(screen.getByRole('button', { name: 'Back' }));
    expect(useWorkspaceStore.getState().activeTabId).toBe('customers');
  });
});
