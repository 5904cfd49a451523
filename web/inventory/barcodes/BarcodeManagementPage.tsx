import { useState } from 'react';

import { useAccess } from '../../core/access/use-access';
import { InventoryApi } from '../../core/domain/inventory-api';
import type { BarcodeSource, InventoryItem } from '../../core/records/inventory-item';
import { readList, readMeta } from '../../core/records/list-response';
import { useCategories } from '../../shell/hooks/use-lookups';
import { usePagedList } from '../../shell/hooks/use-paged-list';
import { ListHeader } from '../../shell/widgets/ListHeader';
import { ListPane } from '../../shell/widgets/ListPane';
import { CategoryFilter, OptionSelect } from '../../shell/widgets/OptionSelect';
import { RowActions } from '../../shell/widgets/RowActions';
import { ContactListFooter } from '../ContactList';
import { DataTable, productColumn } from '../stock-widgets';

import { BarcodeDialog } from './BarcodeDialog';
import { PrintLabelDialog } from './PrintLabelDialog';
import { barcodeSourceLabel, barcodeSourceOptions } from './barcode-source';

const statusOptions = [
  { value: 'added', label: 'Barcode Added' },
  { value: 'missing', label: 'Barcode Missing' },
];

/** Every item with its barcode; managers change codes, anyone prints labels. */
export function BarcodeManagementPage() {
  const { hasPermission } = useAccess();
  const canManage = hasPermission('manage_inventory');
  const categories = useCategories();

  const [search, setSearch] = useState('');
  const [category, setCategory] = useState('');
  const [barcodeStatus, setBarcodeStatus] = useState('');
  const [barcodeSource, setBarcodeSource] = useState('');
  const list = usePagedList({
    filters: { search, category, barcodeStatus, barcodeSource },
    load: ({ page, limit, filters }) =>
      InventoryApi.getItems({
        page,
        limit,
        ...filters,
        barcodeSource: (filters.barcodeSource || undefined) as BarcodeSource | undefined,
      }),
    failureText: 'Failed to load items.',
  });
  const rows = readList<InventoryItem>(list.data);

  const [editing, setEditing] = useState<InventoryItem | null>(null);
  const [printing, setPrinting] = useState<InventoryItem | null>(null);

  return (
    <div className="page">
      <ListHeader
        title="Barcode Management"
        searchPlaceholder="Search items…"
        search={search}
        onSearch={setSearch}
      >
        <CategoryFilter categories={categories} value={category} onChange={setCategory} />
        <OptionSelect
          label="Barcode status"
          first="All Statuses"
          options={statusOptions}
          value={barcodeStatus}
          onChange={setBarcodeStatus}
        />
        <OptionSelect
          label="Barcode source"
          first="All Sources"
          options={barcodeSourceOptions}
          value={barcodeSource}
          onChange={setBarcodeSource}
        />
      </ListHeader>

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
            { header: 'Barcode', className: 'stock-mono', cell: (item) => item.barcode || '—' },
            { header: 'Source', cell: (item) => barcodeSourceLabel(item.barcodeSource) },
            {
              header: 'Status',
              cell: (item) =>
                item.barcode ? (
                  <span className="badge badge-success">Added</span>
                ) : (
                  <span className="badge badge-warning">Not Added</span>
                ),
            },
            {
              header: 'Actions',
              cell: (item) => (
                <RowActions
                  actions={[
                    canManage && {
                      label: item.barcode ? 'Edit Barcode' : 'Add Barcode',
                      onClick: () => setEditing(item),
                    },
                    !!item.barcode && { label: 'Print Label', onClick: () => setPrinting(item) },
                  ]}
                />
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

      <BarcodeDialog item={editing} onClose={() => setEditing(null)} onSaved={list.reload} />
      <PrintLabelDialog item={printing} onClose={() => setPrinting(null)} />
    </div>
  );
}
