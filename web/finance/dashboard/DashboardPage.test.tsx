import { act, render, screen, waitFor, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { delay, http, HttpResponse } from 'msw';

import { useAuthStore } from '../../core/auth/auth-store';
import { useDraftStore } from '../../core/drafts/draft-store';
import { useCollectionStore } from '../../core/offline/collection-store';
import type { User } from '../../core/records/user';
import { useWorkspaceStore } from '../../core/workspace/workspace-store';
import {
  buildCartLine,
  buildDashboardStats,
  buildSaleDraft,
  buildUser,
} from '../../test/msw/builders';
import { analyticsHandlers } from '../../test/msw/handlers/analytics';
import { failWith } from '../../test/msw/handlers/errors';
import { apiUrl, recordRequests, server, startMockService } from '../../test/msw/server';

import { DashboardPage } from './DashboardPage';

startMockService();
const log = recordRequests();

function signIn(user: Partial<User> = { branchId: 'branch-1' }) {
  useAuthStore.setState({ user: buildUser(user), isAuthenticated: true, isAuthReady: true });
}

beforeEach(() => {
  useAuthStore.setState(useAuthStore.getInitialState(), true);
  useWorkspaceStore.setState(useWorkspaceStore.getInitialState(), true);
  useDraftStore.setState({ drafts: [] });
  useCollectionStore.setState({ lastSyncTime: null });
  vi.spyOn(console, 'log').mockImplementation(() => {});
  vi.spyOn(console, 'error').mockImplementation(() => {});
  signIn();
});

async function renderDashboard() {
  render(<DashboardPage />);
  await waitFor(() => expect(screen.queryByText('Loading dashboard...')).toBeNull());
}

const cardValue = (label: string) =>
  within(screen.getByRole('group', { name: label })).getByText((_, element) =>
    Boolean(element?.classList.contains('stat-card-value')),
  ).textContent;

const panelTitles = () =>
  screen.getAllByRole('region').map((panel) => panel.getAttribute('aria-label'));

/** Finishes a full sync, as the toolbar's "Sync Data" does. */
function completeSync(at: number) {
  act(() => useCollectionStore.setState({ lastSyncTime: at }));
}

describe('DashboardPage', () => {
  it.each<[string, Partial<User>, Record<string, string>]>([
    [
      "the user's branch, encoded as a query value",
      { branchId: 'b/1&x=2' },
      { branchId: 'b/1&x=2' },
    ],
    ["the business's first branch", { business: { branches: [{ id: 'b2' }] } }, { branchId: 'b2' }],
    ['no branch at all', {}, {}],
  ])('asks for the figures of %s', async (_name, user, query) => {
    signIn(user);
    server.use(...analyticsHandlers().handlers);
    await renderDashboard();
    const sent = await log.all();
    expect(sent.map(({ path, query: q }) => ({ path, query: q }))).toEqual([
      { path: '/analytics/dashboard', query },
    ]);
  });

  it('lays out the four figures of the day', async () => {
    const stats = buildDashboardStats({
      todaySales: 45499.5,
      todayProfit: 3100,
      todayCount: 1200,
      itemCount: 36,
    });
    server.use(...analyticsHandlers({ dashboard: { data: stats } }).handlers);
    await renderDashboard();
    expect([
      cardValue("Today's Sales"),
      cardValue("Today's Profit"),
      cardValue("Today's Orders"),
      cardValue('Total Inventory Items'),
    ]).toEqual(['₦45,499.5', '₦3,100', '1,200', '36']);
    expect(screen.getAllByText('↑ 0%')).toHaveLength(4);
  });

  it('lists the best sellers with their revenue to the whole naira', async () => {
    const topSellingItems = [
      { id: 'a', name: 'Peak Milk', quantitySold: 3, revenue: 1234.5 },
      { id: 'b', revenue: 10 },
    ];
    server.use(
      ...analyticsHandlers({ dashboard: buildDashboardStats({ topSellingItems }) }).handlers,
    );
    await renderDashboard();
    const panel = within(screen.getByRole('region', { name: 'Top Selling Items' }));
    const rows = panel.getAllByRole('listitem').map((row) => row.textContent);
    expect(rows).toEqual(['Peak Milk - 3 sold₦1,235', 'Unknown Item - 0 sold₦10']);
  });

  it('leaves out the panels whose lists are empty', async () => {
    const stats = buildDashboardStats({
      weeklyTrends: [],
      topSellingItems: [],
      categoryDistribution: [],
    });
    server.use(...analyticsHandlers({ dashboard: stats }).handlers);
    await renderDashboard();
    expect(panelTitles()).toEqual(['Business Wellness', 'Draft Sales', 'Alerts & Notifications']);
    expect(screen.getByText('No active alerts.')).toBeInTheDocument();
    expect(screen.getByText('85%')).toBeInTheDocument();
  });

  it('shows every panel in order when the lists have entries', async () => {
    server.use(...analyticsHandlers().handlers);
    await renderDashboard();
    expect(panelTitles()).toEqual([
      'Revenue Trend',
      'Business Wellness',
      'Top Selling Items',
      'Draft Sales',
      'Alerts & Notifications',
      'Category Distribution',
    ]);
  });

  it('shows the category panel for categories whose values are all 0, with its no-data text', async () => {
    const categoryDistribution = [
      { name: 'Beverages', value: 0 },
      { name: 'Provisions', value: 0 },
    ];
    server.use(
      ...analyticsHandlers({ dashboard: buildDashboardStats({ categoryDistribution }) }).handlers,
    );
    await renderDashboard();
    const panel = within(screen.getByRole('region', { name: 'Category Distribution' }));
    expect(panel.getByText('No data.')).toBeInTheDocument();
  });

  it('shows zeros and no lists after a failed first load', async () => {
    server.use(failWith('get', '/analytics/dashboard', 500, { message: 'Down for maintenance' }));
    await renderDashboard();
    expect(cardValue("Today's Sales")).toBe('₦0');
    expect(cardValue("Today's Orders")).toBe('0');
    expect(panelTitles()).toEqual(['Business Wellness', 'Draft Sales', 'Alerts & Notifications']);
    expect(console.error).toHaveBeenCalledWith(
      'Failed to fetch dashboard analytics:',
      expect.anything(),
    );
  });

  it('reloads after each full sync, keeping the figures on screen meanwhile and after a failure', async () => {
    const service = analyticsHandlers({ dashboard: buildDashboardStats({ todaySales: 100 }) });
    server.use(...service.handlers);
    await renderDashboard();
    expect(cardValue("Today's Sales")).toBe('₦100');

    service.answers.dashboard = buildDashboardStats({ todaySales: 250 }) as never;
    completeSync(1);
    expect(screen.queryByText('Loading dashboard...')).toBeNull();
    await waitFor(() => expect(cardValue("Today's Sales")).toBe('₦250'));

    server.use(failWith('get', '/analytics/dashboard', 500));
    completeSync(2);
    await waitFor(async () => expect(await log.all()).toHaveLength(3));
    await waitFor(() => expect(console.error).toHaveBeenCalled());
    expect(cardValue("Today's Sales")).toBe('₦250');
  });

  it('never lets an older answer that arrives late replace a newer one', async () => {
    let answered = 0;
    server.use(
      http.get(apiUrl('/analytics/dashboard'), async () => {
        answered += 1;
        const load = answered;
        // The first load is slow; the load after the sync answers at once.
        if (load === 1) await delay(60);
        return HttpResponse.json(buildDashboardStats({ todaySales: load }));
      }),
    );
    render(<DashboardPage />);
    completeSync(1);
    await waitFor(() => expect(cardValue("Today's Sales")).toBe('₦2'));
    await new Promise((resolve) => setTimeout(resolve, 100));
    expect(cardValue("Today's Sales")).toBe('₦2');
  });
});

describe('the draft panel', () => {
  const draftsPanel = () => within(screen.getByRole('region', { name: 'Draft Sales' }));

  beforeEach(() => server.use(...analyticsHandlers().handlers));

  it('says so when no cart is parked', async () => {
    await renderDashboard();
    expect(draftsPanel().getByText('No saved drafts.')).toBeInTheDocument();
  });

  it('lists the newest five of seven drafts and counts the others', async () => {
    useDraftStore.setState({
      drafts: Array.from({ length: 7 }, (_, index) => buildSaleDraft({ label: `Cart ${index}` })),
    });
    await renderDashboard();
    const labels = draftsPanel()
      .getAllByRole('strong')
      .map((label) => label.textContent);
    expect(labels).toEqual(['Cart 0', 'Cart 1', 'Cart 2', 'Cart 3', 'Cart 4']);
    expect(draftsPanel().getByText('+2 more in POS')).toBeInTheDocument();
  });

  it('shows what the counter would charge: the lines less the whole-sale discount', async () => {
    const cart = [buildCartLine({ sellingPrice: 1500, quantity: 2, discount: 100 })];
    useDraftStore.setState({
      drafts: [
        buildSaleDraft({ label: 'Ada — 1 item', cart, globalDiscount: 400 }),
        buildSaleDraft({ label: 'Walk-in — 1 item', cart }),
      ],
    });
    await renderDashboard();
    expect(draftsPanel().getByText(/^₦2,500 · /)).toBeInTheDocument();
    expect(draftsPanel().getByText(/^₦2,900 · /)).toBeInTheDocument();
  });

  it('follows the counter as it parks and resumes carts, without a reload', async () => {
    await renderDashboard();
    // The panel is first drawn when the figures arrive, outside act, and it starts watching the
    // store in an effect that React may run a task later (a busy machine makes it yield first):
    // a change made before then shows only once that effect has run.
    act(() => {
      useDraftStore.getState().saveDraft({ ...buildSaleDraft({ label: 'Chidi — 1 item' }) });
    });
    expect(await draftsPanel().findByText('Chidi — 1 item')).toBeInTheDocument();
    act(() => useDraftStore.getState().clearAllDrafts());
    expect(await draftsPanel().findByText('No saved drafts.')).toBeInTheDocument();
    expect(await log.all()).toHaveLength(1);
  });

  it('opens the counter from "Open POS →"', async () => {
    await renderDashboard();
    await userEvent.click(draftsPanel().getByRole('button', { name: 'Open POS →' }));
    expect(useWorkspaceStore.getState().activeTabId).toBe('pos');
  });
});
