import { useEffect, useRef, useState } from 'react';

import { createLatestGate } from '../../core/api/latest-request';
import { toast } from '../../core/toast/toast-store';
import { useBranches } from '../../shell/hooks/use-lookups';

import { readReport, type AggregatedReport } from './report-periods';
import { ReportsApi } from './reports-api';

export const loadFailedMessage = 'Failed to load reports.';

/**
 * The report of the chosen branch ('' for all), loaded again whenever the branch changes. Only
 * the newest load's answer is shown and lowers the loading flag; a failed load keeps the report.
 */
export function useAggregatedReport() {
  // A failure leaves "All Branches" alone, without a message of the screen's own.
  const branches = useBranches();
  const [branchId, setBranchId] = useState('');
  const [report, setReport] = useState<AggregatedReport | null>(null);
  const [loading, setLoading] = useState(true);
  const gate = useRef(createLatestGate());

  const chooseBranch = (id: string) => {
    setBranchId(id);
    setLoading(true);
  };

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

  return { branches, branchId, chooseBranch, report, loading };
}
