import { deferred } from '../../test/answers';
import { scriptService, type ScriptedAnswer } from '../../test/msw/scripted-service';
import { startMockService } from '../../test/msw/server';
import { useAuthStore } from '../auth/auth-store';
import { useWorkspaceStore } from '../workspace/workspace-store';

import { useCollectionStore } from './collection-store';
import { syncDown } from './sync-down';

startMockService();

beforeEach(() => {
  vi.spyOn(console, 'log').mockImplementation(() => {});
  vi.spyOn(console, 'error').mockImplementation(() => {});
  useCollectionStore.setState(useCollectionStore.getInitialState(), true);
  useWorkspaceStore.setState({ syncStatus: { connected: true, lastSync: 'never' } });
});

afterEach(() => useAuthStore.setState({ isAuthenticated: false, user: null }));

describe('syncDown', () => {
  it.each([
    ['an attendant with the default grants', {}, ['GET /alerts']],
    [
      'a manager who may see the sales and expenses',
      { view_sales_history: true, view_expenses: true },
      ['GET /sales', 'GET /expenses', 'GET /alerts'],
    ],
  ])('asks only for what %s may read', async (_who, customPermissions, asked) => {
    useAuthStore.setState({
      isAuthenticated: true,
      user: { _id: 'bola', role: 'BRANCH_MANAGER', customPermissions },
    });
    const sent = scriptService(() => ({ status: 200, body: [] }));
    await syncDown();
    expect(sent.map((r) => `${r.method} ${r.path}`)).toEqual(asked);
  });

  it('does nothing while nobody is signed in', async () => {
    const sent = scriptService();
    await syncDown();
    expect(sent).toEqual([]);
    expect(useWorkspaceStore.getState().syncStatus.lastSync).toBe('never');
  });

  it('downloads the four collections in order, keeps lists only and goes on after a failure', async () => {
    useAuthStore.setState({ isAuthenticated: true, user: { _id: 'ada', role: 'BUSINESS_OWNER' } });
    useCollectionStore.getState().setCollection('staff', [{ id: 'kept' }]);
    const answers: Record<string, ScriptedAnswer> = {
      '/sales': { status: 200, body: { data: [{ id: 's1' }] } },
      '/expenses': 'no-answer',
      '/alerts': { status: 200, body: [{ id: 'a1' }] },
      '/users': { status: 200, body: { data: { not: 'a list' } } },
    };
    const sent = scriptService((request) => answers[request.path]!);

    await syncDown();

    expect(sent.map((r) => `${r.method} ${r.path}`)).toEqual([
      'GET /sales',
      'GET /expenses',
      'GET /alerts',
      'GET /users',
    ]);
    expect(useCollectionStore.getState().collections).toMatchObject({
      sales: [{ id: 's1' }],
      expenses: [],
      notifications: [{ id: 'a1' }],
      staff: [{ id: 'kept' }],
    });
    expect(console.error).toHaveBeenCalledWith(
      '[SyncService] Failed to sync expenses from /expenses:',
      expect.anything(),
    );
    expect(console.log).toHaveBeenLastCalledWith('[SyncService] Sync down complete.');
    expect(useWorkspaceStore.getState().syncStatus.lastSync).not.toBe('never');
  });

  it('keeps nothing of a download that answers after the user signed out', async () => {
    useAuthStore.setState({ isAuthenticated: true, user: { _id: 'ada' } });
    const answer = deferred<ScriptedAnswer>();
    const sent = scriptService(() => answer.promise);
    const download = syncDown();
    await vi.waitFor(() => expect(sent).toHaveLength(1));
    useAuthStore.setState({ isAuthenticated: false, user: null });
    useAuthStore.setState({ isAuthenticated: true, user: { _id: 'bola' } });
    answer.resolve({ status: 200, body: { data: [{ id: 'adas-sale' }] } });
    await download;

    expect(sent).toHaveLength(1);
    expect(useCollectionStore.getState().collections.sales).toEqual([]);
    expect(useWorkspaceStore.getState().syncStatus.lastSync).toBe('never');
  });
});
