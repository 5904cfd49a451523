import type { ReactNode } from 'react';

import { ListBody } from '../../shell/widgets/ListBody';
import { OfflineBanner } from '../../shell/widgets/OfflineBanner';

import { LedgerFooter } from './LedgerFooter';
import type { LedgerList } from './use-ledger-list';

export interface LedgerListViewProps<R> {
  list: LedgerList<R>;
  /** Shown in place of the table when there is no row. */
  emptyText: string;
  /** The table of the rows. */
  children: ReactNode;
}

/** A finance list below its header: the offline strip, the rows, and the footer. */
export function LedgerListView<R>({ list, emptyText, children }: LedgerListViewProps<R>) {
  return (
    <>
      {list.offline ? <OfflineBanner /> : null}
      <div className="ledger-body">
        <ListBody
          loading={list.loading}
          empty={list.rows.length === 0}
          emptyText={emptyText}
          noteClassName="ledger-empty"
        >
          {children}
        </ListBody>
      </div>
      <LedgerFooter
        paging={list.paging}
        page={list.page}
        rowsShown={list.rows.length}
        onPageChange={list.setPage}
      />
    </>
  );
}
