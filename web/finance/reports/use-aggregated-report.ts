import { useEffect, useRef, useState } from 'react';

import { createLatestGate } from '../../core/api/latest-request';
import { toast } from '../../core/toast/toast-store';
import { useBranches } from '../../shell/hooks/use-lookups';

import { readReport, type AggregatedReport } from './report-periods';
import { ReportsApi } from './reports-api';

export const loadFailedMessage = 'Failed to load reports.';

/**
 * The report of the chosen branch ('' for all), loaded again whenever the branch changes. The
 * loading flag is up from a change of the branch until the newest load for it has ended, well or
 * badly; choosing the branch already shown changes nothing. A failed load keeps the report.
 */
export function useAggregatedReport() {
  // A failure leaves "All Branches" alone, without a message of the screen's own.
  const branches = useBranches();
  const [branchId, setBranchId] = useState('');
  const [report, setReport] = useState<AggregatedReport | null>(null);
  const [loading, setLoading] = useState(true);
  const [askedBranchId, setAskedBranchId] = useState(branchId);
  const gate = useRef(createLatestGate());

  // Raised with the change that starts a load, so that no choice raises it without one.
  if (askedBranchId !== branchId) {
    setAskedBranchId(branchId);
    setLoading(true);
  }

  useEffect(() => {
    const ticket = gate.current.next();
    ReportsApi.getAggregatedReports({ branchId })
      .then((body) => {
        if (gate.current.isCurrent(ticket)) setReport(readReport(body));
      })
      .catch((err: unknown) => {
        console.error('Failed to load reports', err);
        if (gate.current.isCurrent(ticket)) toast.error(loadFailedMessage);
      })
      .finally(() => {
        if (gate.current.isCurrent(ticket)) setLoading(false);
      });
  }, [branchId]);

  return { branches, branchId, chooseBranch: setBranchId, report, loading };
}
