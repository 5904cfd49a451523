import { act, render, screen, waitFor, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { http, HttpResponse } from 'msw';

import { useAuthStore } from '../../core/auth/auth-store';
import { todayIsoDate } from '../../core/dates/calendar-day';
import { mutationDescriptors } from '../../core/offline/mutation-descriptors';
import { useMutationQueue } from '../../core/offline/mutation-queue';
import { readCache, writeCache } from '../../core/offline/response-cache';
import type { Debt } from '../../core/records/debt';
import { useToastStore } from '../../core/toast/toast-store';
import { signInAs, testOwner } from '../../test/business-session';
import { buildDebt, buildUser } from '../../test/msw/builders';
import { debtsHandlers } from '../../test/msw/handlers/debts';
import { failWith } from '../../test/msw/handlers/errors';
import { apiUrl, recordRequests, server, startMockService } from '../../test/msw/server';
import { inTimeZone, lagosHalfPastMidnight } from '../../test/time-zone';
import { amountRefusal } from '../ledger/form-checks';

import { CreditorsPage, DebtorsPage } from './DebtsPage';

startMockService();
const log = recordRequests();

const toasts = () => useToastStore.getState().toasts.map((entry) => entry.message);
const queued = () => useMutationQueue.getState().mutations;

/** Every request from now on fails without an answer, as with the line down. */
const goOffline = () => server.use(http.all(apiUrl('*'), () => HttpResponse.error()));

async function showDebtors(debts: Debt[], page = <DebtorsPage />) {
  const user = userEvent.setup();
  const service = debtsHandlers(debts);
  server.use(...service.handlers);
  const view = render(page);
  await waitFor(() => expect(screen.queryByText('Loading…')).not.toBeInTheDocument());
  return { user, service, unmount: view.unmount };
}

const rowOf = (party: string) => screen.getByText(party).closest('tr') as HTMLElement;
const cells = (party: string) =>
  within(rowOf(party))
    .getAllByRole('cell')
    .map((cell) => cell.textContent);

beforeEach(() => {
  useAuthStore.setState({ user: buildUser({ _id: 'u1', role: 'BUSINESS_OWNER' }) });
  useToastStore.setState({ toasts: [] });
  useMutationQueue.setState(useMutationQueue.getInitialState(), true);
});

describe('loading the debts', () => {
  it('asks for the page of its type without empty filters and keeps it under its key', async () => {
    await showDebtors([buildDebt({ partyName: 'Ngozi Eze' })]);

    expect(screen.getByText('Ngozi Eze')).toBeInTheDocument();
    const [request] = await log.all();
    expect(request?.query).toEqual({ type: 'RECEIVABLE', page: '1', limit: '20' });
    expect(JSON.stringify(readCache('debts:RECEIVABLE:::1:20'))).toContain('Ngozi Eze');
    expect(screen.getByText('Showing 1–1 of 1')).toBeInTheDocument();
  });

  it('goes back to page 1 and asks once when a search is typed on page 3', async () => {
    // One row a page is enough: only the paging matters here.
    server.use(
      http.get(apiUrl('/debts'), ({ request }) => {
        const page = Number(new URL(request.url).searchParams.get('page'));
        return HttpResponse.json({
          data: [buildDebt({ partyName: `Party on page ${page}` })],
          meta: { page, limit: 20, total: 45, lastPage: 3 },
        });
      }),
    );
    const user = userEvent.setup();
    render(<DebtorsPage />);
    await screen.findByText('Party on page 1');
    await user.click(screen.getByRole('button', { name: 'Next' }));
    await screen.findByText('Party on page 2');
    await user.click(screen.getByRole('button', { name: 'Next' }));
    await screen.findByText('Page 3 of 3');

    await user.type(screen.getByRole('searchbox', { name: 'Search customers' }), 'ade');
    await screen.findByText('Party on page 1');

    const searches = (await log.all()).filter((request) => request.query.search !== undefined);
    expect(searches.map((request) => request.query)).toEqual([
      { type: 'RECEIVABLE', page: '1', limit: '20', search: 'ade' },
    ]);
  });

  it('shows the page kept for the same query, with the offline strip, when no answer comes', async () => {
    const { unmount } = await showDebtors([buildDebt({ partyName: 'Ngozi Eze' })]);
    unmount();
    goOffline();
    render(<DebtorsPage />);

    expect(await screen.findByRole('status')).toHaveTextContent(
      "Offline — showing last-loaded data. Changes will sync automatically once you're back online.",
    );
    expect(screen.getByText('Ngozi Eze')).toBeInTheDocument();
  });

  it.each([
    ['no answer comes and nothing is kept', false, () => HttpResponse.error()],
    [
      'the service answers with an error, even with a page kept',
      true,
      () => HttpResponse.json({ message: 'Boom' }, { status: 500 }),
    ],
  ])('says the list failed to load when %s', async (_case, kept, answer) => {
    if (kept) {
      const page = { data: [buildDebt({ partyName: 'Old Row' })], meta: {} };
      writeCache('debts:RECEIVABLE:::1:20', page);
    }
    const logged = vi.spyOn(console, 'error').mockImplementation(() => {});
    server.use(http.get(apiUrl('/debts'), answer));
    render(<DebtorsPage />);

    await waitFor(() =>
      expect(toasts()).toContain('Failed to load debtors (accounts receivable).'),
    );
    expect(logged).toHaveBeenCalled();
    expect(screen.queryByRole('status')).not.toBeInTheDocument();
    expect(screen.queryByText('Old Row')).not.toBeInTheDocument();
  });
});

describe('changes made without a connection', () => {
  const today = todayIsoDate();

  it.each([
    {
      change: 'a repayment larger than what remains',
      debt: { amount: 10000, paidAmount: 6000, remainingAmount: 4000, status: 'PARTIALLY_PAID' },
      open: 'Log Repayment',
      field: 'Amount Paid (₦)',
      amount: '5000',
      path: 'repay',
      shown: ['₦10,000', '₦11,000', '₦0', 'Paid'],
      canRepay: false,
    },
    {
      change: 'an amount added to a paid debt',
      debt: { amount: 10000, paidAmount: 10000, remainingAmount: 0, status: 'PAID' },
      open: 'Add More',
      field: 'Additional Amount (₦)',
      amount: '2000',
      path: 'add-debt',
      shown: ['₦12,000', '₦10,000', '₦2,000', 'Partially Paid'],
      canRepay: true,
    },
    {
      change: 'an amount added to an unpaid debt',
      debt: { amount: 5000, paidAmount: 0, remainingAmount: 5000, status: 'UNPAID' },
      open: 'Add More',
      field: 'Additional Amount (₦)',
      amount: '500.5',
      path: 'add-debt',
      shown: ['₦5,500.5', '₦0', '₦5,500.5', 'Unpaid'],
      canRepay: true,
    },
  ] as const)('shows $change at once, marked pending', async (row) => {
    const debt = buildDebt({ _id: 'd1', partyName: 'Ngozi Eze', ...row.debt });
    const { user } = await showDebtors([debt]);
    goOffline();

    await user.click(within(rowOf('Ngozi Eze')).getByRole('button', { name: row.open }));
    await user.type(screen.getByLabelText(row.field), row.amount);
    await user.click(
      within(screen.getByRole('dialog')).getByRole('button', { name: /^(Log|Add)/ }),
    );

    await screen.findByText('Pending Sync');
    expect(screen.queryByRole('dialog')).not.toBeInTheDocument();
    expect(cells('Ngozi Eze').slice(1, 5)).toEqual(row.shown);
    expect(
      within(rowOf('Ngozi Eze')).queryByRole('button', { name: 'Log Repayment' }) !== null,
    ).toBe(row.canRepay);
    expect(queued()).toMatchObject([
      {
        path: `/debts/d1/${row.path}`,
        payload: { amount: Number(row.amount), date: today },
        displaySnapshot: { type: 'RECEIVABLE' },
      },
    ]);
    expect(toasts()).toContain('No connection — change saved and will sync automatically.');
    expect(toasts()).not.toContain('Repayment logged.');
    expect(toasts()).not.toContain('Debt increased.');
  });

  it('hides a debt deleted offline and sends the deletion on reconnection', async () => {
    // A replay sends only for somebody signed in.
    signInAs(testOwner);
    onTestFinished(() => signInAs(null));
    const { user, service } = await showDebtors([buildDebt({ _id: 'd1', partyName: 'Ngozi Eze' })]);
    goOffline();
    await user.click(within(rowOf('Ngozi Eze')).getByRole('button', { name: 'Delete' }));
    expect(screen.getByRole('dialog', { name: 'Delete record' })).toHaveTextContent(
      'Delete this record for "Ngozi Eze"? This cannot be undone.',
    );
    await user.click(within(screen.getByRole('dialog')).getByRole('button', { name: 'Delete' }));

    await screen.findByText('No records found.');
    expect(service.records).toHaveLength(1);
    server.resetHandlers();
    server.use(...service.handlers);
    const sentBefore = (await log.all()).length;
    await act(() => useMutationQueue.getState().processQueue());

    expect(service.records).toEqual([]);
    const replayed = (await log.all()).slice(sentBefore);
    expect(replayed.filter((request) => request.method === 'DELETE')).toMatchObject([
      { path: '/debts/d1' },
    ]);
  });

  it.each([
    ['debtors', <DebtorsPage key="d" />, 'Walk-in Ade', 'Mill Supplies'],
    ['creditors', <CreditorsPage key="c" />, 'Mill Supplies', 'Walk-in Ade'],
  ])(
    'lists on the %s page only the debts of its own type made offline',
    async (_page, page, own, other) => {
      const debt = { amount: 900, dateIncurred: '2026-03-01', dueDate: '2026-03-31' };
      const run = useMutationQueue.getState().run;
      goOffline();
      await run(
        mutationDescriptors.debtors.create({
          ...debt,
          type: 'RECEIVABLE',
          partyName: 'Walk-in Ade',
        }),
      );
      await run(
        mutationDescriptors.debtors.create({
          ...debt,
          type: 'PAYABLE',
          partyName: 'Mill Supplies',
        }),
      );
      server.resetHandlers();
      await showDebtors([buildDebt({ partyName: 'Listed Party', type: 'RECEIVABLE' })], page);

      expect(screen.getByText(own)).toBeInTheDocument();
      expect(screen.queryByText(other)).not.toBeInTheDocument();
      const names = screen
        .getAllByRole('row')
        .slice(1)
        .map((row) => row.querySelector('strong')?.textContent);
      expect(names[0]).toBe(own);
    },
  );

  it('shows what the service holds once the queue has sent the change', async () => {
    // A replay sends only for somebody signed in.
    signInAs(testOwner);
    onTestFinished(() => signInAs(null));
    const { user, service } = await showDebtors([]);
    goOffline();
    await user.click(screen.getByRole('button', { name: '+ Add Debtor' }));
    await user.type(screen.getByLabelText('Customer Name'), 'Chidi Eze');
    await user.type(screen.getByLabelText('Amount (₦)'), '7000');
    await user.type(screen.getByLabelText('Due Date'), '2026-12-31');
    await user.click(screen.getByRole('button', { name: 'Save' }));
    await screen.findByText('Pending Sync');

    server.resetHandlers();
    server.use(...service.handlers);
    await act(() => useMutationQueue.getState().processQueue());

    // Without a reload the row would be gone: it has left the queue, and the kept page lacks it.
    expect(await screen.findByText('Chidi Eze')).toBeInTheDocument();
    expect(screen.queryByText('Pending Sync')).not.toBeInTheDocument();
    expect(service.records).toMatchObject([
      { partyName: 'Chidi Eze', amount: 7000, type: 'RECEIVABLE', dateIncurred: todayIsoDate() },
    ]);
  });
});

describe("the dialogs propose the shop's day", () => {
  inTimeZone('Africa/Lagos');
  afterEach(() => {
    vi.useRealTimers();
  });

  it('on the clock of this machine, not the UTC date', async () => {
    vi.useFakeTimers({ toFake: ['Date'] });
    vi.setSystemTime(lagosHalfPastMidnight);
    const { user } = await showDebtors([buildDebt({ _id: 'd1', partyName: 'Ngozi Eze' })]);

    await user.click(screen.getByRole('button', { name: '+ Add Debtor' }));
    expect(screen.getByLabelText('Date Incurred')).toHaveValue('2026-03-10');
    await user.click(screen.getByRole('button', { name: 'Cancel' }));
    for (const action of ['Log Repayment', 'Add More']) {
      await user.click(within(rowOf('Ngozi Eze')).getByRole('button', { name: action }));
      expect(within(screen.getByRole('dialog')).getByLabelText('Date')).toHaveValue('2026-03-10');
      await user.click(screen.getByRole('button', { name: 'Cancel' }));
    }
  });
});

describe('changes sent to the service', () => {
  it('logs a repayment and shows the service answer', async () => {
    const debt = buildDebt({
      _id: 'd1',
      partyName: 'Ngozi Eze',
      amount: 5000,
      remainingAmount: 5000,
    });
    const { user } = await showDebtors([debt]);

    await user.click(within(rowOf('Ngozi Eze')).getByRole('button', { name: 'Log Repayment' }));
    expect(screen.getByRole('dialog', { name: 'Log Repayment — Ngozi Eze' })).toHaveTextContent(
      'Remaining: ₦5,000',
    );
    await user.type(screen.getByLabelText('Amount Paid (₦)'), '2000');
    await user.type(screen.getByLabelText('Note (optional)'), 'cash at the counter');
    await user.click(
      within(screen.getByRole('dialog')).getByRole('button', { name: 'Log Repayment' }),
    );

    await waitFor(() => expect(toasts()).toContain('Repayment logged.'));
    await waitFor(() => expect(cells('Ngozi Eze')[3]).toBe('₦3,000'));
    expect(queued()).toEqual([]);
    const patch = (await log.all()).find((request) => request.method === 'PATCH');
    expect(patch?.body).toEqual({
      amount: 2000,
      date: todayIsoDate(),
      note: 'cash at the counter',
    });
  });

  it('keeps the dialog and its input when the service refuses the change', async () => {
    const { user } = await showDebtors([buildDebt({ _id: 'd1', partyName: 'Ngozi Eze' })]);
    server.use(
      failWith('patch', '/debts/:id/repay', 422, { message: 'Repayment exceeds the balance.' }),
    );

    await user.click(within(rowOf('Ngozi Eze')).getByRole('button', { name: 'Log Repayment' }));
    await user.type(screen.getByLabelText('Amount Paid (₦)'), '9000');
    await user.click(
      within(screen.getByRole('dialog')).getByRole('button', { name: 'Log Repayment' }),
    );

    await waitFor(() => expect(toasts()).toContain('Repayment exceeds the balance.'));
    expect(screen.getByLabelText('Amount Paid (₦)')).toHaveValue('9000');
    expect(queued()).toEqual([]);
  });

  it.each([
    ['a repayment of 0', 'Log Repayment', 'Amount Paid (₦)', '0'],
    ['a negative repayment', 'Log Repayment', 'Amount Paid (₦)', '-500'],
    ['an added amount of 0', 'Add More', 'Additional Amount (₦)', '0'],
    ['a negative added amount', 'Add More', 'Additional Amount (₦)', '-1'],
  ])('refuses %s and sends nothing', async (_case, open, field, amount) => {
    const { user } = await showDebtors([buildDebt({ _id: 'd1', partyName: 'Ngozi Eze' })]);
    const before = (await log.all()).length;

    await user.click(within(rowOf('Ngozi Eze')).getByRole('button', { name: open }));
    await user.type(screen.getByLabelText(field), amount);
    await user.click(
      within(screen.getByRole('dialog')).getByRole('button', { name: /^(Log|Add)/ }),
    );

    // Said at the field; the form cannot be sent while it shows.
    expect(within(screen.getByRole('dialog')).getByRole('alert')).toHaveTextContent(amountRefusal);
    expect(screen.getByLabelText(field)).toBeInvalid();
    expect(screen.getByRole('dialog')).toBeInTheDocument();
    expect(await log.all()).toHaveLength(before);
    expect(queued()).toEqual([]);
  });
});

describe('access', () => {
  it('shows the list without any control that changes a debt to a user who may only view', async () => {
    useAuthStore.setState({
      user: buildUser({ role: 'SHOP_ATTENDANT', customPermissions: { view_debtors: true } }),
    });
    await showDebtors([buildDebt({ partyName: 'Ngozi Eze', status: 'UNPAID' })], <CreditorsPage />);

    expect(
      screen.getByRole('heading', { name: 'Creditors (Accounts Payable)' }),
    ).toBeInTheDocument();
    expect(screen.getByText('Ngozi Eze')).toBeInTheDocument();
    expect(screen.queryByRole('button', { name: '+ Add Creditor' })).not.toBeInTheDocument();
    for (const action of ['Log Repayment', 'Add More', 'Delete']) {
      expect(screen.queryByRole('button', { name: action })).not.toBeInTheDocument();
    }
    expect(screen.getByRole('searchbox', { name: 'Search suppliers' })).toHaveAttribute(
      'placeholder',
      'Search suppliers…',
    );
  });
});
