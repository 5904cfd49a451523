export interface RowAction {
  label: string;
  onClick: () => void;
  danger?: boolean;
}

/** A row's buttons, in order; an entry that is `false` (no right to it) is left out. */
export function RowActions({ actions }: { actions: readonly (RowAction | false)[] }) {
  return (
    <div className="list-row-actions">
      {actions.map(
        (action) =>
          action && (
            <button
              key={action.label}
              type="button"
              className={action.danger ? 'toolbar-btn toolbar-btn-danger' : 'toolbar-btn'}
              onClick={action.onClick}
            >
              {action.label}
            </button>
          ),
      )}
    </div>
  );
}
