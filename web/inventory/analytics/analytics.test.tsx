import { fireEvent, render, screen, waitFor, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { http, HttpResponse, type JsonBodyType } from 'msw';

import { useToastStore } from '../../core/toast/toast-store';
import { branchesHandlers } from '../../test/msw/handlers/branches';
import { failWith } from '../../test/msw/handlers/errors';
import { apiUrl, recordRequests, server, startMockService } from '../../test/msw/server';
import { resetShellStores, signIn } from '../../test/shell-fixtures';

import { BuyingAnalyticsPage } from './BuyingAnalyticsPage';
import { SalesAnalyticsPage } from './SalesAnalyticsPage';

startMockService();
const log = recordRequests();

const toasts = () => useToastStore.getState().toasts.map((entry) => entry.message);

const soldRows = Array.from({ length: 45 }, (_, n) => ({
  _id: `i${n + 1}`,
  name: `Item ${n + 1}`,
  category: n === 0 ? '' : 'Drinks',
  sellingPrice: 1500,
  quantitySold: 2,
  sumAmount: 3000,
  sumProfit: 700.5,
}));

function answerSales(body: JsonBodyType) {
  server.use(
    http.get(apiUrl('/sales/analytics/available-items'), () => HttpResponse.json(body)),
    ...branchesHandlers().handlers,
  );
}

const salesQueries = async () =>
  (await log.all())
    .filter((r) => r.path === '/sales/analytics/available-items')
    .map((r) => r.query);

beforeEach(() => {
  resetShellStores();
  useToastStore.setState({ toasts: [] });
  signIn('BUSINESS_OWNER');
});

describe('sales analytics', () => {
  it('pages the rows here: 20, 20 and 5 of 45', async () => {
    answerSales({
      items: soldRows,
      summary: { itemsCount: 45, totalQuantitySold: 90, totalSalesAmount: 135000 },
    });
    const user = userEvent.setup();
    render(<SalesAnalyticsPage />);
    expect(await screen.findByText('Item 1')).toBeInTheDocument();
    expect(screen.getByText('Total Profit').parentElement).toHaveTextContent('₦0');
    expect(screen.getByText('Total Sales Amount').parentElement).toHaveTextContent('₦135,000');
    const first = screen.getByText('Item 1').closest('tr') as HTMLElement;
    expect(
      within(first)
        .getAllByRole('cell')
        .map((c) => c.textContent),
    ).toEqual(['Item 1', 'Uncategorized', '₦1,500', '2', '₦3,000', '₦700.5']);
    expect(screen.getAllByRole('row')).toHaveLength(21);
    await user.click(screen.getByRole('button', { name: 'Page 3' }));
    expect(screen.getAllByRole('row')).toHaveLength(6);
    expect(screen.getByText('Showing 41–45 of 45 items')).toBeInTheDocument();
    expect(await salesQueries()).toEqual([{}]);
  });

  it('sends each filter only when set and loads at once on every change', async () => {
    answerSales({ items: [], summary: {} });
    const user = userEvent.setup();
    render(<SalesAnalyticsPage />);
    expect(await screen.findByText('No sales for this period.')).toBeInTheDocument();
    await user.type(screen.getByLabelText('Start date'), '2026-03-01');
    await waitFor(async () =>
      expect((await salesQueries()).at(-1)).toEqual({ startDate: '2026-03-01' }),
    );
  });

  it('sends a typed date once it is whole and has stood 300 ms, not at every key', async () => {
    answerSales({ items: [], summary: {} });
    render(<SalesAnalyticsPage />);
    expect(await screen.findByText('No sales for this period.')).toBeInTheDocument();
    const field = screen.getByLabelText('Start date');
    // What the field holds at each key as 2026 is typed into its year, then the day changed.
    for (const value of ['0002-03-01', '0020-03-01', '0202-03-01', '2026-03-01', '2026-03-07']) {
      fireEvent.change(field, { target: { value } });
    }
    expect(field).toHaveValue('2026-03-07');
    await waitFor(async () => expect(await salesQueries()).toHaveLength(2));
    expect(await salesQueries()).toEqual([{}, { startDate: '2026-03-07' }]);

    // Half typed and left, the field shows again the date the figures are for.
    fireEvent.change(field, { target: { value: '0002-03-07' } });
    fireEvent.blur(field);
    expect(field).toHaveValue('2026-03-07');
  });

  it('keeps the last answer when a load fails', async () => {
    vi.spyOn(console, 'error').mockImplementation(() => {});
    answerSales({ items: soldRows.slice(0, 1), summary: {} });
    const user = userEvent.setup();
    render(<SalesAnalyticsPage />);
    await screen.findByText('Item 1');
    server.use(failWith('get', '/sales/analytics/available-items', 500));
    await user.type(screen.getByLabelText('End date'), '2026-03-31');
    await waitFor(() => expect(toasts()).toContain('Failed to load sales analytics.'));
    expect(await screen.findByText('Item 1')).toBeInTheDocument();
  });
});

describe('buying analytics', () => {
  it('shows the stock value per item and the totals, for the chosen branch', async () => {
    server.use(
      http.get(apiUrl('/inventory/analytics/stock'), () =>
        HttpResponse.json({
          items: [
            {
              _id: 'r',
              name: 'Rice',
              category: 'Grains',
              quantity: 1200,
              buyingPrice: 950,
              sumBuyingPrice: 1140000,
            },
          ],
          summary: { itemsCount: 1, totalQuantity: 1200, totalBuyingValue: 1140000 },
        }),
      ),
      ...branchesHandlers([{ _id: 'b-ikeja', branchName: 'Ikeja' }]).handlers,
    );
    const user = userEvent.setup();
    render(<BuyingAnalyticsPage />);
    const row = (await screen.findByText('Rice')).closest('tr') as HTMLElement;
    expect(
      within(row)
        .getAllByRole('cell')
        .map((c) => c.textContent),
    ).toEqual(['Rice', 'Grains', (1200).toLocaleString(), '₦950', '₦1,140,000']);
    expect(screen.getByText('Total Units').parentElement).toHaveTextContent(
      `Total Units${(1200).toLocaleString()}`,
    );
    await user.selectOptions(await screen.findByRole('combobox', { name: 'Branch' }), 'b-ikeja');
    await waitFor(async () =>
      expect(
        (await log.all())
          .filter((r) => r.path === '/inventory/analytics/stock')
          .map((r) => r.query),
      ).toEqual([{}, { branchId: 'b-ikeja' }]),
    );
  });
});
