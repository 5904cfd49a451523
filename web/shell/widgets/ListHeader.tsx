import type { ReactNode } from 'react';

import { SearchInput } from './SearchInput';
import './list-header.css';

export interface ListHeaderProps {
  title: string;
  /**
   * The search box's placeholder; its accessible name is the same text without the ellipsis.
   * Without it the list has no search box.
   */
  searchPlaceholder?: string;
  search?: string;
  onSearch?: (text: string) => void;
  /** The search box's width; `list-search` unless the screen sets its own. */
  searchClassName?: string;
  /** The add button's label; without `onAdd` (no right to add) there is no button. */
  addLabel?: string;
  onAdd?: () => void;
  /** Filters shown before the search box. */
  children?: ReactNode;
  /**
   * The list's figures (`finance-card`s): beside the title in a wide window, on a line of
   * their own under the controls in a narrow one.
   */
  figures?: ReactNode;
}

/** A list page's header: its title, then its filters, search box and add button. */
export function ListHeader({
  title,
  searchPlaceholder,
  search = '',
  onSearch,
  searchClassName = 'list-search',
  addLabel,
  onAdd,
  children,
  figures,
}: ListHeaderProps) {
  return (
    <div className="page-header">
      <h1 className="page-title">{title}</h1>
      {figures ? <div className="list-figures">{figures}</div> : null}
      <div className="control-row">
        {children}
        {searchPlaceholder !== undefined && onSearch ? (
          <SearchInput
            type="search"
            className="input-field"
            wrapperClassName={searchClassName}
            placeholder={searchPlaceholder}
            aria-label={searchPlaceholder.replace(/…$/, '')}
            value={search}
            onChange={onSearch}
          />
        ) : null}
        {addLabel && onAdd ? (
          <button type="button" className="toolbar-btn toolbar-btn-primary" onClick={onAdd}>
            {addLabel}
          </button>
        ) : null}
      </div>
    </div>
  );
}
