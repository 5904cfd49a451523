import { render, screen, waitFor, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { http, HttpResponse } from 'msw';

import { useToastStore } from '../../core/toast/toast-store';
import { buildBranch, buildListResponse } from '../../test/msw/builders';
import { branchesHandlers } from '../../test/msw/handlers/branches';
import { categoriesHandlers } from '../../test/msw/handlers/categories';
import { failWith } from '../../test/msw/handlers/errors';
import { apiUrl, recordRequests, server, startMockService } from '../../test/msw/server';
import { resetShellStores, signIn } from '../../test/shell-fixtures';

import { ExpiryManagementPage } from './ExpiryManagementPage';

startMockService();
const log = recordRequests();

const toasts = () => useToastStore.getState().toasts.map((entry) => entry.message);

const yoghurt = {
  _id: 'yog',
  name: 'Yoghurt 500ml',
  category: { _id: 'c1', name: 'Dairy' },
  branchId: 'branch-ikeja',
  barcode: '',
  batchNumber: 'B2603-114',
  expiryDate: '2026-03-07',
  daysRemaining: -3,
  totalQuantity: 12,
};
const summary = {
  totalMonitored: 9,
  expiringIn3Months: 6,
  expiringIn2Months: 5,
  expiringIn1Month: 4,
  expiringIn2Weeks: 3,
  expiringIn1Week: 2,
};

function renderPage() {
  server.use(
    http.get(apiUrl('/inventory/expiry'), () => HttpResponse.json(buildListResponse([yoghurt]))),
    http.get(apiUrl('/inventory/expiry/summary'), () => HttpResponse.json(summary)),
    http.post(apiUrl('/inventory/:id/adjust-stock'), () => HttpResponse.json({})),
    ...categoriesHandlers([]).handlers,
    ...branchesHandlers([buildBranch({ _id: 'branch-ikeja', branchName: 'Ikeja' })]).handlers,
  );
  render(<ExpiryManagementPage />);
  return userEvent.setup();
}

const requestsTo = async (path: string) =>
  (await log.all()).filter((r) => r.method === 'GET' && r.path === path).map((r) => r.query);

beforeEach(() => {
  resetShellStores();
  useToastStore.setState({ toasts: [] });
  signIn('BUSINESS_OWNER');
});

describe('the expiry list', () => {
  it('shows each item with its date, days left, branch and badge', async () => {
    renderPage();
    await screen.findByText('Yoghurt 500ml');
    const row = screen.getByText('Yoghurt 500ml').closest('tr') as HTMLElement;
    expect(
      within(row)
        .getAllByRole('cell')
        .map((cell) => cell.textContent),
    ).toEqual([
      'Yoghurt 500mlDairy',
      '—',
      'B2603-114',
      new Date(Date.UTC(2026, 2, 7)).toLocaleDateString(undefined, { timeZone: 'UTC' }),
      '3d ago',
      '12',
      'Ikeja',
      'Expired',
      'Mark as Removed',
    ]);
  });

  it('picks the range with the summary cards, sends no range for "All", and 0 for a missing count', async () => {
    const user = renderPage();
    const expired = await screen.findByRole('button', { name: /^Expired/ });
    expect(expired).toHaveTextContent('Expired0');
    expect(screen.getByRole('button', { name: /^Total Monitored/ })).toHaveAttribute(
      'aria-pressed',
      'true',
    );
    await user.click(screen.getByRole('button', { name: /^Expiring in 2 Weeks/ }));
    expect(screen.getByRole('combobox', { name: 'Range' })).toHaveValue('2w');
    await waitFor(async () =>
      expect((await requestsTo('/inventory/expiry')).at(-1)).toEqual({
        page: '1',
        limit: '20',
        range: '2w',
      }),
    );
    await user.selectOptions(screen.getByRole('combobox', { name: 'Range' }), 'all');
    await waitFor(async () =>
      expect((await requestsTo('/inventory/expiry')).at(-1)).toEqual({ page: '1', limit: '20' }),
    );
    // The summary follows the branch only.
    expect(await requestsTo('/inventory/expiry/summary')).toEqual([{}]);
    await user.selectOptions(screen.getByRole('combobox', { name: 'Branch' }), 'branch-ikeja');
    await waitFor(async () =>
      expect(await requestsTo('/inventory/expiry/summary')).toEqual([
        {},
        { branchId: 'branch-ikeja' },
      ]),
    );
  });

  it('hides the write-off from staff without the expiry right', async () => {
    signIn('SHOP_ATTENDANT', { view_expiry: true, manage_inventory: true });
    renderPage();
    await screen.findByText('Yoghurt 500ml');
    expect(screen.queryByRole('columnheader', { name: 'Actions' })).not.toBeInTheDocument();
    expect(screen.queryByRole('button', { name: 'Mark as Removed' })).not.toBeInTheDocument();
  });

  it('says so when the list cannot be loaded', async () => {
    vi.spyOn(console, 'error').mockImplementation(() => {});
    renderPage();
    server.use(failWith('get', '/inventory/expiry', 500));
    await waitFor(() => expect(toasts()).toContain('Failed to load expiry data.'));
  });
});

describe('marking an item as removed', () => {
  it('resets its stock to 0 after the confirmation, which only its buttons close', async () => {
    const user = renderPage();
    await screen.findByText('Yoghurt 500ml');
    await user.click(screen.getByRole('button', { name: 'Mark as Removed' }));
    const confirm = screen.getByRole('dialog', { name: 'Mark as Removed' });
    expect(confirm).toHaveTextContent(
      'This will reset stock for Yoghurt 500ml to 0 (expired/write-off). This cannot be undone.',
    );
    await user.pointer({ keys: '[MouseLeft]', target: confirm.parentElement as HTMLElement });
    expect(screen.getByRole('dialog', { name: 'Mark as Removed' })).toBeInTheDocument();

    server.use(
      http.post(
        apiUrl('/inventory/:id/adjust-stock'),
        () => HttpResponse.json({ message: 'Not allowed.' }, { status: 403 }),
        { once: true },
      ),
    );
    await user.click(within(confirm).getByRole('button', { name: 'Confirm Removal' }));
    await waitFor(() => expect(toasts()).toContain('Not allowed.'));
    expect(screen.getByRole('dialog', { name: 'Mark as Removed' })).toBeInTheDocument();

    await user.click(within(confirm).getByRole('button', { name: 'Confirm Removal' }));
    await waitFor(() => expect(toasts()).toContain('Item marked as removed from stock.'));
    expect(screen.queryByRole('dialog')).not.toBeInTheDocument();
    const sent = (await log.all()).filter((r) => r.method === 'POST');
    expect(sent.map((r) => [r.path, r.body])).toEqual([
      [
        '/inventory/yog/adjust-stock',
        { adjustmentType: 'reset', quantity: 0, reason: 'Marked as removed (expired)' },
      ],
      [
        '/inventory/yog/adjust-stock',
        { adjustmentType: 'reset', quantity: 0, reason: 'Marked as removed (expired)' },
      ],
    ]);
  });
});
