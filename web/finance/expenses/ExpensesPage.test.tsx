import { fireEvent, render, screen, waitFor, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { http, HttpResponse } from 'msw';

import { useAuthStore } from '../../core/auth/auth-store';
import { useMutationQueue } from '../../core/offline/mutation-queue';
import { writeCache } from '../../core/offline/response-cache';
import { useToastStore } from '../../core/toast/toast-store';
import { buildBranch, buildExpense, buildUser } from '../../test/msw/builders';
import { branchesHandlers } from '../../test/msw/handlers/branches';
import { failWith } from '../../test/msw/handlers/errors';
import { expensesHandlers } from '../../test/msw/handlers/expenses';
import { apiUrl, recordRequests, server, startMockService } from '../../test/msw/server';
import { inTimeZone } from '../../test/time-zone';
import { amountRefusal } from '../ledger/form-checks';

import { ExpensesPage } from './ExpensesPage';
import type { Expense } from './expense';
import { branchRefusal } from './expense-form';

startMockService();
const log = recordRequests();

const toasts = () => useToastStore.getState().toasts.map((entry) => entry.message);
const queued = () => useMutationQueue.getState().mutations;
const goOffline = () => server.use(http.all(apiUrl('*'), () => HttpResponse.error()));

const yaba = buildBranch({ _id: 'b1', branchName: 'Yaba' });
const ikeja = buildBranch({ _id: 'b2', branchName: 'Ikeja' });

async function showExpenses(expenses: Expense[]) {
  const user = userEvent.setup();
  const service = expensesHandlers(expenses);
  server.use(...service.handlers, ...branchesHandlers([yaba, ikeja]).handlers);
  render(<ExpensesPage />);
  await waitFor(() => expect(screen.queryByText('Loading…')).not.toBeInTheDocument());
  return { user, service };
}

const rowOf = (title: string) => screen.getByText(title).closest('tr') as HTMLElement;
const sumOf = (label: string) =>
  screen.getByText(label, { selector: '.ledger-sum-label' }).nextElementSibling?.textContent;

beforeEach(() => {
  useAuthStore.setState({ user: buildUser({ _id: 'u1', role: 'BUSINESS_OWNER', branchId: 'b2' }) });
  useToastStore.setState({ toasts: [] });
  useMutationQueue.setState(useMutationQueue.getInitialState(), true);
});

afterEach(() => {
  vi.useRealTimers();
});

describe('the expenses list', () => {
  it('shows each row with its branch and creator, and sums the page', async () => {
    await showExpenses([
      buildExpense({ title: 'Electricity', amount: 25000, category: 'utility', branchId: 'b1' }),
      buildExpense({
        title: 'Water bill',
        amount: 6500.5,
        category: 'Utilities',
        description: 'March',
        createdBy: 'u9',
        branchId: 'b7',
      }),
      buildExpense({ title: 'Diesel', amount: 38000, category: 'operations' }),
    ]);

    expect(sumOf('Total (this page)')).toBe('₦69,500.5');
    expect(sumOf('Utilities')).toBe('₦31,500.5');
    expect(sumOf('Operations')).toBe('₦38,000');
    const cellsOf = (title: string) =>
      within(rowOf(title))
        .getAllByRole('cell')
        .slice(1, 5)
        .map((cell) => cell.textContent);
    expect(cellsOf('Electricity')).toEqual(['utility', '₦25,000', 'Yaba', 'Ada Obi']);
    expect(cellsOf('Water bill')).toEqual(['Utilities', '₦6,500.5', '—', 'System']);
    expect(within(rowOf('Water bill')).getByText('March')).toBeInTheDocument();
    const lists = (await log.all()).filter((request) => request.path === '/expenses');
    expect(lists.map((request) => request.query)).toEqual([{ page: '1', limit: '20' }]);
  });

  it('falls back to the kept page when no answer comes, with the offline strip', async () => {
    writeCache('expenses:::1:20', { data: [buildExpense({ title: 'Kept row' })] });
    goOffline();
    render(<ExpensesPage />);

    expect(await screen.findByText('Kept row')).toBeInTheDocument();
    expect(screen.getByRole('status')).toHaveTextContent('Offline — showing last-loaded data.');
    // A kept page without paging counts its own rows.
    expect(screen.getByText('Showing 1–1 of 1')).toBeInTheDocument();
  });
});

describe("an expense proposes the shop's day", () => {
  inTimeZone('Africa/Lagos');

  it('on the clock of this machine, and keeps it while the form stays open past midnight', async () => {
    vi.useFakeTimers({ toFake: ['Date'] });
    // 23:59:30 in Lagos on 10 March.
    vi.setSystemTime(new Date('2026-03-10T22:59:30Z'));
    const { user, service } = await showExpenses([]);

    await user.click(screen.getByRole('button', { name: '+ Add Expense' }));
    const dialog = screen.getByRole('dialog', { name: 'Add New Expense' });
    expect(within(dialog).getByLabelText('Date')).toHaveValue('2026-03-10');
    await waitFor(() => expect(within(dialog).getByLabelText('Branch')).toHaveValue('b2'));
    expect(within(dialog).getByLabelText('Category')).toHaveValue('operations');
    // 00:00:30 in Lagos on 11 March, still 10 March in UTC.
    vi.setSystemTime(new Date('2026-03-10T23:00:30Z'));
    await user.type(within(dialog).getByLabelText('Expense Title'), 'Generator repair');
    await user.type(within(dialog).getByLabelText('Amount (₦)'), '15000.75');
    await user.selectOptions(within(dialog).getByLabelText('Category'), 'maintenance');
    await user.click(within(dialog).getByRole('button', { name: 'Save Expense' }));

    await waitFor(() => expect(toasts()).toContain('Expense recorded.'));
    expect(service.records).toMatchObject([
      {
        title: 'Generator repair',
        amount: 15000.75,
        category: 'maintenance',
        description: '',
        date: '2026-03-10',
        branchId: 'b2',
      },
    ]);
    expect(await screen.findByText('Generator repair')).toBeInTheDocument();

    // Opened after midnight in Lagos, the form proposes the new day.
    await user.click(screen.getByRole('button', { name: '+ Add Expense' }));
    expect(screen.getByLabelText('Date')).toHaveValue('2026-03-11');
  });
});

describe('recording an expense', () => {
  it.each([
    ['a zero amount', '0', 'b1', amountRefusal],
    ['a negative amount', '-50', 'b1', amountRefusal],
    ['no branch', '50', '', branchRefusal],
  ])('refuses %s and sends nothing', async (_case, amount, branch, refusal) => {
    const { user } = await showExpenses([]);
    await user.click(screen.getByRole('button', { name: '+ Add Expense' }));
    await waitFor(() => expect(screen.getByLabelText('Branch')).toHaveValue('b2'));
    await user.type(screen.getByLabelText('Expense Title'), 'Fuel');
    await user.type(screen.getByLabelText('Amount (₦)'), amount);
    await user.selectOptions(screen.getByLabelText('Branch'), branch);
    const before = (await log.all()).length;
    // Past the browser's own check of required fields, which would stop an empty branch first.
    fireEvent.submit(screen.getByLabelText('Expense Title').closest('form') as HTMLFormElement);

    await waitFor(() => expect(toasts()).toContain(refusal));
    expect(screen.getByRole('dialog')).toBeInTheDocument();
    expect(await log.all()).toHaveLength(before);
  });

  it('keeps the dialog and its input when the service refuses', async () => {
    const { user } = await showExpenses([]);
    server.use(failWith('post', '/expenses', 400, { message: ['title is too long'] }));
    await user.click(screen.getByRole('button', { name: '+ Add Expense' }));
    await user.type(screen.getByLabelText('Expense Title'), 'Fuel');
    await user.type(screen.getByLabelText('Amount (₦)'), '900');
    await user.click(screen.getByRole('button', { name: 'Save Expense' }));

    await waitFor(() => expect(toasts()).toContain('title is too long'));
    expect(screen.getByLabelText('Expense Title')).toHaveValue('Fuel');
    expect(queued()).toEqual([]);
  });
});

describe('changes made without a connection', () => {
  it('shows an edit at once, marked pending, and sends the whole form', async () => {
    const diesel = buildExpense({
      _id: 'e1',
      title: 'Diesel',
      amount: 38000,
      date: '2026-03-05T00:00:00.000Z',
      branchId: { _id: 'b1', branchName: 'Yaba' },
    });
    const { user } = await showExpenses([diesel]);
    goOffline();

    await user.click(within(rowOf('Diesel')).getByRole('button', { name: 'Edit' }));
    const dialog = screen.getByRole('dialog', { name: 'Edit Expense' });
    expect(within(dialog).getByLabelText('Date')).toHaveValue('2026-03-05');
    expect(within(dialog).getByLabelText('Branch')).toHaveValue('b1');
    await user.clear(within(dialog).getByLabelText('Amount (₦)'));
    await user.type(within(dialog).getByLabelText('Amount (₦)'), '40000');
    await user.click(within(dialog).getByRole('button', { name: 'Save Expense' }));

    await screen.findByText('Pending Sync');
    expect(within(rowOf('Diesel')).getByText('₦40,000')).toBeInTheDocument();
    expect(sumOf('Total (this page)')).toBe('₦40,000');
    expect(queued()).toMatchObject([
      {
        method: 'PATCH',
        path: '/expenses/e1',
        payload: {
          title: 'Diesel',
          amount: 40000,
          category: 'operations',
          description: '',
          date: '2026-03-05',
          branchId: 'b1',
        },
      },
    ]);
    expect(toasts()).not.toContain('Expense updated.');
  });

  it('hides an expense deleted offline', async () => {
    const { user } = await showExpenses([
      buildExpense({ _id: 'e1', title: 'Diesel' }),
      buildExpense({ _id: 'e2', title: 'Water bill' }),
    ]);
    goOffline();
    await user.click(within(rowOf('Diesel')).getByRole('button', { name: 'Delete' }));
    expect(screen.getByRole('dialog', { name: 'Delete expense' })).toHaveTextContent(
      'Delete "Diesel"? This cannot be undone.',
    );
    await user.click(within(screen.getByRole('dialog')).getByRole('button', { name: 'Delete' }));

    await waitFor(() => expect(screen.queryByText('Diesel')).not.toBeInTheDocument());
    expect(screen.getByText('Water bill')).toBeInTheDocument();
    expect(queued()).toMatchObject([{ method: 'DELETE', path: '/expenses/e1', entityId: 'e1' }]);
  });
});

describe('access', () => {
  it('shows the list and its sums without any control that changes an expense', async () => {
    useAuthStore.setState({
      user: buildUser({ role: 'BRANCH_MANAGER', customPermissions: { view_expenses: true } }),
    });
    await showExpenses([buildExpense({ title: 'Diesel', amount: 38000 })]);

    expect(screen.getByText('Diesel')).toBeInTheDocument();
    expect(sumOf('Total (this page)')).toBe('₦38,000');
    expect(screen.queryByRole('button', { name: '+ Add Expense' })).not.toBeInTheDocument();
    expect(screen.queryByRole('button', { name: 'Edit' })).not.toBeInTheDocument();
    expect(screen.queryByRole('button', { name: 'Delete' })).not.toBeInTheDocument();
  });
});
