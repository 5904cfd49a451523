import { http, HttpResponse } from 'msw';

import { deferred } from '../../test/answers';
import { buildBranch, buildUser } from '../../test/msw/builders';
import { branchesHandlers } from '../../test/msw/handlers/branches';
import { failWith } from '../../test/msw/handlers/errors';
import { apiUrl, recordRequests, server, startMockService } from '../../test/msw/server';
import { useAuthStore } from '../auth/auth-store';
import type { User } from '../records/user';

import { resolveBranchId } from './resolve-branch-id';

startMockService();
const log = recordRequests();

function signIn(user: User) {
  useAuthStore.setState({ user, accessToken: 'secret-token', isAuthenticated: true });
}

beforeEach(() => {
  useAuthStore.setState(useAuthStore.getInitialState(), true);
  server.use(...branchesHandlers([buildBranch({ _id: 'served-1' }), buildBranch()]).handlers);
});

describe('resolveBranchId', () => {
  it.each([
    ['its own branch id', { branchId: 'own-1' }, 'own-1'],
    ['its own branch filled in', { branchId: buildBranch({ _id: 'own-2' }) }, 'own-2'],
    [
      'a business branch with an id',
      { business: { branches: [{ id: 'biz-1' }, { id: 'biz-2' }] } },
      'biz-1',
    ],
    ['a business branch with an _id', { business: { branches: [{ _id: 'biz-3' }] } }, 'biz-3'],
    [
      'a business branch with both, by its id',
      { business: { branches: [{ _id: 'mongo-4', id: 'biz-4' }] } },
      'biz-4',
    ],
  ])('takes %s without asking the service', async (_case, fields, expected) => {
    signIn(buildUser({ branchId: undefined, ...fields }));
    await expect(resolveBranchId()).resolves.toBe(expected);
    expect(await log.all()).toEqual([]);
  });

  it('asks the service once, then keeps the first branch on the user for the run', async () => {
    signIn(buildUser({ branchId: undefined, business: { branches: [] } }));
    await expect(resolveBranchId()).resolves.toBe('served-1');
    await expect(resolveBranchId()).resolves.toBe('served-1');

    expect((await log.all()).map((r) => `${r.method} ${r.path}`)).toEqual(['GET /branches']);
    expect(useAuthStore.getState().user?.branchId).toBe('served-1');
  });

  it('gives null when the service has no branch', async () => {
    server.use(...branchesHandlers([]).handlers);
    signIn(buildUser({ branchId: undefined }));
    await expect(resolveBranchId()).resolves.toBeNull();
  });

  it('gives null and logs the failure without rejecting when the request fails', async () => {
    const error = vi.spyOn(console, 'error').mockImplementation(() => {});
    server.use(failWith('get', '/branches', 500));
    signIn(buildUser({ branchId: undefined }));
    await expect(resolveBranchId()).resolves.toBeNull();
    expect(error).toHaveBeenCalledWith('Failed to resolve branchId', expect.any(String));
    expect(JSON.stringify(error.mock.calls)).not.toContain('secret-token');
  });

  it('writes nothing on the next user when the answer comes after a sign-out', async () => {
    const held = deferred<void>();
    server.use(
      http.get(apiUrl('/branches'), async () => {
        await held.promise;
        return HttpResponse.json({ data: [buildBranch({ _id: 'adas-branch' })] });
      }),
    );
    signIn(buildUser({ _id: 'ada', branchId: undefined, business: { branches: [] } }));
    const resolving = resolveBranchId();
    await vi.waitFor(async () => expect(await log.all()).toHaveLength(1));
    useAuthStore.setState({ user: null, accessToken: null, isAuthenticated: false });
    signIn(buildUser({ _id: 'bola', branchId: undefined, business: { branches: [] } }));
    held.resolve();

    await expect(resolving).resolves.toBeNull();
    expect(useAuthStore.getState().user).toMatchObject({ _id: 'bola', branchId: undefined });
  });
});
