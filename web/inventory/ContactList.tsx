import type { ReactNode } from 'react';

import { PaginationBar, type PaginationBarProps } from '../shell/widgets/PaginationBar';

import './contact-lists.css';

export interface ContactListHeaderProps {
  title: string;
  /** The search box's placeholder; its accessible name is the same text without the ellipsis. */
  searchPlaceholder: string;
  search: string;
  onSearch: (text: string) => void;
  /** The add button's label; without `onAdd` (no right to add) there is no button. */
  addLabel?: string;
  onAdd?: () => void;
  /** Filters shown before the search box. */
  children?: ReactNode;
}

/** The title, filters, search box and add button of the customer, supplier and stock lists. */
export function ContactListHeader({
  title,
  searchPlaceholder,
  search,
  onSearch,
  addLabel,
  onAdd,
  children,
}: ContactListHeaderProps) {
  return (
    <div className="page-header">
      <h1 className="page-title">{title}</h1>
      <div className="contact-list-filters">
        {children}
        <input
          type="search"
          className="input-field contact-list-search"
          placeholder={searchPlaceholder}
          aria-label={searchPlaceholder.replace(/…$/, '')}
          value={search}
          onChange={(event) => onSearch(event.target.value)}
        />
        {onAdd && (
          <button type="button" className="toolbar-btn toolbar-btn-primary" onClick={onAdd}>
            {addLabel}
          </button>
        )}
      </div>
    </div>
  );
}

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
      {loading ? (
        <p className="contact-list-note">Loading…</p>
      ) : empty ? (
        <p className="contact-list-note">{emptyText}</p>
      ) : (
        children
      )}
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
