import type { ReactNode } from 'react';

import { ListBody } from '../../shell/widgets/ListBody';
import { PaginationBar } from '../../shell/widgets/PaginationBar';

import type { BranchPages } from './use-branch-pages';

export interface BranchPagedListProps<T> {
  pages: BranchPages<T>;
  emptyText: string;
  itemLabel: string;
  /** The table of the page's rows. */
  children: ReactNode;
}

/** A branch's paged records: "Loading…" while a page loads, its empty text, or the table and its pager. */
export function BranchPagedList<T>({
  pages,
  emptyText,
  itemLabel,
  children,
}: BranchPagedListProps<T>) {
  return (
    <ListBody
      loading={pages.loading}
      empty={pages.rows.length === 0}
      emptyText={emptyText}
      noteClassName="admin-note"
    >
      {children}
      <div className="admin-pager">
        <PaginationBar
          meta={pages.meta}
          itemsShown={pages.rows.length}
          onPageChange={pages.setPage}
          onLimitChange={pages.setLimit}
          itemLabel={itemLabel}
        />
      </div>
    </ListBody>
  );
}
