import { fireEvent, render, screen, waitFor, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { http, HttpResponse } from 'msw';

import { saveFile } from '../../core/files/save-file';
import { useToastStore } from '../../core/toast/toast-store';
import { buildAggregatedReport, buildBranch } from '../../test/msw/builders';
import { analyticsHandlers } from '../../test/msw/handlers/analytics';
import { branchesHandlers } from '../../test/msw/handlers/branches';
import { failWith } from '../../test/msw/handlers/errors';
import { apiUrl, recordRequests, server, startMockService } from '../../test/msw/server';
import { readWorkbook } from '../../test/xlsx-rows';

import { ReportsPage } from './ReportsPage';

vi.mock('../../core/files/save-file', async (importOriginal) => ({
  ...(await importOriginal<typeof import('../../core/files/save-file')>()),
  saveFile: vi.fn(),
}));

startMockService();
const log = recordRequests();

const yaba = buildBranch({ _id: 'yaba', branchName: 'Yaba Branch' });
const ikeja = buildBranch({ _id: 'ikeja', branchName: 'Ikeja Branch' });

beforeEach(() => {
  useToastStore.setState({ toasts: [] });
  vi.spyOn(console, 'error').mockImplementation(() => {});
});

async function renderReports() {
  const user = userEvent.setup();
  render(<ReportsPage />);
  await waitFor(() => expect(screen.queryByText('Loading reports…')).toBeNull());
  return user;
}

const reportRequests = async () =>
  (await log.all())
    .filter((request) => request.path === '/analytics/aggregated-reports')
    .map((request) => request.query);

const cardValue = (label: string) =>
  within(screen.getByRole('group', { name: label })).getByText(
    (_, element) => element?.classList.contains('finance-card-value') ?? false,
  ).textContent;

const tableRows = () =>
  within(screen.getByRole('table'))
    .getAllByRole('row')
    .map((row) =>
      within(row)
        .queryAllByRole('cell')
        .map((cell) => cell.textContent),
    )
    .filter((cells) => cells.length > 0);

const toasts = () => useToastStore.getState().toasts.map((entry) => entry.message);

describe('ReportsPage', () => {
  it('loads all branches first, and again for each branch chosen, saying so meanwhile', async () => {
    let answerBranch = () => {};
    const branchAnswered = new Promise<void>((resolve) => (answerBranch = resolve));
    server.use(
      ...branchesHandlers([yaba, ikeja]).handlers,
      http.get(apiUrl('/analytics/aggregated-reports'), async ({ request }) => {
        if (new URL(request.url).searchParams.has('branchId')) await branchAnswered;
        return HttpResponse.json(buildAggregatedReport());
      }),
    );
    const user = await renderReports();
    const filter = screen.getByRole('combobox', { name: 'Branch' });
    expect(
      within(filter)
        .getAllByRole('option')
        .map((option) => option.textContent),
    ).toEqual(['All Branches', 'Yaba Branch', 'Ikeja Branch']);

    await user.selectOptions(filter, 'ikeja');
    expect(screen.getByText('Loading reports…')).toBeInTheDocument();
    answerBranch();
    await waitFor(() => expect(screen.queryByText('Loading reports…')).toBeNull());
    expect(await reportRequests()).toEqual([{}, { branchId: 'ikeja' }]);
    expect(screen.getByRole('combobox', { name: 'Branch' })).toHaveValue('ikeja');
  });

  it('stays on the report when the branch already shown is chosen again', async () => {
    server.use(...branchesHandlers([yaba]).handlers, ...analyticsHandlers().handlers);
    await renderReports();
    const filter = screen.getByRole('combobox', { name: 'Branch' });
    await waitFor(() => expect(within(filter).getAllByRole('option')).toHaveLength(2));

    // The web view tells a choice of the option already chosen as a change.
    fireEvent.change(filter, { target: { value: '' } });
    expect(screen.queryByText('Loading reports…')).toBeNull();
    expect(cardValue('Total Gross Sales')).toBe('₦60,000');
    expect(await reportRequests()).toEqual([{}]);
  });

  it('shows the overall totals, with the transactions as sent', async () => {
    server.use(...branchesHandlers([]).handlers, ...analyticsHandlers().handlers);
    await renderReports();
    expect([
      cardValue('Total Gross Sales'),
      cardValue('Total Expenses'),
      cardValue('Net Profit'),
      cardValue('Transactions'),
    ]).toEqual(['₦60,000', '₦24,000', '₦18,000', '42']);
  });

  it('tables the chosen period oldest first, and switches period and view without a request', async () => {
    server.use(...branchesHandlers([]).handlers, ...analyticsHandlers().handlers);
    const user = await renderReports();
    expect(screen.getByRole('heading', { name: 'Sales vs Expenses — Monthly' })).toBeVisible();
    expect(screen.getByText('Revenue vs Expenses')).toBeInTheDocument();

    await user.click(screen.getByRole('button', { name: 'Table' }));
    expect(tableRows()).toEqual([
      ['Jan 2026', '₦10,000', '₦4,000', '₦3,000'],
      ['Feb 2026', '₦20,000', '₦8,000', '₦6,000'],
      ['Mar 2026', '₦30,000', '₦12,000', '₦9,000'],
    ]);

    await user.click(screen.getByRole('button', { name: 'Yearly' }));
    expect(screen.getByRole('button', { name: 'Yearly' })).toHaveAttribute('aria-pressed', 'true');
    expect(screen.getByRole('heading', { name: 'Sales vs Expenses — Yearly' })).toBeVisible();
    expect(tableRows()).toEqual([['2026', '₦60,000', '₦24,000', '₦18,000']]);
    expect(await reportRequests()).toHaveLength(1);
  });

  it('says when a period has no rows, in both views', async () => {
    const report = buildAggregatedReport({ dailyData: undefined });
    server.use(
      ...branchesHandlers([]).handlers,
      ...analyticsHandlers({ reports: report }).handlers,
    );
    const user = await renderReports();
    await user.click(screen.getByRole('button', { name: 'Daily' }));
    expect(screen.getAllByText('No data for this period.')).toHaveLength(1);
    await user.click(screen.getByRole('button', { name: 'Table' }));
    expect(screen.getByText('No data for this period.')).toBeInTheDocument();
    expect(screen.queryByRole('table')).toBeNull();
  });

  it('shows zeros and no-data texts after a failed first load, with the branch filter alone', async () => {
    server.use(
      failWith('get', '/branches', 500),
      failWith('get', '/analytics/aggregated-reports', 500, { message: 'Down' }),
    );
    await renderReports();
    // Beside the client's own toast of the failed request.
    expect(toasts()).toContain('Failed to load reports.');
    expect(cardValue('Total Gross Sales')).toBe('₦0');
    expect(cardValue('Transactions')).toBe('0');
    expect(screen.getByText('No data for this period.')).toBeInTheDocument();
    expect(screen.getByText('No data to display.')).toBeInTheDocument();
    expect(screen.getAllByText('No data.')).toHaveLength(2);
    const filter = screen.getByRole('combobox', { name: 'Branch' });
    expect(within(filter).getAllByRole('option')).toHaveLength(1);
  });

  it('keeps the report on screen when a reload fails', async () => {
    server.use(...branchesHandlers([yaba]).handlers, ...analyticsHandlers().handlers);
    const user = await renderReports();
    server.use(failWith('get', '/analytics/aggregated-reports', 500));
    await user.selectOptions(screen.getByRole('combobox', { name: 'Branch' }), 'yaba');
    await waitFor(() => expect(toasts()).toContain('Failed to load reports.'));
    expect(cardValue('Total Gross Sales')).toBe('₦60,000');
  });

  it('exports the chosen period in the order shown', async () => {
    server.use(...branchesHandlers([]).handlers, ...analyticsHandlers().handlers);
    const user = await renderReports();
    await user.click(screen.getByRole('button', { name: 'Last 3M' }));
    await user.click(screen.getByRole('button', { name: 'Export Report' }));
    await waitFor(() => expect(saveFile).toHaveBeenCalled());
    const [blob, name] = vi.mocked(saveFile).mock.calls[0] ?? [];
    expect(name).toMatch(/^report-last 3m-\d{4}-\d{2}-\d{2}\.xlsx$/);
    const { rows } = readWorkbook(new Uint8Array(await (blob as Blob).arrayBuffer()));
    expect(rows.slice(1).map((row) => row[0])).toEqual(['Jan 2026', 'Feb 2026', 'Mar 2026']);
  });
});
