import { render, screen, waitFor, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { http, HttpResponse } from 'msw';

import type { Category } from '../../core/records/category';
import { useToastStore } from '../../core/toast/toast-store';
import { buildCategory, buildListResponse } from '../../test/msw/builders';
import { categoriesHandlers } from '../../test/msw/handlers/categories';
import { failWith } from '../../test/msw/handlers/errors';
import { apiUrl, recordRequests, server, startMockService } from '../../test/msw/server';
import { resetShellStores, signIn } from '../../test/shell-fixtures';

import { CategoriesPage } from './CategoriesPage';

startMockService();
const log = recordRequests();

const toasts = () => useToastStore.getState().toasts.map((entry) => entry.message);
const rowOf = (name: string) => screen.getByRole('cell', { name }).closest('tr') as HTMLElement;

/** The service pages the categories and ignores any search. */
function renderPage(categories: Category[], total = categories.length) {
  const store = categoriesHandlers(categories);
  server.use(
    http.get(apiUrl('/categories/business'), () =>
      HttpResponse.json(buildListResponse(store.records, { limit: 20, total })),
    ),
    ...store.handlers,
  );
  render(<CategoriesPage />);
  return { user: userEvent.setup(), records: store.records };
}

beforeEach(() => {
  resetShellStores();
  useToastStore.setState({ toasts: [] });
  signIn('BUSINESS_OWNER');
});

describe('the category list', () => {
  it('shows names, descriptions and status, and searches only the page that came', async () => {
    const { user } = renderPage(
      [
        buildCategory({ name: 'Dairy', description: 'Milk and butter' }),
        buildCategory({ name: 'Drinks', description: '', isActive: false }),
      ],
      45,
    );
    await screen.findByText('Dairy');
    expect(
      within(rowOf('Drinks'))
        .getAllByRole('cell')
        .map((c) => c.textContent),
    ).toEqual(['Drinks', '—', 'Inactive', 'EditDelete']);
    await user.type(screen.getByRole('searchbox', { name: 'Search categories' }), 'DAI');
    await waitFor(() => expect(screen.queryByText('Drinks')).not.toBeInTheDocument());
    expect(screen.getByText('Dairy')).toBeInTheDocument();
    const asked = (await log.all()).filter((r) => r.method === 'GET').map((r) => r.query);
    expect(asked.at(-1)).toEqual({ page: '1', limit: '20' });

    await user.clear(screen.getByRole('searchbox', { name: 'Search categories' }));
    await user.type(screen.getByRole('searchbox', { name: 'Search categories' }), 'frozen');
    expect(await screen.findByText('No categories found. Add one!')).toBeInTheDocument();
    // The pager still counts what the service holds, and shows none of it.
    expect(screen.getByText('Showing 0–0 of 45 categories')).toBeInTheDocument();
  });

  it('shows no actions column to staff who may not manage stock', async () => {
    signIn('SHOP_ATTENDANT', { view_inventory: true });
    renderPage([buildCategory({ name: 'Dairy' })]);
    await screen.findByText('Dairy');
    expect(screen.queryByRole('columnheader', { name: 'Actions' })).not.toBeInTheDocument();
    expect(screen.queryByRole('button', { name: '+ Add Category' })).not.toBeInTheDocument();
  });
});

describe('saving and deleting a category', () => {
  it('adds an active category without offering the checkbox, and edits one with it', async () => {
    const { user } = renderPage([buildCategory({ _id: 'c-dairy', name: 'Dairy' })]);
    await screen.findByText('Dairy');
    await user.click(screen.getByRole('button', { name: '+ Add Category' }));
    let dialog = within(screen.getByRole('dialog', { name: 'Add New Category' }));
    expect(dialog.queryByRole('checkbox')).not.toBeInTheDocument();
    await user.type(dialog.getByLabelText('Category Name'), 'Frozen');
    await user.click(dialog.getByRole('button', { name: 'Save Category' }));
    await waitFor(() => expect(toasts()).toContain('Category created.'));

    await user.click(within(rowOf('Dairy')).getByRole('button', { name: 'Edit' }));
    dialog = within(screen.getByRole('dialog', { name: 'Edit Category' }));
    await user.click(dialog.getByRole('checkbox', { name: 'Active' }));
    await user.click(dialog.getByRole('button', { name: 'Save Category' }));
    await waitFor(() => expect(toasts()).toContain('Category updated.'));

    const writes = (await log.all()).filter((r) => r.method !== 'GET');
    expect(writes.map((r) => [r.method, r.path, r.body])).toEqual([
      ['POST', '/categories/business', { name: 'Frozen', description: '', isActive: true }],
      ['PUT', '/categories/business/c-dairy', { name: 'Dairy', description: '', isActive: false }],
    ]);
  });

  it("keeps the dialog open with the service's message when a save is refused", async () => {
    const { user } = renderPage([]);
    await screen.findByText('No categories found. Add one!');
    server.use(failWith('post', '/categories/business', 409, { message: 'Already exists.' }));
    await user.click(screen.getByRole('button', { name: '+ Add Category' }));
    await user.type(screen.getByLabelText('Category Name'), 'Dairy');
    await user.click(screen.getByRole('button', { name: 'Save Category' }));
    await waitFor(() => expect(toasts()).toContain('Already exists.'));
    expect(screen.getByRole('dialog', { name: 'Add New Category' })).toBeInTheDocument();
  });

  it('warns that items lose the category, and deletes it', async () => {
    const { user, records } = renderPage([buildCategory({ _id: 'c-dairy', name: 'Dairy' })]);
    await screen.findByText('Dairy');
    await user.click(within(rowOf('Dairy')).getByRole('button', { name: 'Delete' }));
    const confirm = screen.getByRole('dialog', { name: 'Delete category' });
    expect(confirm).toHaveTextContent(
      'Delete "Dairy"? Items using this category will be uncategorized.',
    );
    await user.click(within(confirm).getByRole('button', { name: 'Delete' }));
    await waitFor(() => expect(toasts()).toContain('Category deleted.'));
    expect(records).toEqual([]);
  });
});
