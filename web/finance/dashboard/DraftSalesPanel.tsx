import { useDraftStore } from '../../core/drafts/draft-store';
import type { SaleDraft } from '../../core/drafts/sale-draft';
import { nairaText } from '../../core/money/money';
import { useWorkspaceStore } from '../../core/workspace/workspace-store';
import { dateTimeText } from '../../shell/format/display-text';
import { DashboardPanel } from '../../shell/widgets/DashboardPanel';

import { draftTotal } from './draft-total';

const shownDrafts = 5;

const parkedAt = (draft: SaleDraft) => dateTimeText(draft.createdAt, '');

/** The carts parked at the counter, newest first; follows the counter as it parks and resumes. */
export function DraftSalesPanel() {
  const drafts = useDraftStore((state) => state.drafts);
  const openTab = useWorkspaceStore((state) => state.openTab);
  const others = drafts.length - shownDrafts;
  return (
    <DashboardPanel
      title="Draft Sales"
      subtitle="Carts parked for later in POS"
      action="Open POS →"
      onAction={() => openTab('pos')}
    >
      {drafts.length === 0 ? (
        <p style={{ padding: 10 }}>No saved drafts.</p>
      ) : (
        <ul className="activity-list">
          {drafts.slice(0, shownDrafts).map((draft) => (
            <li key={draft.id} className="activity-item">
              <span className="activity-dot" style={{ background: 'var(--warning)' }} />
              <div className="activity-content">
                <div className="activity-text">
                  <strong>{draft.label}</strong>
                </div>
                <div className="activity-time">
                  {nairaText(draftTotal(draft))} · {parkedAt(draft)}
                </div>
              </div>
            </li>
          ))}
          {others > 0 && (
            <li style={{ fontSize: 11, color: 'var(--text-tertiary)' }}>+{others} more in POS</li>
          )}
        </ul>
      )}
    </DashboardPanel>
  );
}
