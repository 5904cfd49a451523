import { render, screen, waitFor, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { http, HttpResponse, type JsonBodyType } from 'msw';

import { useToastStore } from '../../core/toast/toast-store';
import { useWorkspaceStore } from '../../core/workspace/workspace-store';
import { failWith } from '../../test/msw/handlers/errors';
import { apiUrl, recordRequests, server, startMockService } from '../../test/msw/server';
import { resetShellStores, signIn } from '../../test/shell-fixtures';

import { ItemDetailPage } from './ItemDetailPage';

startMockService();
const log = recordRequests();

const toasts = () => useToastStore.getState().toasts.map((entry) => entry.message);

const looseOnly = {
  _id: 'item-1',
  name: 'Sachet Water',
  category: 'cat-42',
  branchId: 'branch-1',
  totalQuantity: 15,
  quantityInPiece: 15,
  buyingPricePerPiece: 20,
  sellingPricePerPiece: 30,
  itemsPerCarton: 20,
  sellingPricePerBox: 500,
  barcode: '6150009',
  barcodeSource: null,
  stats: { totalAdjustments: 2, totalIncreased: 10 },
};

function answer(details: JsonBodyType, history: JsonBodyType) {
  server.use(
    http.get(apiUrl('/inventory/:id/details'), () => HttpResponse.json(details)),
    http.get(apiUrl('/inventory/:id/history'), () => HttpResponse.json(history)),
  );
}

const cells = (row: HTMLElement) =>
  within(row)
    .getAllByRole('cell')
    .map((cell) => cell.textContent);

beforeEach(() => {
  resetShellStores();
  useToastStore.setState({ toasts: [] });
  signIn('BUSINESS_OWNER');
});

describe('the item detail', () => {
  it('shows the identity line, the figures and only the units the item uses', async () => {
    answer({ data: looseOnly }, { data: [] });
    render(<ItemDetailPage itemId="item-1" itemName="Water" />);
    expect(screen.getByText('Loading item…')).toBeInTheDocument();
    expect(await screen.findByRole('heading', { name: 'Sachet Water' })).toBeInTheDocument();
    expect(screen.getByText('Low Stock')).toBeInTheDocument();
    // A bare category id is shown as it came; a branch id is not named.
    expect(screen.getByText('Category: cat-42')).toBeInTheDocument();
    expect(screen.queryByText(/^Branch:/)).not.toBeInTheDocument();
    expect(screen.getByText('Barcode: 6150009 (Manufacturer)')).toBeInTheDocument();
    expect(screen.getByText('Total Decreased').parentElement).toHaveTextContent('Total Decreased0');
    expect(screen.getByText('Total Increased').parentElement).toHaveTextContent('10');

    const rows = within(screen.getByRole('region', { name: 'Packaging & Pricing' })).getAllByRole(
      'row',
    );
    expect(rows.slice(1).map(cells)).toEqual([['Piece', '15', '₦20', '₦30']]);
    expect(screen.getByText('No adjustments recorded for this item.')).toBeInTheDocument();
  });

  it('lists the adjustments as the service ordered them, with notes and who made them', async () => {
    answer(
      {
        ...looseOnly,
        category: null,
        branchId: { _id: 'b', branchName: 'Yaba' },
        barcode: '',
        quantityInCarton: 1,
      },
      [
        {
          _id: 'a2',
          adjustmentType: 'decrease',
          previousQuantity: 20,
          updatedQuantity: 15,
          reason: 'Damaged/Expired goods',
          notes: 'Torn sachets',
          updatedBy: { name: 'Ada Obi' },
          createdAt: '2026-03-10T09:30:00Z',
        },
        {
          _id: 'a1',
          adjustmentType: 'increase',
          previousQuantity: 10,
          updatedQuantity: 20,
          reason: 'New stock received',
          notes: '',
          updatedBy: null,
          createdAt: '2026-03-09T09:30:00Z',
        },
      ],
    );
    render(<ItemDetailPage itemId="item-1" itemName="Water" />);
    await screen.findByRole('heading', { name: 'Sachet Water' });
    expect(screen.getByText('Category: Uncategorized')).toBeInTheDocument();
    expect(screen.getByText('Branch: Yaba')).toBeInTheDocument();
    expect(screen.getByText('Barcode: Not set')).toBeInTheDocument();
    const units = within(screen.getByRole('region', { name: 'Packaging & Pricing' }));
    expect(units.getAllByRole('row').map((row) => row.firstChild?.textContent)).toEqual([
      'Unit',
      'Carton',
      'Piece',
    ]);

    const history = within(screen.getByRole('region', { name: 'Stock Adjustment History' }));
    const [, newest, oldest] = history.getAllByRole('row');
    expect(cells(newest as HTMLElement).slice(1)).toEqual([
      'Decrease',
      '20',
      '15',
      'Damaged/Expired goods — Torn sachets',
      'Ada Obi',
    ]);
    expect(cells(oldest as HTMLElement).slice(1)).toEqual([
      'Increase',
      '10',
      '20',
      'New stock received',
      '—',
    ]);
  });

  it('says the item was not found when it cannot be loaded, and goes back to the stock list', async () => {
    vi.spyOn(console, 'error').mockImplementation(() => {});
    server.use(
      failWith('get', '/inventory/:id/details', 404),
      failWith('get', '/inventory/:id/history', 404),
    );
    render(<ItemDetailPage itemId="gone" itemName="Gone" />);
    expect(await screen.findByText('Item not found.')).toBeInTheDocument();
    expect(toasts()).toContain('Failed to load item details.');

    answer(looseOnly, []);
    const user = userEvent.setup();
    render(<ItemDetailPage itemId="item-1" itemName="Water" />);
    await user.click(await screen.findByRole('button', { name: 'Back' }));
    expect(useWorkspaceStore.getState().activeTabId).toBe('inventory_main');
  });

  it('loads once per item: the tab does not reload by itself', async () => {
    answer(looseOnly, []);
    const { rerender } = render(<ItemDetailPage itemId="item-1" itemName="Water" />);
    await screen.findByRole('heading', { name: 'Sachet Water' });
    rerender(<ItemDetailPage itemId="item-1" itemName="Water" />);
    rerender(<ItemDetailPage itemId="item-2" itemName="Other" />);
    await waitFor(async () => expect((await log.all()).length).toBe(4));
    expect((await log.all()).map((r) => r.path)).toEqual([
      '/inventory/item-1/details',
      '/inventory/item-1/history',
      '/inventory/item-2/details',
      '/inventory/item-2/history',
    ]);
  });
});
