import { useMemo } from 'react';

import { overlayRows, type OverlayList, type PendingRow } from './list-overlay';
import { useMutationQueue } from './mutation-queue';

/**
 * The rows of a list page with the queued changes of its feature laid over them; the list
 * redraws when the queue changes (a change queued, sent or set aside).
 */
export function useOverlaidRows<R extends { _id?: unknown }>(
  list: OverlayList,
  rows: readonly R[],
): PendingRow<R>[] {
  const mutations = useMutationQueue((state) => state.mutations);
  return useMemo(() => overlayRows(list, rows, mutations), [list, rows, mutations]);
}
