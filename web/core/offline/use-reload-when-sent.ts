import { useEffect, useRef } from 'react';

import { overlayRules, type OverlayList } from './list-overlay';
import { useMutationQueue } from './mutation-queue';

/**
 * Once a replay has sent (or set aside) changes of this list, the overlay no longer shows them:
 * load the page again so that what the service now holds takes their place at once.
 */
export function useReloadWhenSent(list: OverlayList, reload: () => void) {
  const { feature } = overlayRules[list];
  const isSyncing = useMutationQueue((state) => state.isSyncing);
  const waiting = useMutationQueue(
    (state) => state.mutations.filter((mutation) => mutation.feature === feature).length,
  );
  const seen = useRef(waiting);
  useEffect(() => {
    if (isSyncing) return;
    if (waiting < seen.current) reload();
    seen.current = waiting;
  }, [isSyncing, waiting, reload]);
}
