import { useState } from 'react';

import { draftAmount, type SaleDraft } from '../../core/drafts/sale-draft';
import { nairaText } from '../../core/money/money';
import { dateTimeText } from '../../shell/format/display-text';
import { ConfirmDeleteDialog } from '../../shell/widgets/ConfirmDeleteDialog';
import { Modal } from '../../shell/widgets/Modal';

export interface DraftsDialogProps {
  open: boolean;
  drafts: SaleDraft[];
  /** The draft now in the cart, if any. */
  activeDraftId: string | null;
  onClose: () => void;
  /** Called once the deletion is confirmed. */
  onDelete: (draft: SaleDraft) => void;
  onContinue: (draft: SaleDraft) => void;
  onSaveAndPrint: (draft: SaleDraft) => void;
}

const parkedAt = (draft: SaleDraft) => dateTimeText(draft.updatedAt || draft.createdAt, '');

export function DraftsDialog({
  open,
  drafts,
  activeDraftId,
  onClose,
  onDelete,
  onContinue,
  onSaveAndPrint,
}: DraftsDialogProps) {
  const [deleting, setDeleting] = useState<SaleDraft | null>(null);
  return (
    <>
      <Modal open={open} onClose={onClose} title="Saved Drafts" width={520}>
        {drafts.length === 0 ? (
          <p style={{ color: 'var(--text-secondary)' }}>
            No saved drafts. Use &quot;Save as Draft&quot; from the cart to park a sale for later.
          </p>
        ) : (
          <ul
            aria-label="Saved drafts"
            style={{
              listStyle: 'none',
              display: 'flex',
              flexDirection: 'column',
              gap: 8,
              maxHeight: '60vh',
              overflowY: 'auto',
            }}
          >
            {drafts.map((draft) => (
              <li
                key={draft.id}
                aria-label={draft.label}
                // The buttons take a row of their own when the label needs the width.
                style={{
                  display: 'flex',
                  flexWrap: 'wrap',
                  alignItems: 'center',
                  gap: 8,
                  padding: '8px 12px',
                  border: '1px solid var(--glass-border)',
                  borderRadius: 'var(--radius-md)',
                }}
              >
                <div style={{ flex: '1 1 160px', minWidth: 0 }}>
                  <div style={{ fontWeight: 600 }}>
                    {draft.label}
                    {draft.id === activeDraftId && (
                      <span className="badge badge-info" style={{ marginLeft: 6 }}>
                        In cart
                      </span>
                    )}
                  </div>
                  <div style={{ fontSize: 11, color: 'var(--text-tertiary)' }}>
                    {parkedAt(draft)}
                  </div>
                </div>
                <div style={{ fontWeight: 600 }}>{nairaText(draftAmount(draft))}</div>
                <div style={{ display: 'flex', gap: 8, marginLeft: 'auto' }}>
                  <button
                    type="button"
                    className="toolbar-btn toolbar-btn-danger"
                    onClick={() => setDeleting(draft)}
                  >
                    Delete
                  </button>
                  <button type="button" className="toolbar-btn" onClick={() => onContinue(draft)}>
                    Continue
                  </button>
                  <button
                    type="button"
                    className="toolbar-btn toolbar-btn-primary"
                    onClick={() => onSaveAndPrint(draft)}
                  >
                    Save &amp; Print
                  </button>
                </div>
              </li>
            ))}
          </ul>
        )}
      </Modal>
      <ConfirmDeleteDialog
        open={open && deleting !== null}
        title="Delete draft"
        onClose={() => setDeleting(null)}
        onConfirm={async () => {
          if (deleting) onDelete(deleting);
        }}
      />
    </>
  );
}
