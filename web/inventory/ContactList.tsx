import type { ReactNode } from 'react';

import { ListBody } from '../shell/widgets/ListBody';
import { PaginationBar, type PaginationBarProps } from '../shell/widgets/PaginationBar';

import './contact-lists.css';

export interface ContactListBodyProps {
  loading: boolean;
  empty: boolean;
  emptyText: string;
  /** The table of rows. */
  children: ReactNode;
}

/** "Loading…", the empty note or the table, in a pane that scrolls on its own. */
export function ContactListBody({ loading, empty, emptyText, children }: ContactListBodyProps) {
  return (
    <div className="contact-list-body">
      <ListBody
        loading={loading}
        empty={empty}
        emptyText={emptyText}
        noteClassName="contact-list-note"
      >
        {children}
      </ListBody>
    </div>
  );
}

/** The pager under a list; it keeps clear of the quick-action button in the corner. */
export function ContactListFooter(props: PaginationBarProps) {
  return (
    <div className="contact-list-footer">
      <PaginationBar {...props} />
    </div>
  );
}

export interface RowAction {
  label: string;
  onClick: () => void;
  danger?: boolean;
}

/** A row's buttons, in order; an entry that is `false` (no right to it) is left out. */
export function RowActions({ actions }: { actions: readonly (RowAction | false)[] }) {
  return (
    <div className="contact-list-actions">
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
