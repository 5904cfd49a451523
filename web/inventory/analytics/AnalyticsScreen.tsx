import type { ReactNode } from 'react';

import type { Branch } from '../../core/records/branch';
import type { PaginationMeta } from '../../core/records/list-response';
import { ListHeader } from '../../shell/widgets/ListHeader';
import { ListPane } from '../../shell/widgets/ListPane';
import { BranchFilter } from '../../shell/widgets/OptionSelect';
import { ContactListFooter } from '../ContactList';
import { DataTable, FigureCardItems, type Column, type FigureCard } from '../stock-widgets';

export interface AnalyticsScreenProps<R> {
  title: string;
  branches: readonly Branch[];
  branchId: string;
  onBranch: (branchId: string) => void;
  /** Further filters after the branch (the sales period). */
  filters?: ReactNode;
  loading: boolean;
  cards: readonly FigureCard[];
  columns: readonly Column<R>[];
  rows: readonly R[];
  emptyText: string;
  meta: PaginationMeta;
  onPage: (page: number) => void;
  onLimit: (limit: number) => void;
}

/** A figure as the analytics screens show it: a number of the locale, 0 when missing. */
export const countText = (value: unknown) =>
  (typeof value === 'number' && Number.isFinite(value) ? value : 0).toLocaleString();

/** The frame of the analytics screens: branch filter and figures, a table paged here. */
export function AnalyticsScreen<R extends { _id?: string; name?: string }>({
  title,
  branches,
  branchId,
  onBranch,
  filters,
  loading,
  cards,
  columns,
  rows,
  emptyText,
  meta,
  onPage,
  onLimit,
}: AnalyticsScreenProps<R>) {
  return (
    <div className="page">
      <ListHeader title={title} figures={loading ? undefined : <FigureCardItems cards={cards} />}>
        <BranchFilter branches={branches} value={branchId} onChange={onBranch} />
        {filters}
      </ListHeader>
      {loading ? (
        <p className="list-note">Loading…</p>
      ) : (
        <>
          <ListPane loading={false} empty={rows.length === 0} emptyText={emptyText}>
            <DataTable rows={rows} rowKey={(row, index) => row._id ?? index} columns={columns} />
          </ListPane>
          <ContactListFooter
            meta={meta}
            itemsShown={rows.length}
            onPageChange={onPage}
            onLimitChange={onLimit}
          />
        </>
      )}
    </div>
  );
}
