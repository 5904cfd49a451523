import { ListBody, type ListBodyProps } from '../shell/widgets/ListBody';

/** An administration list's table, or its "Loading…" or empty note, in a pane that scrolls. */
export function AdminListPane(props: Omit<ListBodyProps, 'noteClassName'>) {
  return (
    <div className="admin-scroll">
      <ListBody {...props} noteClassName="admin-note" />
    </div>
  );
}

export interface AdminRowAction {
  label: string;
  onClick: () => void;
  /** The colour of the text: the main action, a reversible one, or a deletion. */
  tone?: 'brand' | 'warning' | 'danger';
}

/** A row's actions as text buttons in its last cell, which stays in view at the right. */
export function AdminRowActions({ actions }: { actions: readonly AdminRowAction[] }) {
  return (
    <td className="admin-sticky-end">
      <div className="admin-actions">
        {actions.map((action) => (
          <button
            key={action.label}
            type="button"
            className={action.tone ? `admin-text-btn ${action.tone}` : 'admin-text-btn'}
            onClick={action.onClick}
          >
            {action.label}
          </button>
        ))}
      </div>
    </td>
  );
}
