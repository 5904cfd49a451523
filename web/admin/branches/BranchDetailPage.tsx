import { ArrowLeft } from 'lucide-react';
import { useEffect, useId, useState } from 'react';

import { BranchesApi } from '../../core/domain/branches-api';
import type { Branch } from '../../core/records/branch';
import { useWorkspaceStore } from '../../core/workspace/workspace-store';

import { BranchAnalyticsTab } from './BranchAnalyticsTab';
import { BranchDetailsTab } from './BranchDetailsTab';
import { BranchItemsTab } from './BranchItemsTab';
import { BranchSalesTab } from './BranchSalesTab';
import { BranchStaffTab } from './BranchStaffTab';
import { branchBadge, branchDetailTabs, readBranch, type BranchDetailTab } from './branch-form';
import '../admin.css';
import './branches.css';

export interface BranchDetailPageProps {
  branchId: string;
  branchName?: string;
}

/** One branch: its details, staff, stock, sales and figures, one tab at a time. */
export function BranchDetailPage({ branchId, branchName }: BranchDetailPageProps) {
  const [tab, setTab] = useState<BranchDetailTab>('details');
  // The record is kept with the id it belongs to, so another branch never shows the last one's.
  const [loaded, setLoaded] = useState<{ id: string; branch: Branch | null }>({
    id: branchId,
    branch: null,
  });
  const branch = loaded.id === branchId ? loaded.branch : null;
  const setBranch = (updated: Branch | null) => setLoaded({ id: branchId, branch: updated });
  const tabsId = useId();

  useEffect(() => {
    let live = true;
    // A failure leaves the header on the name the tab was opened with; the client has toasted it.
    Promise.resolve()
      .then(() => BranchesApi.getBranchById(branchId))
      .then((body) => live && setLoaded({ id: branchId, branch: readBranch(body) }))
      .catch(() => {});
    return () => {
      live = false;
    };
  }, [branchId]);

  const title = branch?.branchName || branchName || 'Branch';
  const badge = branch ? branchBadge(branch) : null;

  return (
    <div className="page">
      <div className="page-header branch-detail-header">
        <button
          type="button"
          className="toolbar-btn"
          onClick={() => useWorkspaceStore.getState().openTab('branches')}
        >
          <ArrowLeft size={14} aria-hidden="true" /> Back
        </button>
        <h1 className="page-title">{title}</h1>
        {badge ? <span className={badge.className}>{badge.text}</span> : null}
      </div>
      <div className="branch-tabs" role="tablist" aria-label="Branch sections">
        {branchDetailTabs.map(({ key, label }) => (
          <button
            key={key}
            type="button"
            role="tab"
            id={`${tabsId}-${key}`}
            aria-selected={tab === key}
            aria-controls={`${tabsId}-panel`}
            className={tab === key ? 'branch-tab selected' : 'branch-tab'}
            onClick={() => setTab(key)}
          >
            {label}
          </button>
        ))}
      </div>
      <div
        className="admin-scroll"
        role="tabpanel"
        id={`${tabsId}-panel`}
        aria-labelledby={`${tabsId}-${tab}`}
      >
        {tab === 'details' ? (
          <BranchDetailsTab branchId={branchId} branch={branch} onUpdated={setBranch} />
        ) : tab === 'staff' ? (
          <BranchStaffTab branchId={branchId} />
        ) : tab === 'items' ? (
          <BranchItemsTab branchId={branchId} />
        ) : tab === 'sales' ? (
          <BranchSalesTab branchId={branchId} />
        ) : (
          <BranchAnalyticsTab branchId={branchId} />
        )}
      </div>
    </div>
  );
}
