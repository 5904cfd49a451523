import { useState } from 'react';

import { useAccess } from '../../core/access/use-access';
import { serviceMessage } from '../../core/api/api-client';
import { InventoryApi } from '../../core/domain/inventory-api';
import { isStockChanged } from '../../core/domain/stock-conflict';
import { loadCached } from '../../core/offline/cached-load';
import type { PendingRow } from '../../core/offline/list-overlay';
import { afterQueuedChanges } from '../../core/offline/mutation-queue';
import { inventoryQueryKey } from '../../core/offline/query-keys';
import { useOverlaidRows } from '../../core/offline/use-overlaid-rows';
import { useReloadWhenSent } from '../../core/offline/use-reload-when-sent';
import { branchNameOf } from '../../core/records/branch';
import { categoryNameOf } from '../../core/records/category';
import {
  packageTypeLabels,
  packageTypes,
  packageUnitFields,
  type InventoryItem,
} from '../../core/records/inventory-item';
import { readList, readMeta } from '../../core/records/list-response';
import { unwrapData } from '../../core/records/readers';
import { stockCountsOf } from '../../core/records/stock-counts';
import { withFailureToast } from '../../core/toast/failure-toast';
import { toast } from '../../core/toast/toast-store';
import { detailPageId } from '../../core/workspace/page-ids';
import { useWorkspaceStore } from '../../core/workspace/workspace-store';
import { useBranches, useCategories } from '../../shell/hooks/use-lookups';
import { usePagedList } from '../../shell/hooks/use-paged-list';
import { useRecordForm } from '../../shell/hooks/use-record-form';
import { ConfirmDeleteDialog } from '../../shell/widgets/ConfirmDeleteDialog';
import { ListHeader } from '../../shell/widgets/ListHeader';
import { ListPane } from '../../shell/widgets/ListPane';
import { OfflineBanner } from '../../shell/widgets/OfflineBanner';
import { BranchFilter, CategoryFilter } from '../../shell/widgets/OptionSelect';
import { RowActions } from '../../shell/widgets/RowActions';
import { ContactListFooter } from '../ContactList';
import { DataTable, ItemName, itemNameCell } from '../stock-widgets';

import { AdjustStockDialog } from './AdjustStockDialog';
import { BarcodeNotice, type GeneratedBarcode } from './BarcodeNotice';
import { ItemDialog } from './ItemDialog';
import {
  editItemForm,
  emptyItemForm,
  formToItemPayload,
  itemToForm,
  withStockChange,
  withStockCounts,
  type ItemFormState,
} from './item-form';
import { stockChanges } from './stock-changes';
import { stockStatus, stockStatusBadge } from './stock-status';

type Row = PendingRow<InventoryItem>;

/** The business's stock items a page at a time, with the changes still waiting to be sent. */
export function StockListPage() {
  const { hasPermission } = useAccess();
  const canManage = hasPermission('manage_inventory');
  const openTab = useWorkspaceStore((state) => state.openTab);
  const branches = useBranches();
  const categories = useCategories();

  const [search, setSearch] = useState('');
  const [category, setCategory] = useState('');
  const [branchId, setBranchId] = useState('');
  const list = usePagedList({
    filters: { search, category, branchId },
    load: ({ page, limit, filters }) =>
      loadCached(inventoryQueryKey({ ...filters, page, limit }), () =>
        InventoryApi.getItems({ page, limit, ...filters }),
      ),
    failureText: 'Failed to load inventory.',
  });
  const rows = useOverlaidRows('inventory', readList<InventoryItem>(list.data?.body));
  useReloadWhenSent('inventory', list.reload);
  const meta = readMeta(list.data?.body, list.limit);

  const [notice, setNotice] = useState<GeneratedBarcode | null>(null);
  const save = async (state: ItemFormState, item?: Row) => {
    const { form } = state;
    const result = item
      ? await stockChanges
          .update(item, formToItemPayload(form), state.opened ?? stockCountsOf(item))
          .catch((error: unknown) => {
            // Shown in the form, which is now made over the current stock.
            if (isStockChanged(error))
              dialog.setForm((open) => withStockChange(open, error.current));
            throw error;
          })
      : await stockChanges.create(formToItemPayload(form));
    const saved = unwrapData<Partial<InventoryItem> | undefined>(result.data);
    if (!result.pending && form.barcodeMode === 'generate' && !form.barcode.trim()) {
      if (saved?._id && saved.barcode) {
        setNotice({ itemId: saved._id, name: saved.name || form.name, barcode: saved.barcode });
      }
    }
    return result;
  };
  const dialog = useRecordForm<Row, ItemFormState>({
    emptyForm: { form: emptyItemForm, piecePricesTouched: false },
    formOf: (item) => ({
      form: itemToForm(item),
      piecePricesTouched: true,
      opened: stockCountsOf(item),
    }),
    create: (state) => save(state),
    update: (item, state) => save(state, item),
    texts: { added: 'Item created.', updated: 'Item updated.', failed: 'Failed to save item.' },
    onSaved: list.reload,
    showsFailure: isStockChanged,
  });

  const [adjusting, setAdjusting] = useState<Row | null>(null);
  const [deleting, setDeleting] = useState<Row | null>(null);
  const remove = async (item: Row) => {
    const result = await withFailureToast(
      () => stockChanges.remove(item),
      'Failed to delete item.',
    );
    if (!result.pending) toast.success('Item deleted.');
    list.reload();
  };
  const generateBarcode = async (item: Row) => {
    try {
      await afterQueuedChanges('inventory', item._id, () => InventoryApi.generateBarcode(item._id));
      toast.success('Barcode generated.');
      list.reload();
    } catch (error) {
      toast.error(serviceMessage(error) || 'Failed to generate barcode.');
    }
  };
  const view = (item: Row) =>
    openTab(detailPageId('item_detail:', item._id), {
      title: item.name,
      params: { itemId: item._id, itemName: item.name },
    });

  return (
    <div className="page">
      <ListHeader
        title="Inventory"
        searchPlaceholder="Search inventory…"
        search={search}
        onSearch={setSearch}
        addLabel="+ Add Item"
        onAdd={canManage ? dialog.openAdd : undefined}
      >
        <BranchFilter branches={branches} value={branchId} onChange={setBranchId} />
        <CategoryFilter categories={categories} value={category} onChange={setCategory} />
      </ListHeader>
      {list.data?.fromCache && <OfflineBanner />}

      <ListPane
        loading={list.loading}
        empty={rows.length === 0}
        emptyText="No items found matching the current filters."
      >
        <DataTable
          rows={rows}
          rowKey={(item) => item._id}
          rowClass={(item) => (item._pendingSync ? 'stock-row-pending' : undefined)}
          columns={[
            {
              header: 'Item Info',
              className: itemNameCell,
              cell: (item) => {
                const badge = stockStatusBadge(stockStatus(item.totalQuantity));
                const category = categoryNameOf(item.category, categories) || 'Uncategorized';
                return (
                  <ItemName
                    name={item.name}
                    sub={item.barcode ? `${category} • ${item.barcode}` : category}
                  >
                    <span className="stock-item-marks">
                      {item._pendingSync && (
                        <span className="badge badge-warning">Pending Sync</span>
                      )}
                      <span className={badge.className}>{badge.text}</span>
                      {!item.barcode && canManage && (
                        <button
                          type="button"
                          className="stock-link"
                          onClick={() => void generateBarcode(item)}
                        >
                          Generate barcode
                        </button>
                      )}
                    </span>
                  </ItemName>
                );
              },
            },
            ...packageTypes.map((unit) => ({
              header: packageTypeLabels[unit],
              cell: (item: Row) => item[packageUnitFields(unit).quantity] ?? 0,
            })),
            { header: 'Total Stock', cell: (item) => <strong>{item.totalQuantity ?? 0}</strong> },
            { header: 'Branch', cell: (item) => branchNameOf(item.branchId, branches) },
            {
              header: 'Actions',
              cell: (item) => (
                <RowActions
                  actions={[
                    { label: 'View', onClick: () => view(item) },
                    canManage && { label: 'Adjust Stock', onClick: () => setAdjusting(item) },
                    canManage && { label: 'Edit', onClick: () => dialog.openEdit(item) },
                    canManage && {
                      label: 'Delete',
                      onClick: () => setDeleting(item),
                      danger: true,
                    },
                  ]}
                />
              ),
            },
          ]}
        />
      </ListPane>

      <ContactListFooter
        meta={meta}
        itemsShown={rows.length}
        onPageChange={list.setPage}
        onLimitChange={list.setLimit}
        itemLabel="items"
      />

      <ItemDialog
        open={dialog.open}
        editing={dialog.editing !== null}
        state={dialog.form}
        onEdit={(field, value) => dialog.setForm((state) => editItemForm(state, field, value))}
        onUseCounts={(counts) =>
          dialog.setForm((state) => ({ ...state, form: withStockCounts(state.form, counts) }))
        }
        onSubmit={(event) => void dialog.submit(event)}
        onClose={dialog.close}
        saving={dialog.saving}
        branches={branches}
        categories={categories}
      />
      <BarcodeNotice notice={notice} onClose={() => setNotice(null)} />
      <AdjustStockDialog
        item={adjusting}
        onClose={() => setAdjusting(null)}
        onSaved={list.reload}
      />
      <ConfirmDeleteDialog
        open={deleting !== null}
        onClose={() => setDeleting(null)}
        onConfirm={() => (deleting ? remove(deleting) : Promise.resolve())}
        title="Delete item"
        message={`Delete "${deleting?.name ?? ''}"? This cannot be undone.`}
      />
    </div>
  );
}
