import { render, screen, waitFor, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';

import { useToastStore } from '../../core/toast/toast-store';
import { buildAuditLogEntry } from '../../test/msw/builders';
import { auditLogsHandlers } from '../../test/msw/handlers/audit-logs';
import { failWith } from '../../test/msw/handlers/errors';
import { recordRequests, server, startMockService } from '../../test/msw/server';

import { AuditLogsPage } from './AuditLogsPage';

startMockService();
const log = recordRequests();

const toasts = () => useToastStore.getState().toasts.map((entry) => entry.message);
beforeEach(() => useToastStore.setState({ toasts: [] }));

const searches = async () =>
  (await log.all()).filter((request) => request.path === '/audit-logs').map((r) => r.query);

describe('AuditLogsPage', () => {
  it('shows who did what, where and from which address', async () => {
    server.use(
      ...auditLogsHandlers([
        buildAuditLogEntry({ action: 'Created branch Lekki', module: 'branches' }),
        buildAuditLogEntry({
          action: 'Nightly clean-up',
          userId: null,
          branch: { branchName: 'N/A' },
          ipAddress: undefined,
        }),
        buildAuditLogEntry({ action: 'Imported stock', userId: { email: 'x@shop.ng' } }),
      ]),
    );
    render(<AuditLogsPage />);
    const lekki = await screen.findByRole('row', { name: /Created branch Lekki/ });
    expect(
      within(lekki)
        .getAllByRole('cell')
        .map((cell) => cell.textContent),
    ).toEqual([
      'Ada Obiada@adastores.ng',
      'Created branch Lekki',
      'branches',
      'Yaba',
      '10.0.0.7',
      new Date('2026-03-10T09:30:00.000Z').toLocaleString(),
    ]);
    expect(within(lekki).getByText('branches')).toHaveClass('badge', 'badge-info');
    const system = screen.getByRole('row', { name: /Nightly clean-up/ });
    const cells = within(system).getAllByRole('cell');
    expect(cells[0]).toHaveTextContent(/^System$/);
    expect(cells[3]).toHaveTextContent('—');
    expect(cells[4]).toHaveTextContent('—');
    // A user without a name is the system too, with the e-mail that was given.
    expect(screen.getByRole('row', { name: /Imported stock/ })).toHaveTextContent(
      /^Systemx@shop\.ng/,
    );
    expect(screen.getByText('Showing 1–3 of 3 log entries')).toBeInTheDocument();
  });

  it('searches by action 300 ms after the last keystroke, from page 1, and drops the filter when cleared', async () => {
    const entries = Array.from({ length: 30 }, (_, n) =>
      buildAuditLogEntry({ action: n % 10 === 0 ? `Reset password ${n}` : `Recorded sale ${n}` }),
    );
    server.use(...auditLogsHandlers(entries));
    const user = userEvent.setup();
    render(<AuditLogsPage />);
    await screen.findByText('Showing 1–20 of 30 log entries');
    await user.click(screen.getByRole('button', { name: 'Page 2' }));
    await screen.findByText('Showing 21–30 of 30 log entries');

    await user.type(screen.getByRole('searchbox', { name: 'Search by action' }), 'reset');
    await screen.findByText('Showing 1–3 of 3 log entries');
    await user.clear(screen.getByRole('searchbox', { name: 'Search by action' }));
    await screen.findByText('Showing 1–20 of 30 log entries');

    expect(await searches()).toEqual([
      { page: '1', limit: '20' },
      { page: '2', limit: '20' },
      { page: '1', limit: '20', action: 'reset' },
      { page: '1', limit: '20' },
    ]);
  });

  it('keeps the rows it shows when a later page fails to load', async () => {
    server.use(...auditLogsHandlers(Array.from({ length: 25 }, () => buildAuditLogEntry())));
    const user = userEvent.setup();
    render(<AuditLogsPage />);
    await screen.findByText('Showing 1–20 of 25 log entries');
    server.use(failWith('get', '/audit-logs', 500));
    const error = vi.spyOn(console, 'error').mockImplementation(() => {});
    await user.click(screen.getByRole('button', { name: 'Page 2' }));
    await waitFor(() => expect(toasts()).toContain('Failed to load audit logs.'));
    expect(screen.getAllByRole('row')).toHaveLength(21);
    expect(screen.getByText('Showing 1–20 of 25 log entries')).toBeInTheDocument();
    expect(error).toHaveBeenCalled();
    error.mockRestore();
  });

  it('says when nothing matches', async () => {
    server.use(...auditLogsHandlers([]));
    render(<AuditLogsPage />);
    expect(await screen.findByText('No audit activity found.')).toBeInTheDocument();
    expect(screen.getByText('Showing 0–0 of 0 log entries')).toBeInTheDocument();
  });
});
