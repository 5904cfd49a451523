import { isCurrentSession, sessionStamp } from '../api/api-client';
import { useAuthStore } from '../auth/auth-store';
import { branchId, branchRefId, type Branch } from '../records/branch';
import { readList } from '../records/list-response';
import { refId } from '../records/readers';

import { BranchesApi } from './branches-api';

/**
 * The branch that a new sale or expense belongs to: the user's own, else the business's first,
 * else the service's first branch (remembered on the user for the rest of the run). Never rejects.
 */
export async function resolveBranchId(): Promise<string | null> {
  const user = useAuthStore.getState().user;
  const own = refId(user?.branchId);
  if (own) return own;

  const listed = branchRefId(user?.business?.branches?.[0]);
  if (listed) return listed;

  const stamp = sessionStamp();
  try {
    const first = branchId(readList<Branch>(await BranchesApi.getBranches())[0]);
    // Asked for a session that has ended: the answer is not the next user's branch.
    if (!isCurrentSession(stamp)) return null;
    if (first) {
      // In memory only: the stored session keeps the user of the sign-in answer.
      const current = useAuthStore.getState().user;
      if (current) useAuthStore.setState({ user: { ...current, branchId: first } });
      return first;
    }
  } catch (err) {
    // The client has already toasted the failure.
    console.error('Failed to resolve branchId', err instanceof Error ? err.message : String(err));
  }
  return null;
}
