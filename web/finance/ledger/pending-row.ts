import type { PendingRow } from '../../core/offline/list-overlay';

/** A row as it is sent back to the queue: without the mark that only the list draws. */
export function withoutPendingMark<R extends object>(row: PendingRow<R>): Omit<R, '_pendingSync'> {
  const { _pendingSync: _mark, ...record } = row as R & { _pendingSync?: true };
  return record;
}
