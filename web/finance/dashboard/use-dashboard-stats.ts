import { useEffect, useRef, useState } from 'react';

import { createLatestGate } from '../../core/api/latest-request';
import { useAuthStore } from '../../core/auth/auth-store';
import { useCollectionStore } from '../../core/offline/collection-store';

import { DashboardApi } from './dashboard-api';
import { dashboardBranchId, emptyDashboardStats, readDashboardStats } from './dashboard-stats';

/**
 * The dashboard's figures: loaded when the page mounts and again after every full sync. Only the
 * newest load's answer is shown; a failed load keeps what is on screen.
 */
export function useDashboardStats() {
  const lastSyncTime = useCollectionStore((state) => state.lastSyncTime);
  const [stats, setStats] = useState(emptyDashboardStats);
  const [loading, setLoading] = useState(true);
  const gate = useRef(createLatestGate());

  useEffect(() => {
    const ticket = gate.current.next();
    // The user as the store holds it now: a branch resolved since sign-in counts.
    const branch = dashboardBranchId(useAuthStore.getState().user);
    DashboardApi.getDashboardStats(branch)
      .then((body) => {
        console.log('Dashboard Stats Fetched:', body);
        if (gate.current.isCurrent(ticket)) setStats(readDashboardStats(body));
      })
      .catch((err: unknown) => console.error('Failed to fetch dashboard analytics:', err))
      .finally(() => setLoading(false));
  }, [lastSyncTime]);

  return { stats, loading };
}
