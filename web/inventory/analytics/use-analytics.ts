import { useEffect, useRef, useState } from 'react';

import { createLatestGate } from '../../core/api/latest-request';
import { isRecord } from '../../core/records/readers';
import { toast } from '../../core/toast/toast-store';
import { rowsPage } from '../../shell/widgets/client-paging';

export interface AnalyticsAnswer<R, S> {
  items?: R[];
  summary?: S;
}

/**
 * An analytics answer for the current filters, loaded at once on every change of them (the
 * service answers the whole result), paged on the client. A failed load keeps the last answer.
 */
export function useAnalytics<F, R, S>(
  filters: F,
  load: (filters: F) => Promise<unknown>,
  failedMessage: string,
) {
  const filtersKey = JSON.stringify(filters);
  const [answer, setAnswer] = useState<AnalyticsAnswer<R, S> | null>(null);
  const [loading, setLoading] = useState(true);
  const [page, setPage] = useState(1);
  const [limit, setLimitState] = useState(20);
  const [seenKey, setSeenKey] = useState(filtersKey);
  const gate = useRef(createLatestGate());
  const latest = useRef({ filters, load });
  useEffect(() => {
    latest.current = { filters, load };
  });

  // A change of the filters starts again at page 1 and shows the loading note at once.
  if (seenKey !== filtersKey) {
    setSeenKey(filtersKey);
    setPage(1);
    setLoading(true);
  }

  useEffect(() => {
    const ticket = gate.current.next();
    latest.current
      .load(latest.current.filters)
      .then((body) => {
        if (gate.current.isCurrent(ticket)) setAnswer(isRecord(body) ? body : {});
      })
      .catch((error: unknown) => {
        console.error(failedMessage, error);
        if (gate.current.isCurrent(ticket)) toast.error(failedMessage);
      })
      .finally(() => {
        if (gate.current.isCurrent(ticket)) setLoading(false);
      });
  }, [filtersKey, failedMessage]);

  const paged = rowsPage(Array.isArray(answer?.items) ? answer.items : [], page, limit);
  return {
    summary: answer?.summary,
    loading,
    rows: paged.rows,
    meta: paged.meta,
    setPage,
    setLimit: (next: number) => {
      setLimitState(next);
      setPage(1);
    },
  };
}
