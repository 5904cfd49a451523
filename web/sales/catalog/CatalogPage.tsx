import { useEffect, useMemo, useState } from 'react';

import { useAccess } from '../../core/access/use-access';
import { readList } from '../../core/records/list-response';
import { withFailureToast } from '../../core/toast/failure-toast';
import { toast } from '../../core/toast/toast-store';
import { useRecordForm } from '../../shell/hooks/use-record-form';
import { ConfirmDeleteDialog } from '../../shell/widgets/ConfirmDeleteDialog';
import { ListFooter } from '../../shell/widgets/ListFooter';
import { ListHeader } from '../../shell/widgets/ListHeader';
import { ListPane } from '../../shell/widgets/ListPane';
import { Modal } from '../../shell/widgets/Modal';
import { PaginationBar } from '../../shell/widgets/PaginationBar';
import { RowActions } from '../../shell/widgets/RowActions';
import { rowsPage } from '../../shell/widgets/client-paging';

import { CatalogItemForm } from './CatalogItemForm';
import { CatalogApi } from './catalog-api';
import {
  catalogFormOf,
  catalogInputOf,
  catalogPriceText,
  catalogTypeBadge,
  emptyCatalogItem,
  type CatalogItem,
  type CatalogItemType,
} from './catalog-item';
import { filterCatalog } from './catalog-list';
import '../list-screens.css';
import './catalog.css';

/** The business's products and services, filtered and paged on this side. */
export function CatalogPage() {
  const { hasPermission } = useAccess();
  const canManage = hasPermission('manage_catalog');

  const [items, setItems] = useState<CatalogItem[]>([]);
  const [loading, setLoading] = useState(true);
  const [type, setType] = useState<'' | CatalogItemType>('');
  const [search, setSearch] = useState('');
  const [page, setPage] = useState(1);
  const [limit, setLimit] = useState(20);
  const [deleting, setDeleting] = useState<CatalogItem | null>(null);

  // Bumped after every save and deletion: the catalog loads again.
  const [version, setVersion] = useState(0);
  const reload = () => setVersion((current) => current + 1);

  useEffect(() => {
    let live = true;
    CatalogApi.getCatalogItems()
      .then(
        (body) => live && setItems(readList<CatalogItem>(body)),
        (error: unknown) => {
          console.error('Failed to load catalog', error);
          toast.error('Failed to load catalog.');
        },
      )
      .finally(() => live && setLoading(false));
    return () => {
      live = false;
    };
  }, [version]);

  const filtered = useMemo(() => filterCatalog(items, { type, search }), [items, type, search]);
  const { rows, meta } = rowsPage(filtered, page, limit);

  const dialog = useRecordForm({
    emptyForm: emptyCatalogItem,
    formOf: catalogFormOf,
    create: (form) => CatalogApi.createCatalogItem(catalogInputOf(form)),
    update: (item: CatalogItem, form) =>
      CatalogApi.updateCatalogItem(item._id, catalogInputOf(form)),
    texts: {
      added: 'Catalog item created.',
      updated: 'Catalog item updated.',
      failed: 'Failed to save catalog item.',
    },
    onSaved: reload,
  });

  const remove = async (item: CatalogItem) => {
    await withFailureToast(
      () => CatalogApi.deleteCatalogItem(item._id),
      'Failed to delete catalog item.',
    );
    toast.success('Catalog item deleted.');
    reload();
  };

  return (
    <div className="page">
      <ListHeader
        title="Catalog"
        searchPlaceholder="Search catalog…"
        search={search}
        onSearch={(text) => {
          setSearch(text);
          setPage(1);
        }}
        searchClassName="sales-list-search"
        addLabel="+ Add Item"
        onAdd={canManage ? dialog.openAdd : undefined}
      >
        <select
          className="input-field"
          aria-label="Type"
          value={type}
          onChange={(event) => {
            setType(event.target.value as '' | CatalogItemType);
            setPage(1);
          }}
        >
          <option value="">All Types</option>
          <option value="product">Product</option>
          <option value="service">Service</option>
        </select>
      </ListHeader>

      <ListPane
        loading={loading}
        empty={rows.length === 0}
        emptyText="No catalog items found. Add one!"
      >
        <table className="data-table">
          <thead>
            <tr>
              <th>Name</th>
              <th>Type</th>
              <th>Unit</th>
              <th className="sales-list-amount">Price</th>
              {canManage && <th>Actions</th>}
            </tr>
          </thead>
          <tbody>
            {rows.map((item) => {
              const badge = catalogTypeBadge(item.type);
              return (
                <tr key={item._id}>
                  <td className="list-stacked">
                    <div className="list-strong">{item.name}</div>
                    {item.description && <div className="sales-list-sub">{item.description}</div>}
                  </td>
                  <td>
                    <span className={badge.className}>{badge.text}</span>
                  </td>
                  <td>{item.unit || '—'}</td>
                  <td className="sales-list-amount">{catalogPriceText(item)}</td>
                  {canManage && (
                    <td>
                      <RowActions
                        actions={[
                          { label: 'Edit', onClick: () => dialog.openEdit(item) },
                          { label: 'Delete', onClick: () => setDeleting(item), danger: true },
                        ]}
                      />
                    </td>
                  )}
                </tr>
              );
            })}
          </tbody>
        </table>
      </ListPane>

      <ListFooter>
        <PaginationBar
          meta={meta}
          itemsShown={rows.length}
          onPageChange={setPage}
          onLimitChange={(size) => {
            setLimit(size);
            setPage(1);
          }}
          itemLabel="items"
        />
      </ListFooter>

      <Modal
        open={dialog.open}
        onClose={dialog.close}
        title={dialog.editing ? 'Edit Catalog Item' : 'Add Catalog Item'}
        width={420}
      >
        <CatalogItemForm
          form={dialog.form}
          onChange={dialog.setForm}
          onSubmit={(event) => void dialog.submit(event)}
          onCancel={dialog.close}
          saving={dialog.saving}
        />
      </Modal>

      <ConfirmDeleteDialog
        open={deleting !== null}
        onClose={() => setDeleting(null)}
        onConfirm={() => (deleting ? remove(deleting) : Promise.resolve())}
        title="Delete catalog item"
        message={`Delete "${deleting?.name ?? ''}"? This cannot be undone.`}
      />
    </div>
  );
}
