import { useEffect, useRef, useState } from 'react';

import { useAccess } from '../../core/access/use-access';
import { serviceMessage } from '../../core/api/api-client';
import { createLatestGate } from '../../core/api/latest-request';
import { InventoryApi } from '../../core/domain/inventory-api';
import { afterQueuedChanges } from '../../core/offline/mutation-queue';
import { branchNameOf } from '../../core/records/branch';
import { readList, readMeta } from '../../core/records/list-response';
import { toast } from '../../core/toast/toast-store';
import { useBranches, useCategories } from '../../shell/hooks/use-lookups';
import { usePagedList } from '../../shell/hooks/use-paged-list';
import { ListHeader } from '../../shell/widgets/ListHeader';
import { ListPane } from '../../shell/widgets/ListPane';
import { Modal } from '../../shell/widgets/Modal';
import { BranchFilter, CategoryFilter, OptionSelect } from '../../shell/widgets/OptionSelect';
import { ContactListFooter } from '../ContactList';
import { DataTable, FigureCards, productColumn } from '../stock-widgets';

import {
  daysRemainingText,
  expiryRanges,
  expiryStatusBadge,
  expirySummaryCards,
  type ExpiryRange,
  type ExpirySummary,
} from './expiry-status';

interface ExpiryRecord {
  _id: string;
  name: string;
  category?: unknown;
  branchId?: unknown;
  barcode?: string;
  batchNumber?: string;
  expiryDate?: string | null;
  daysRemaining?: number | null;
  totalQuantity?: number;
}

/** A calendar date as the locale writes it; the day stays the day the service sent. */
function expiryDateText(date: string | null | undefined): string {
  const parsed = date ? new Date(date) : undefined;
  return parsed && !Number.isNaN(parsed.getTime())
    ? parsed.toLocaleDateString(undefined, { timeZone: 'UTC' })
    : '—';
}

/** The expiry summary of the chosen branch, kept as it was when a reload fails. */
function useExpirySummary(branchId: string) {
  const [summary, setSummary] = useState<ExpirySummary | null>(null);
  const gate = useRef(createLatestGate());
  useEffect(() => {
    const ticket = gate.current.next();
    InventoryApi.getExpirySummary<ExpirySummary>({ branchId })
      .then((body) => gate.current.isCurrent(ticket) && setSummary(body))
      .catch(() => {});
  }, [branchId]);
  return summary;
}

/** The items whose expiry the service watches, by window; write-offs of expired goods. */
export function ExpiryManagementPage() {
  const { hasPermission } = useAccess();
  const canRemove = hasPermission('manage_expiry');
  const branches = useBranches();
  const categories = useCategories();

  const [search, setSearch] = useState('');
  const [branchId, setBranchId] = useState('');
  const [category, setCategory] = useState('');
  const [range, setRange] = useState<ExpiryRange>('all');
  const summary = useExpirySummary(branchId);
  const list = usePagedList({
    filters: { search, branchId, category, range },
    load: ({ page, limit, filters }) =>
      InventoryApi.getExpiryList<ExpiryRecord>({
        page,
        limit,
        ...filters,
        range: filters.range === 'all' ? undefined : filters.range,
      }),
    failureText: 'Failed to load expiry data.',
  });
  const rows = readList<ExpiryRecord>(list.data);

  const [removing, setRemoving] = useState<ExpiryRecord | null>(null);
  const [busy, setBusy] = useState(false);
  const confirmRemoval = async (item: ExpiryRecord) => {
    setBusy(true);
    try {
      await afterQueuedChanges('inventory', item._id, () =>
        InventoryApi.adjustStockWithLog(item._id, {
          adjustmentType: 'reset',
          quantity: 0,
          reason: 'Marked as removed (expired)',
        }),
      );
      toast.success('Item marked as removed from stock.');
      setRemoving(null);
      list.reload();
    } catch (error) {
      toast.error(serviceMessage(error) || 'Failed to update stock.');
    } finally {
      setBusy(false);
    }
  };

  return (
    <div className="page expiry-page">
      <ListHeader
        title="Expiry Management"
        searchPlaceholder="Search name/batch/barcode…"
        search={search}
        onSearch={setSearch}
      >
        <BranchFilter branches={branches} value={branchId} onChange={setBranchId} />
        <CategoryFilter categories={categories} value={category} onChange={setCategory} />
        <OptionSelect
          label="Range"
          options={expiryRanges}
          value={range}
          onChange={(value) => setRange(value as ExpiryRange)}
        />
      </ListHeader>

      {summary && (
        <FigureCards
          compact
          cards={expirySummaryCards.map((card) => ({
            label: card.label,
            value: summary[card.count] ?? 0,
          }))}
          active={expirySummaryCards.findIndex((card) => card.range === range)}
          onPick={(index) => setRange(expirySummaryCards[index]?.range ?? 'all')}
        />
      )}

      <ListPane
        loading={list.loading}
        empty={rows.length === 0}
        emptyText="No items found matching the current filters."
      >
        <DataTable
          rows={rows}
          rowKey={(item) => item._id}
          columns={[
            productColumn(categories),
            {
              header: 'Barcode',
              className: 'stock-mono stock-item-sub',
              cell: (item) => item.barcode || '—',
            },
            { header: 'Batch No.', cell: (item) => item.batchNumber || '—' },
            { header: 'Expiry Date', cell: (item) => expiryDateText(item.expiryDate) },
            { header: 'Remaining', cell: (item) => daysRemainingText(item.daysRemaining) },
            { header: 'Stock Qty', cell: (item) => item.totalQuantity ?? 0 },
            { header: 'Branch', cell: (item) => branchNameOf(item.branchId, branches) },
            {
              header: 'Status',
              cell: (item) => {
                const badge = expiryStatusBadge(item.daysRemaining);
                return <span className={badge.className}>{badge.text}</span>;
              },
            },
            canRemove && {
              header: 'Actions',
              cell: (item) => (
                <button
                  type="button"
                  className="toolbar-btn toolbar-btn-danger"
                  onClick={() => setRemoving(item)}
                >
                  Mark as Removed
                </button>
              ),
            },
          ]}
        />
      </ListPane>

      <ContactListFooter
        meta={readMeta(list.data, list.limit)}
        itemsShown={rows.length}
        onPageChange={list.setPage}
        onLimitChange={list.setLimit}
        itemLabel="items"
      />

      {/* Only "Cancel" closes the confirmation: a stray click beside it writes nothing off. */}
      <Modal
        open={removing !== null}
        title="Mark as Removed"
        width={380}
        footer={
          <>
            <button
              type="button"
              className="toolbar-btn"
              onClick={() => setRemoving(null)}
              disabled={busy}
            >
              Cancel
            </button>
            <button
              type="button"
              className="toolbar-btn toolbar-btn-danger"
              onClick={() => removing && void confirmRemoval(removing)}
              disabled={busy}
            >
              {busy ? 'Removing…' : 'Confirm Removal'}
            </button>
          </>
        }
      >
        <p>
          This will reset stock for <strong>{removing?.name}</strong> to 0 (expired/write-off). This
          cannot be undone.
        </p>
      </Modal>
    </div>
  );
}
