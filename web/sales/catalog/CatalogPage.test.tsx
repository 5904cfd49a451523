import { render, screen, waitFor, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';

import { useToastStore } from '../../core/toast/toast-store';
import { collectionHandlers } from '../../test/msw/handlers/collection';
import { failWith } from '../../test/msw/handlers/errors';
import { server, startMockService } from '../../test/msw/server';
import { resetShellStores, signIn } from '../../test/shell-fixtures';

import { CatalogPage } from './CatalogPage';
import type { CatalogItem } from './catalog-item';

startMockService();

const toasts = () => useToastStore.getState().toasts.map((entry) => entry.message);
const rowOf = (name: string) => screen.getByText(name).closest('tr') as HTMLElement;

function renderPage(items: CatalogItem[]) {
  const service = collectionHandlers<CatalogItem>('/catalog', items, {
    listAs: 'data',
    idPrefix: 'cat',
  });
  server.use(...service.handlers);
  render(<CatalogPage />);
  return { user: userEvent.setup(), records: service.records };
}

const tea: CatalogItem = {
  _id: 'c1',
  name: 'Green tea',
  description: 'Loose leaf',
  price: 0,
  type: 'product',
  unit: '',
  currency: 'NGN',
};
const consult: CatalogItem = {
  _id: 'c2',
  name: 'Consulting',
  price: 1500,
  type: 'service',
  unit: 'hour',
  currency: 'USD',
};

beforeEach(() => {
  resetShellStores();
  useToastStore.setState({ toasts: [] });
  signIn('BUSINESS_OWNER');
});

describe('the catalog', () => {
  it('lists the items and filters them by type on this side', async () => {
    const { user } = renderPage([tea, consult]);
    await screen.findByText('Green tea');
    expect(
      within(rowOf('Consulting'))
        .getAllByRole('cell')
        .map((cell) => cell.textContent),
    ).toEqual(['Consulting', 'Service', 'hour', 'USD 1,500', 'EditDelete']);
    expect(within(rowOf('Green tea')).getAllByRole('cell')[0]).toHaveTextContent(
      'Green teaLoose leaf',
    );

    await user.selectOptions(screen.getByRole('combobox', { name: 'Type' }), 'service');
    expect(screen.queryByText('Green tea')).not.toBeInTheDocument();
    await user.type(screen.getByRole('searchbox', { name: 'Search catalog' }), 'zzz');
    expect(screen.getByText('No catalog items found. Add one!')).toBeInTheDocument();
  });

  it('shows the list alone to staff who may not manage it', async () => {
    signIn('SHOP_ATTENDANT', { view_catalog: true });
    renderPage([tea]);
    await screen.findByText('Green tea');
    expect(screen.queryByRole('button', { name: '+ Add Item' })).not.toBeInTheDocument();
    expect(screen.queryByRole('columnheader', { name: 'Actions' })).not.toBeInTheDocument();
  });

  it('adds an item with its typed price as a number and the currency in capitals', async () => {
    const { user, records } = renderPage([]);
    await screen.findByText('No catalog items found. Add one!');
    await user.click(screen.getByRole('button', { name: '+ Add Item' }));
    const dialog = screen.getByRole('dialog', { name: 'Add Catalog Item' });
    await user.type(within(dialog).getByLabelText('Name'), 'Delivery');
    await user.click(within(dialog).getByRole('button', { name: 'Service' }));
    await user.type(within(dialog).getByLabelText('Price'), '2500');
    await user.clear(within(dialog).getByLabelText('Currency'));
    await user.type(within(dialog).getByLabelText('Currency'), 'usd');
    await user.click(within(dialog).getByRole('button', { name: 'Save Item' }));

    await screen.findByText('Delivery');
    expect(toasts()).toContain('Catalog item created.');
    expect(records[0]).toMatchObject({
      name: 'Delivery',
      description: '',
      price: 2500,
      type: 'service',
      unit: '',
      currency: 'USD',
    });
  });

  it('edits an item priced 0 from a form showing 0, and keeps the dialog open on a refusal', async () => {
    const { user, records } = renderPage([tea]);
    await screen.findByText('Green tea');
    await user.click(within(rowOf('Green tea')).getByRole('button', { name: 'Edit' }));
    const dialog = screen.getByRole('dialog', { name: 'Edit Catalog Item' });
    expect(within(dialog).getByLabelText('Price')).toHaveValue('0');

    server.use(failWith('patch', '/catalog/c1', 422, { message: 'Price too low' }));
    await user.click(within(dialog).getByRole('button', { name: 'Save Item' }));
    await waitFor(() => expect(toasts()).toContain('Price too low'));
    expect(screen.getByRole('dialog', { name: 'Edit Catalog Item' })).toBeInTheDocument();

    server.resetHandlers();
    server.use(
      ...collectionHandlers<CatalogItem>('/catalog', records, { listAs: 'data' }).handlers,
    );
    await user.clear(within(dialog).getByLabelText('Price'));
    await user.type(within(dialog).getByLabelText('Price'), '350');
    await user.click(within(dialog).getByRole('button', { name: 'Save Item' }));
    await waitFor(() => expect(toasts()).toContain('Catalog item updated.'));
    expect(await screen.findByText('₦350')).toBeInTheDocument();
  });

  it('deletes an item once confirmed', async () => {
    const { user, records } = renderPage([tea, consult]);
    await screen.findByText('Green tea');
    await user.click(within(rowOf('Green tea')).getByRole('button', { name: 'Delete' }));
    const dialog = screen.getByRole('dialog', { name: 'Delete catalog item' });
    expect(dialog).toHaveTextContent('Delete "Green tea"? This cannot be undone.');
    await user.click(within(dialog).getByRole('button', { name: 'Delete' }));
    await waitFor(() => expect(screen.queryByText('Green tea')).not.toBeInTheDocument());
    expect(toasts()).toContain('Catalog item deleted.');
    expect(records.map((r) => r._id)).toEqual(['c2']);
  });

  it('says so when the catalog cannot be loaded', async () => {
    vi.spyOn(console, 'error').mockImplementation(() => {});
    server.use(failWith('get', '/catalog', 500));
    render(<CatalogPage />);
    await waitFor(() => expect(toasts()).toContain('Failed to load catalog.'));
    expect(screen.getByText('No catalog items found. Add one!')).toBeInTheDocument();
  });
});
