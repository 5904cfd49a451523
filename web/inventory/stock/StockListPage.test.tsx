import { render, screen, waitFor, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { http, HttpResponse } from 'msw';

import { useMutationQueue } from '../../core/offline/mutation-queue';
import { writeCache } from '../../core/offline/response-cache';
import type { InventoryItem } from '../../core/records/inventory-item';
import { useToastStore } from '../../core/toast/toast-store';
import { useWorkspaceStore } from '../../core/workspace/workspace-store';
import { buildBranch, buildCategory, buildInventoryItem } from '../../test/msw/builders';
import { branchesHandlers } from '../../test/msw/handlers/branches';
import { categoriesHandlers } from '../../test/msw/handlers/categories';
import { failWith, noAnswer } from '../../test/msw/handlers/errors';
import { inventoryHandlers } from '../../test/msw/handlers/inventory';
import { apiUrl, recordRequests, server, startMockService } from '../../test/msw/server';
import { resetShellStores, signIn } from '../../test/shell-fixtures';

import { StockListPage } from './StockListPage';

startMockService();
const log = recordRequests();

const toasts = () => useToastStore.getState().toasts.map((entry) => entry.message);
const rowOf = (name: string) =>
  screen.getByText(name, { selector: 'strong' }).closest('tr') as HTMLElement;
const cellsOf = (name: string) =>
  within(rowOf(name))
    .getAllByRole('cell')
    .map((cell) => cell.textContent);
const dialog = (name: string) => screen.getByRole('dialog', { name });

const malt = () =>
  buildInventoryItem({
    _id: 'item-malt',
    name: 'Malt 33cl',
    category: 'cat-drinks',
    branchId: 'branch-yaba',
    quantityInCarton: 2,
    quantityInPiece: 4,
    totalQuantity: 52,
    barcode: '6151100',
    barcodeSource: 'MANUFACTURER',
  });
const sugar = () =>
  buildInventoryItem({
    _id: 'item-sugar',
    name: 'Sugar 500g',
    category: { _id: 'cat-prov', name: 'Provisions' },
    branchId: { _id: 'branch-x', branchName: 'Ikeja' },
    quantityInCarton: 0,
    itemsPerCarton: 24,
    buyingPricePerCarton: 9000,
    sellingPricePerCarton: 10800,
    quantityInPiece: 12,
    totalQuantity: 12,
  });

/** The mock service: the items, two categories and two branches. */
function renderService(items: InventoryItem[] = [malt(), sugar()]) {
  const inventory = inventoryHandlers(items);
  server.use(
    ...inventory.handlers,
    ...categoriesHandlers([
      buildCategory({ _id: 'cat-drinks', name: 'Drinks' }),
      buildCategory({ _id: 'cat-prov', name: 'Provisions' }),
    ]).handlers,
    ...branchesHandlers([
      buildBranch({ _id: 'branch-yaba', branchName: 'Yaba' }),
      buildBranch({ _id: 'branch-x', branchName: 'Ikeja' }),
    ]).handlers,
  );
  return inventory.records;
}

function renderPage(items?: InventoryItem[]) {
  const records = renderService(items);
  render(<StockListPage />);
  return { user: userEvent.setup(), records };
}

const sent = async (method: string, path: string) =>
  (await log.all()).filter((r) => r.method === method && r.path === path);

beforeEach(() => {
  resetShellStores();
  useToastStore.setState({ toasts: [] });
  useMutationQueue.setState({ mutations: [] });
  signIn('BUSINESS_OWNER');
});

describe('the stock list', () => {
  it('shows each item with its units, stock badge, category and branch', async () => {
    renderPage();
    await screen.findByText('Malt 33cl');
    expect(cellsOf('Malt 33cl')).toEqual([
      'Malt 33clDrinks • 6151100In Stock',
      '2',
      '0',
      '0',
      '4',
      '52',
      'Yaba',
      'ViewAdjust StockEditDelete',
    ]);
    // A filled-in category and branch are read from the item itself.
    expect(cellsOf('Sugar 500g').slice(0, 1)).toEqual([
      'Sugar 500gProvisionsLow StockGenerate barcode',
    ]);
    expect(cellsOf('Sugar 500g')[6]).toBe('Ikeja');
  });

  it('shows staff without the right to manage stock only "View"', async () => {
    signIn('SHOP_ATTENDANT', { view_inventory: true });
    renderPage();
    await screen.findByText('Malt 33cl');
    expect(screen.queryByRole('button', { name: '+ Add Item' })).not.toBeInTheDocument();
    expect(
      within(rowOf('Sugar 500g'))
        .getAllByRole('button')
        .map((b) => b.textContent),
    ).toEqual(['View']);
  });

  it("opens an item's detail tab under its name", async () => {
    const { user } = renderPage();
    await screen.findByText('Malt 33cl');
    await user.click(within(rowOf('Malt 33cl')).getByRole('button', { name: 'View' }));
    expect(useWorkspaceStore.getState().openTabs.at(-1)).toEqual({
      id: 'item_detail:item-malt',
      title: 'Malt 33cl',
      params: { itemId: 'item-malt', itemName: 'Malt 33cl' },
    });
  });

  it('shows the page kept for the same filters when the service cannot be reached', async () => {
    writeCache('inventory::::1:20', {
      data: [buildInventoryItem({ _id: 'kept', name: 'Kept Rice', totalQuantity: 0 })],
      meta: { page: 1, limit: 20, total: 1, lastPage: 1 },
    });
    renderPage();
    server.use(noAnswer('get', '/inventory'));
    expect(await screen.findByText('Kept Rice')).toBeInTheDocument();
    expect(screen.getByRole('status')).toHaveTextContent(/^Offline — showing last-loaded data/);
    expect(cellsOf('Kept Rice')[0]).toContain('Out of Stock');
  });

  it.each([
    ['the service refuses', failWith('get', '/inventory', 500)],
    ['nothing is kept for the filters', noAnswer('get', '/inventory')],
  ])('says the list could not load when %s', async (_case, failure) => {
    vi.spyOn(console, 'error').mockImplementation(() => {});
    writeCache('inventory:::other:1:20', { data: [malt()] });
    renderPage();
    server.use(failure);
    await waitFor(() => expect(toasts()).toContain('Failed to load inventory.'));
    expect(screen.queryByRole('status')).not.toBeInTheDocument();
  });
});

describe('saving an item', () => {
  it('creates an item from the form, filling the piece prices from the carton', async () => {
    const { user } = renderPage([]);
    await screen.findByText('No items found matching the current filters.');
    await user.click(screen.getByRole('button', { name: '+ Add Item' }));
    const form = within(dialog('Add New Item'));
    // 0 is a count and a price like any other: the base fields show it.
    expect(form.getByLabelText('Loose Pieces')).toHaveValue('0');
    await user.type(form.getByLabelText('Product Name'), 'Oil 1L');
    await user.selectOptions(form.getByRole('combobox', { name: 'Branch' }), 'branch-yaba');
    await user.selectOptions(form.getByRole('combobox', { name: 'Category' }), 'cat-drinks');
    await user.click(form.getByLabelText('Has Cartons'));
    await user.type(form.getByLabelText('Qty in Cartons'), '2');
    await user.clear(form.getByLabelText('Items per Carton'));
    await user.type(form.getByLabelText('Items per Carton'), '24');
    await user.type(form.getByLabelText('Sell Price / Carton'), '1000');
    expect(form.getByLabelText('Sell Price / Piece (₦)')).toHaveValue('41.67');
    expect(form.getByText('48 Pieces')).toBeInTheDocument();
    await user.click(form.getByRole('button', { name: 'Save Item' }));

    await waitFor(() => expect(toasts()).toContain('Item created.'));
    const [created] = await sent('POST', '/inventory');
    expect(created?.body).toMatchObject({
      name: 'Oil 1L',
      branchId: 'branch-yaba',
      category: 'cat-drinks',
      quantityInCarton: 2,
      itemsPerCarton: 24,
      sellingPricePerCarton: 1000,
      sellingPricePerPiece: 41.67,
      quantityInPiece: 0,
      totalQuantity: 48,
      barcode: null,
      barcodeSource: null,
    });
    expect(screen.queryByRole('dialog')).not.toBeInTheDocument();
    expect(await screen.findByText('Oil 1L')).toBeInTheDocument();
  });

  it('keeps the carton prices of an item with no cartons in stock when it is saved unchanged', async () => {
    const { user } = renderPage();
    await screen.findByText('Sugar 500g');
    await user.click(within(rowOf('Sugar 500g')).getByRole('button', { name: 'Edit' }));
    const form = within(dialog('Edit Item'));
    expect(form.getByLabelText('Has Cartons')).toBeChecked();
    await user.click(form.getByRole('button', { name: 'Save Item' }));
    await waitFor(() => expect(toasts()).toContain('Item updated.'));
    const [update] = await sent('PATCH', '/inventory/item-sugar');
    expect(update?.body).toMatchObject({
      quantityInCarton: 0,
      itemsPerCarton: 24,
      buyingPricePerCarton: 9000,
      sellingPricePerCarton: 10800,
      category: 'cat-prov',
      branchId: 'branch-x',
    });
  });

  it('shows the code the service issued after a save in generate mode, and prints its label', async () => {
    const { user } = renderPage([]);
    server.use(
      http.post(apiUrl('/inventory'), async ({ request }) =>
        HttpResponse.json({
          data: { ...((await request.json()) as object), _id: 'new-1', barcode: '2000000000015' },
        }),
      ),
    );
    await screen.findByText('No items found matching the current filters.');
    await user.click(screen.getByRole('button', { name: '+ Add Item' }));
    const form = within(dialog('Add New Item'));
    await user.type(form.getByLabelText('Product Name'), 'Zobo');
    await user.selectOptions(form.getByRole('combobox', { name: 'Branch' }), 'branch-yaba');
    await user.selectOptions(form.getByRole('combobox', { name: 'Category' }), 'cat-drinks');
    await user.click(form.getByRole('button', { name: 'Generate Norvane Barcode' }));
    await user.click(form.getByRole('button', { name: 'Save Item' }));

    const notice = await screen.findByRole('dialog', { name: 'Barcode Generated' });
    expect(notice).toHaveTextContent('A Norvane barcode was generated for Zobo:2000000000015');
    server.use(failWith('get', '/inventory/:id/barcode/label.pdf', 500));
    await user.click(within(notice).getByRole('button', { name: 'Print Label' }));
    await waitFor(() => expect(toasts()).toContain('Failed to generate barcode label.'));
    expect(screen.getByRole('dialog', { name: 'Barcode Generated' })).toBeInTheDocument();
  });

  it('queues a save without an answer: no success, no barcode notice, the row waits', async () => {
    const { user } = renderPage();
    await screen.findByText('Malt 33cl');
    server.use(noAnswer('patch', '/inventory/:id'));
    await user.click(within(rowOf('Malt 33cl')).getByRole('button', { name: 'Edit' }));
    const form = within(dialog('Edit Item'));
    await user.clear(form.getByLabelText('Product Name'));
    await user.type(form.getByLabelText('Product Name'), 'Malt 50cl');
    await user.click(form.getByRole('button', { name: 'Generate Norvane Barcode' }));
    await user.click(form.getByRole('button', { name: 'Save Item' }));

    await waitFor(() =>
      expect(toasts()).toContain('No connection — change saved and will sync automatically.'),
    );
    expect(toasts()).not.toContain('Item updated.');
    expect(screen.queryByRole('dialog')).not.toBeInTheDocument();
    await screen.findByText('Malt 50cl');
    const row = rowOf('Malt 50cl');
    expect(row).toHaveClass('stock-row-pending');
    expect(within(row).getByText('Pending Sync')).toBeInTheDocument();
    expect(useMutationQueue.getState().mutations).toMatchObject([
      { operation: 'update', path: '/inventory/item-malt', entityId: 'item-malt' },
    ]);

    // Once the change is sent, the list shows what the service holds.
    server.resetHandlers();
    renderService();
    await useMutationQueue.getState().processQueue();
    await waitFor(() => expect(rowOf('Malt 50cl')).not.toHaveClass('stock-row-pending'));
    expect(within(rowOf('Malt 50cl')).queryByText('Pending Sync')).not.toBeInTheDocument();
    expect(await sent('PATCH', '/inventory/item-malt')).toHaveLength(2);
  });

  it("keeps the dialog open with the service's message when the save is refused", async () => {
    const { user } = renderPage();
    await screen.findByText('Malt 33cl');
    server.use(failWith('patch', '/inventory/:id', 409, { message: 'Barcode 6151100 is taken.' }));
    await user.click(within(rowOf('Malt 33cl')).getByRole('button', { name: 'Edit' }));
    await user.click(within(dialog('Edit Item')).getByRole('button', { name: 'Save Item' }));
    await waitFor(() => expect(toasts()).toContain('Barcode 6151100 is taken.'));
    expect(dialog('Edit Item')).toBeInTheDocument();
  });
});

describe('adjusting and deleting', () => {
  it('previews the new total, asks for a reason, and shows a queued adjustment', async () => {
    const { user } = renderPage();
    await screen.findByText('Malt 33cl');
    await user.click(within(rowOf('Malt 33cl')).getByRole('button', { name: 'Adjust Stock' }));
    const form = within(dialog('Adjust Stock — Malt 33cl'));
    await user.click(form.getByRole('button', { name: 'Decrease' }));
    await user.clear(form.getByLabelText('Quantity'));
    await user.type(form.getByLabelText('Quantity'), '60');
    expect(form.getByText('New stock will be: 0 pcs')).toBeInTheDocument();
    await user.click(form.getByRole('button', { name: 'Apply Adjustment' }));
    expect(toasts()).toContain('Please provide a reason.');
    expect(await sent('POST', '/inventory/item-malt/adjust-stock')).toEqual([]);

    // The service cannot be reached at all: nothing tells whether it was carried out.
    server.use(
      noAnswer('post', '/inventory/:id/adjust-stock'),
      noAnswer('get', '/inventory/:id/history'),
    );
    await user.click(form.getByRole('button', { name: 'Theft/Loss' }));
    await user.click(form.getByRole('button', { name: 'Apply Adjustment' }));
    await waitFor(() => expect(screen.queryByRole('dialog')).not.toBeInTheDocument());
    const [queued] = useMutationQueue.getState().mutations;
    expect(queued?.payload).toEqual({
      adjustmentType: 'decrease',
      quantity: 60,
      reason: 'Theft/Loss',
    });
    await waitFor(() => expect(cellsOf('Malt 33cl')[5]).toBe('0'));
  });

  it('opens the adjustment afresh for each item', async () => {
    const { user } = renderPage();
    await screen.findByText('Malt 33cl');
    await user.click(within(rowOf('Malt 33cl')).getByRole('button', { name: 'Adjust Stock' }));
    let form = within(dialog('Adjust Stock — Malt 33cl'));
    await user.click(form.getByRole('button', { name: 'Reset' }));
    await user.type(form.getByPlaceholderText('Or type a custom reason'), 'x');
    await user.click(form.getByRole('button', { name: 'Cancel' }));
    await user.click(within(rowOf('Sugar 500g')).getByRole('button', { name: 'Adjust Stock' }));
    form = within(dialog('Adjust Stock — Sugar 500g'));
    expect(form.getByRole('button', { name: 'Increase' })).toHaveAttribute('aria-pressed', 'true');
    expect(form.getByLabelText('Quantity')).toHaveValue('0');
    expect(form.getByPlaceholderText('Or type a custom reason')).toHaveValue('');
  });

  it('asks before deleting and keeps asking when the deletion is refused', async () => {
    const { user } = renderPage();
    await screen.findByText('Malt 33cl');
    server.use(failWith('delete', '/inventory/:id', 409, { message: 'Item has sales.' }));
    await user.click(within(rowOf('Malt 33cl')).getByRole('button', { name: 'Delete' }));
    const confirm = dialog('Delete item');
    expect(confirm).toHaveTextContent('Delete "Malt 33cl"? This cannot be undone.');
    await user.click(within(confirm).getByRole('button', { name: 'Delete' }));
    await waitFor(() => expect(toasts()).toContain('Item has sales.'));
    expect(dialog('Delete item')).toBeInTheDocument();
  });

  it('issues a barcode for an item without one and reloads', async () => {
    const { user, records } = renderPage();
    await screen.findByText('Sugar 500g');
    await user.click(within(rowOf('Sugar 500g')).getByRole('button', { name: 'Generate barcode' }));
    await waitFor(() => expect(toasts()).toContain('Barcode generated.'));
    expect(records.find((item) => item._id === 'item-sugar')?.barcode).toBe('NVitem-sugar');
    expect(await screen.findByText(/• NVitem-sugar/)).toBeInTheDocument();
  });
});
