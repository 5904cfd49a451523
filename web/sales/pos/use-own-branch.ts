import { useEffect, type Dispatch, type SetStateAction } from 'react';

import { resolveBranchId } from '../../core/domain/resolve-branch-id';

/** The counter opens on the user's own branch, unless a branch was chosen meanwhile. */
export function useOwnBranch(setBranchId: Dispatch<SetStateAction<string>>) {
  useEffect(() => {
    let live = true;
    void resolveBranchId().then((id) => {
      if (live && id) setBranchId((chosen) => chosen || id);
    });
    return () => {
      live = false;
    };
  }, [setBranchId]);
}
