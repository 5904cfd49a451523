import { useMemo, useState } from 'react';

import { useAccess } from '../../core/access/use-access';
import { nairaText } from '../../core/money/money';
import { mutationDescriptors } from '../../core/offline/mutation-descriptors';
import type { DisplaySnapshot } from '../../core/offline/mutation-descriptors';
import { useMutationQueue } from '../../core/offline/mutation-queue';
import { useOfflineSalesQueue } from '../../core/offline/offline-sales-queue';
import { useOverlaidRows } from '../../core/offline/use-overlaid-rows';
import { readMeta } from '../../core/records/list-response';
import { saleInvoiceNo, type Sale } from '../../core/records/sale';
import { withFailureToast } from '../../core/toast/failure-toast';
import { toast } from '../../core/toast/toast-store';
import { detailPageId } from '../../core/workspace/page-ids';
import { useWorkspaceStore } from '../../core/workspace/workspace-store';
import { useBranches, useCategories } from '../../shell/hooks/use-lookups';
import { usePagedList } from '../../shell/hooks/use-paged-list';
import { ConfirmDeleteDialog } from '../../shell/widgets/ConfirmDeleteDialog';
import { ListFooter } from '../../shell/widgets/ListFooter';
import { ListHeader } from '../../shell/widgets/ListHeader';
import { ListPane } from '../../shell/widgets/ListPane';
import { OfflineBanner } from '../../shell/widgets/OfflineBanner';
import { ReceiptModal } from '../receipt/ReceiptModal';

import { SalesHistoryFilters } from './SalesHistoryFilters';
import { SalesHistoryFooter } from './SalesHistoryFooter';
import { SalesHistoryTable } from './SalesHistoryTable';
import { exportSales, type ExportFormat } from './sales-export';
import {
  emptySalesFilters,
  loadSalesPage,
  pendingSaleRow,
  salesPageQuery,
  type PendingSaleRow,
} from './sales-history-state';
import '../list-screens.css';
import './sales-history.css';

type DeleteTarget = { kind: 'sale'; sale: Sale } | { kind: 'pending'; row: PendingSaleRow };

function deleteMessage(target: DeleteTarget | null): string {
  if (target?.kind === 'pending') {
    return `Delete transaction ${target.row.tempId}? It has not been uploaded yet and never will be. This cannot be undone.`;
  }
  const id = target ? saleInvoiceNo(target.sale) : '';
  return `Delete transaction ${id}? This reverses the stock deduction and cannot be undone.`;
}

/** The business's sales a page at a time, with the sales still waiting offline on top. */
export function SalesHistoryPage() {
  const { hasPermission } = useAccess();
  const canDelete = hasPermission('process_refund');
  const openTab = useWorkspaceStore((state) => state.openTab);
  const pendingSales = useOfflineSalesQueue((state) => state.pendingSales);

  const [filters, setFilters] = useState(emptySalesFilters);
  const [receiptSale, setReceiptSale] = useState<Sale | null>(null);
  const [deleting, setDeleting] = useState<DeleteTarget | null>(null);

  // A failed lookup leaves its choice offering only "All …".
  const branches = useBranches();
  const categories = useCategories();

  const list = usePagedList({
    filters,
    load: ({ page, limit, filters: current }) =>
      loadSalesPage(salesPageQuery(current, page, limit)),
    failureText: 'Failed to load sales history.',
  });
  const loaded = list.data;
  const rows = useOverlaidRows('sales', loaded?.rows ?? noRows);
  const meta = loaded?.meta ?? readMeta(undefined, list.limit);
  const pendingRows = useMemo(() => pendingSales.map(pendingSaleRow), [pendingSales]);

  const viewDetails = (sale: Sale) =>
    openTab(detailPageId('sale_detail:', sale._id), {
      title: sale.invoiceNo || 'Order',
      params: { saleId: sale._id },
    });

  const exportPage = (format: ExportFormat) => {
    try {
      exportSales(rows, format);
    } catch (error) {
      console.error('Failed to export sales history', error);
      toast.error('Failed to export sales history.');
    }
  };

  const deleteSale = async (sale: Sale) => {
    const descriptor = mutationDescriptors.sales.delete({ ...sale } as Sale & DisplaySnapshot);
    const { pending } = await withFailureToast(
      () => useMutationQueue.getState().run(descriptor),
      'Failed to delete sale.',
    );
    if (pending) toast.info('Deletion queued — stock will reverse once back online.');
    else toast.success('Sale deleted and stock reversed.');
    list.reload();
  };

  // A sale that never reached the service is only taken out of the queue: nothing is sent.
  const deletePending = async (row: PendingSaleRow) => {
    const outcome = await useOfflineSalesQueue.getState().discardSale(row.tempId);
    if (outcome === 'discarded') {
      toast.success(`Pending sale ${row.tempId} deleted — it will not be uploaded.`);
    } else if (outcome === 'sending') {
      toast.info('This sale is being uploaded right now; delete it once it shows in the list.');
    } else if (outcome === 'not-saved') {
      toast.error('Could not delete the pending sale: storage is full. It is still queued.');
    } else {
      toast.info('This sale has already been uploaded.');
    }
    list.reload();
  };

  const confirmDelete = async () => {
    if (!deleting) return;
    if (deleting.kind === 'pending') await deletePending(deleting.row);
    else await deleteSale(deleting.sale);
  };

  const empty = rows.length === 0 && pendingRows.length === 0;

  return (
    <div className="page sales-history">
      <ListHeader
        title="Sales History"
        figures={
          <>
            <div className="finance-card primary">
              <div className="finance-card-label">Today Revenue</div>
              <div className="finance-card-value">{nairaText(loaded?.todayRevenue ?? 0)}</div>
            </div>
            <div className="finance-card success">
              <div className="finance-card-label">Today Transactions</div>
              <div className="finance-card-value">{loaded?.todayTransactions ?? 0}</div>
            </div>
          </>
        }
      >
        <button type="button" className="toolbar-btn" onClick={() => exportPage('xlsx')}>
          Export XLSX
        </button>
        <button type="button" className="toolbar-btn" onClick={() => exportPage('csv')}>
          Export CSV
        </button>
      </ListHeader>

      {pendingRows.length > 0 && (
        <p className="sales-history-awaiting" role="status">
          {pendingRows.length} sale(s) awaiting sync — they&apos;ll upload automatically once
          you&apos;re back online.
        </p>
      )}
      {loaded?.fromCache && <OfflineBanner />}

      <SalesHistoryFilters
        filters={filters}
        onChange={setFilters}
        branches={branches}
        categories={categories}
      />

      <ListPane
        loading={list.loading}
        empty={empty}
        emptyText="No sales recorded yet. Process a sale in POS!"
      >
        <SalesHistoryTable
          pending={pendingRows}
          rows={rows}
          canDelete={canDelete}
          onDetails={viewDetails}
          onReceipt={setReceiptSale}
          onDelete={(sale) => setDeleting({ kind: 'sale', sale })}
          onDeletePending={(row) => setDeleting({ kind: 'pending', row })}
        />
      </ListPane>

      <ListFooter>
        <SalesHistoryFooter
          meta={meta}
          requestedPage={list.page}
          rowsShown={rows.length}
          limit={list.limit}
          onPageChange={list.setPage}
          onLimitChange={list.setLimit}
        />
      </ListFooter>

      <ReceiptModal sale={receiptSale} onClose={() => setReceiptSale(null)} />
      <ConfirmDeleteDialog
        open={deleting !== null}
        onClose={() => setDeleting(null)}
        onConfirm={confirmDelete}
        title="Delete sale"
        message={deleteMessage(deleting)}
      />
    </div>
  );
}

const noRows: Sale[] = [];
