import { render, screen, waitFor, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';

import type { InventoryItem } from '../../core/records/inventory-item';
import { useToastStore } from '../../core/toast/toast-store';
import { buildCategory, buildInventoryItem } from '../../test/msw/builders';
import { categoriesHandlers } from '../../test/msw/handlers/categories';
import { failWith } from '../../test/msw/handlers/errors';
import { inventoryHandlers } from '../../test/msw/handlers/inventory';
import { recordRequests, server, startMockService } from '../../test/msw/server';
import { resetShellStores, signIn } from '../../test/shell-fixtures';

import { BarcodeManagementPage } from './BarcodeManagementPage';

startMockService();
const log = recordRequests();

const toasts = () => useToastStore.getState().toasts.map((entry) => entry.message);
const rowOf = (name: string) =>
  screen.getByText(name, { selector: 'strong' }).closest('tr') as HTMLElement;
const cellsOf = (name: string) =>
  within(rowOf(name))
    .getAllByRole('cell')
    .map((cell) => cell.textContent);

const items = () => [
  buildInventoryItem({ _id: 'no-source', name: 'Beans', barcode: '6150001', barcodeSource: null }),
  buildInventoryItem({
    _id: 'issued',
    name: 'Garri',
    category: 'cat-x',
    barcode: '2000000000015',
    barcodeSource: 'NORVANE_GENERATED',
  }),
  buildInventoryItem({ _id: 'bare', name: 'Rice', barcode: null, barcodeSource: null }),
];

function renderPage(records: InventoryItem[] = items()) {
  const inventory = inventoryHandlers(records);
  server.use(
    ...inventory.handlers,
    ...categoriesHandlers([buildCategory({ _id: 'category-1', name: 'Grains' })]).handlers,
  );
  render(<BarcodeManagementPage />);
  return { user: userEvent.setup(), records: inventory.records };
}

const barcodeChanges = async () =>
  (await log.all()).filter((r) => r.method !== 'GET').map((r) => [r.method, r.path, r.body]);

beforeEach(() => {
  resetShellStores();
  useToastStore.setState({ toasts: [] });
  signIn('BUSINESS_OWNER');
});

describe('the barcode list', () => {
  it('shows each code, its source and status, and the actions each item allows', async () => {
    renderPage();
    await screen.findByText('Beans');
    expect(cellsOf('Beans')).toEqual([
      'BeansGrains',
      '6150001',
      '—',
      'Added',
      'Edit BarcodePrint Label',
    ]);
    expect(cellsOf('Garri')).toEqual([
      'Garricat-x',
      '2000000000015',
      'Norvane Generated',
      'Added',
      'Edit BarcodePrint Label',
    ]);
    expect(cellsOf('Rice')).toEqual(['RiceGrains', '—', '—', 'Not Added', 'Add Barcode']);
  });

  it('lets staff without the right to manage stock print labels only', async () => {
    signIn('SHOP_ATTENDANT', { view_inventory: true });
    renderPage();
    await screen.findByText('Beans');
    expect(cellsOf('Beans').at(-1)).toBe('Print Label');
    expect(cellsOf('Rice').at(-1)).toBe('');
  });

  it('sends the status and source filters only when chosen', async () => {
    const { user } = renderPage();
    await screen.findByText('Beans');
    await user.selectOptions(screen.getByRole('combobox', { name: 'Barcode status' }), 'missing');
    await user.selectOptions(
      screen.getByRole('combobox', { name: 'Barcode source' }),
      'NORVANE_GENERATED',
    );
    await waitFor(async () =>
      expect((await log.all()).filter((r) => r.path === '/inventory').at(-1)?.query).toEqual({
        page: '1',
        limit: '20',
        barcodeStatus: 'missing',
        barcodeSource: 'NORVANE_GENERATED',
      }),
    );
  });
});

describe('the barcode dialog', () => {
  it('opens a code without a source as an editable product code and saves a new one', async () => {
    const { user, records } = renderPage();
    await screen.findByText('Beans');
    await user.click(within(rowOf('Beans')).getByRole('button', { name: 'Edit Barcode' }));
    const dialog = within(screen.getByRole('dialog', { name: 'Barcode — Beans' }));
    const box = dialog.getByRole('textbox', { name: 'Scan or type barcode' });
    expect(box).toHaveValue('6150001');
    await user.clear(box);
    await user.type(box, ' 6150002 ');
    await user.click(dialog.getByRole('button', { name: 'Save Barcode' }));
    await waitFor(() => expect(toasts()).toContain('Barcode saved.'));
    expect(await barcodeChanges()).toEqual([
      [
        'PATCH',
        '/inventory/no-source/barcode',
        { barcode: '6150002', barcodeSource: 'MANUFACTURER' },
      ],
    ]);
    expect(records[0]?.barcode).toBe('6150002');
  });

  it('says a code was removed when its box is emptied, and needs a code for an item without one', async () => {
    const { user } = renderPage();
    await screen.findByText('Beans');
    await user.click(within(rowOf('Beans')).getByRole('button', { name: 'Edit Barcode' }));
    let dialog = within(screen.getByRole('dialog', { name: 'Barcode — Beans' }));
    await user.clear(dialog.getByRole('textbox', { name: 'Scan or type barcode' }));
    await user.click(dialog.getByRole('button', { name: 'Save Barcode' }));
    await waitFor(() => expect(toasts()).toEqual(['Barcode removed.']));
    expect(await barcodeChanges()).toEqual([
      ['PATCH', '/inventory/no-source/barcode', { barcode: null, barcodeSource: null }],
    ]);

    await user.click(within(rowOf('Rice')).getByRole('button', { name: 'Add Barcode' }));
    dialog = within(screen.getByRole('dialog', { name: 'Barcode — Rice' }));
    expect(dialog.getByRole('textbox', { name: 'Scan or type barcode' })).toBeRequired();
  });

  it('has the service issue a code in one request, even over a product code', async () => {
    const { user } = renderPage();
    await screen.findByText('Beans');
    await user.click(within(rowOf('Beans')).getByRole('button', { name: 'Edit Barcode' }));
    const dialog = within(screen.getByRole('dialog', { name: 'Barcode — Beans' }));
    await user.click(dialog.getByRole('button', { name: 'Generate Norvane Barcode' }));
    expect(
      dialog.getByText('A unique Norvane barcode will be generated immediately when you save.'),
    ).toBeInTheDocument();
    await user.click(dialog.getByRole('button', { name: 'Save Barcode' }));
    await waitFor(() => expect(toasts()).toContain('Barcode generated.'));
    expect(await barcodeChanges()).toEqual([
      ['POST', '/inventory/no-source/barcode/generate', undefined],
    ]);
  });

  it('offers only removal for an issued code, and keeps the dialog open when it fails', async () => {
    const { user } = renderPage();
    await screen.findByText('Garri');
    await user.click(within(rowOf('Garri')).getByRole('button', { name: 'Edit Barcode' }));
    const dialog = screen.getByRole('dialog', { name: 'Barcode — Garri' });
    expect(within(dialog).queryByRole('textbox')).not.toBeInTheDocument();
    expect(
      within(dialog)
        .getAllByRole('button')
        .map((b) => b.textContent),
    ).toEqual(['Close', 'Remove Barcode']);
    server.use(failWith('patch', '/inventory/:id/barcode', 500));
    await user.click(within(dialog).getByRole('button', { name: 'Remove Barcode' }));
    await waitFor(() => expect(toasts()).toContain('Failed to remove barcode.'));
    expect(screen.getByRole('dialog', { name: 'Barcode — Garri' })).toBeInTheDocument();
  });
});

describe('printing labels', () => {
  it('starts at one copy and asks for the typed number, kept within 1 to 100', async () => {
    vi.spyOn(URL, 'createObjectURL').mockReturnValue('blob:label');
    vi.spyOn(HTMLAnchorElement.prototype, 'click').mockImplementation(() => {});
    const { user } = renderPage();
    await screen.findByText('Garri');
    await user.click(within(rowOf('Garri')).getByRole('button', { name: 'Print Label' }));
    const dialog = within(screen.getByRole('dialog', { name: 'Print Label — Garri' }));
    const copies = dialog.getByLabelText('Copies');
    expect(copies).toHaveValue(1);
    await user.clear(copies);
    await user.type(copies, '250');
    await user.tab();
    expect(copies).toHaveValue(100);
    await user.click(dialog.getByRole('button', { name: 'Download PDF' }));
    await waitFor(() => expect(screen.queryByRole('dialog')).not.toBeInTheDocument());
    const labels = (await log.all()).filter((r) => r.path.endsWith('/label.pdf'));
    expect(labels.map((r) => r.query)).toEqual([{ copies: '100' }]);
  });

  it('keeps the dialog open when the label cannot be made', async () => {
    const { user } = renderPage();
    await screen.findByText('Garri');
    server.use(failWith('get', '/inventory/:id/barcode/label.pdf', 422));
    await user.click(within(rowOf('Garri')).getByRole('button', { name: 'Print Label' }));
    await user.click(screen.getByRole('button', { name: 'Download PDF' }));
    await waitFor(() => expect(toasts()).toContain('Failed to generate barcode label.'));
    expect(screen.getByRole('dialog', { name: 'Print Label — Garri' })).toBeInTheDocument();
  });
});
