import type { UserRole } from '../core/access/roles';
import { connectSession } from '../core/api/api-client';
import { setCurrentOwner, type EntryOwner } from '../core/offline/business-owner';

/** The business and user the offline tests are signed in as. */
export const testOwner: EntryOwner = { business: 'branch:b1', user: 'u1' };

/** Signs `owner` in for each test of the file, as the session store would; signs out after. */
export function signInTestBusiness(owner: EntryOwner = testOwner) {
  beforeEach(() => signInAs(owner));
  afterEach(() => signInAs(null));
}

let generation = 0;

/** Signs `owner` in now, or signs out with null. */
export function signInAs(owner: EntryOwner | null, role: UserRole = 'BUSINESS_OWNER') {
  generation += 1;
  const stamp = generation;
  const user = owner ? { _id: owner.user, role } : null;
  connectSession({
    current: () => ({
      accessToken: owner ? `token-of-${owner.user}` : null,
      refreshToken: null,
      userId: owner?.user ?? null,
      user,
      isAuthenticated: owner !== null,
      generation: stamp,
    }),
    setTokens: () => {},
    logout: () => {},
  });
  setCurrentOwner(owner);
}
