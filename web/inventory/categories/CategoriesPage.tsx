import { useState } from 'react';

import { useAccess } from '../../core/access/use-access';
import { CategoriesApi, type CategoryInput } from '../../core/domain/categories-api';
import { isCategoryActive, type Category } from '../../core/records/category';
import { readList, readMeta, type PaginationMeta } from '../../core/records/list-response';
import { isRecord } from '../../core/records/readers';
import { withFailureToast } from '../../core/toast/failure-toast';
import { toast } from '../../core/toast/toast-store';
import { usePagedList } from '../../shell/hooks/use-paged-list';
import { useRecordForm } from '../../shell/hooks/use-record-form';
import { ConfirmDeleteDialog } from '../../shell/widgets/ConfirmDeleteDialog';
import { Field } from '../../shell/widgets/Field';
import { FormFooter } from '../../shell/widgets/FormDialogButtons';
import { ListHeader } from '../../shell/widgets/ListHeader';
import { ListPane } from '../../shell/widgets/ListPane';
import { Modal } from '../../shell/widgets/Modal';
import { RowActions } from '../../shell/widgets/RowActions';
import { wholeListMeta } from '../../shell/widgets/client-paging';
import { ContactListFooter } from '../ContactList';
import { DataTable } from '../stock-widgets';

export const emptyCategoryForm: CategoryInput = { name: '', description: '', isActive: true };

interface CategoryPage {
  rows: Category[];
  meta: PaginationMeta;
}

/**
 * One page of categories narrowed to the search. The service pages without searching, so a
 * search only looks through the page that came.
 */
async function loadCategoryPage(
  page: number,
  limit: number,
  search: string,
): Promise<CategoryPage> {
  const body = await CategoriesApi.getBusinessCategories({ page, limit });
  const received = readList<Category>(body);
  const wanted = search.toLowerCase();
  return {
    rows: received.filter((category) => (category.name ?? '').toLowerCase().includes(wanted)),
    meta:
      isRecord(body) && isRecord(body.meta)
        ? readMeta(body, limit)
        : wholeListMeta(received, limit),
  };
}

/** The business's item categories; managers add, edit and delete them. */
export function CategoriesPage() {
  const { hasPermission } = useAccess();
  const canManage = hasPermission('manage_inventory');
  const [search, setSearch] = useState('');
  const list = usePagedList({
    filters: { search },
    load: ({ page, limit, filters }) => loadCategoryPage(page, limit, filters.search),
    failureText: 'Failed to load categories.',
  });
  const rows = list.data?.rows ?? [];

  const dialog = useRecordForm<Category, CategoryInput>({
    emptyForm: emptyCategoryForm,
    formOf: (category) => ({
      name: category.name,
      description: category.description ?? '',
      isActive: isCategoryActive(category),
    }),
    create: (form) => CategoriesApi.createBusinessCategory(form),
    update: (category, form) => CategoriesApi.updateBusinessCategory(category._id, form),
    texts: {
      added: 'Category created.',
      updated: 'Category updated.',
      failed: 'Failed to save category.',
    },
    onSaved: list.reload,
  });
  const [deleting, setDeleting] = useState<Category | null>(null);
  const remove = async (category: Category) => {
    await withFailureToast(
      () => CategoriesApi.deleteBusinessCategory(category._id),
      'Failed to delete category.',
    );
    toast.success('Category deleted.');
    list.reload();
  };

  return (
    <div className="page">
      <ListHeader
        title="Category Management"
        searchPlaceholder="Search categories…"
        search={search}
        onSearch={setSearch}
        addLabel="+ Add Category"
        onAdd={canManage ? dialog.openAdd : undefined}
      />
      <ListPane
        loading={list.loading}
        empty={rows.length === 0}
        emptyText="No categories found. Add one!"
      >
        <DataTable
          rows={rows}
          rowKey={(category) => category._id}
          columns={[
            { header: 'Name', className: 'list-strong', cell: (category) => category.name },
            { header: 'Description', cell: (category) => category.description || '—' },
            {
              header: 'Status',
              cell: (category) =>
                isCategoryActive(category) ? (
                  <span className="badge badge-success">Active</span>
                ) : (
                  <span className="badge badge-warning">Inactive</span>
                ),
            },
            canManage && {
              header: 'Actions',
              cell: (category) => (
                <RowActions
                  actions={[
                    { label: 'Edit', onClick: () => dialog.openEdit(category) },
                    { label: 'Delete', onClick: () => setDeleting(category), danger: true },
                  ]}
                />
              ),
            },
          ]}
        />
      </ListPane>
      <ContactListFooter
        meta={list.data?.meta ?? readMeta(undefined, list.limit)}
        itemsShown={rows.length}
        onPageChange={list.setPage}
        onLimitChange={list.setLimit}
        itemLabel="categories"
      />

      <Modal
        open={dialog.open}
        onClose={dialog.close}
        title={dialog.editing ? 'Edit Category' : 'Add New Category'}
        width={400}
      >
        <form className="form-stack" onSubmit={(event) => void dialog.submit(event)}>
          <Field label="Category Name">
            <input
              className="input-field"
              required
              autoComplete="off"
              value={dialog.form.name}
              onChange={(event) => dialog.setForm({ ...dialog.form, name: event.target.value })}
            />
          </Field>
          <Field label="Description (optional)">
            <textarea
              className="input-field"
              rows={3}
              value={dialog.form.description}
              onChange={(event) =>
                dialog.setForm({ ...dialog.form, description: event.target.value })
              }
            />
          </Field>
          {dialog.editing && (
            <label className="stock-check">
              <input
                type="checkbox"
                checked={dialog.form.isActive}
                onChange={(event) =>
                  dialog.setForm({ ...dialog.form, isActive: event.target.checked })
                }
              />
              Active
            </label>
          )}
          <FormFooter
            onCancel={dialog.close}
            busy={dialog.saving}
            submitLabel="Save Category"
            busyLabel="Saving…"
          />
        </form>
      </Modal>
      <ConfirmDeleteDialog
        open={deleting !== null}
        onClose={() => setDeleting(null)}
        onConfirm={() => (deleting ? remove(deleting) : Promise.resolve())}
        title="Delete category"
        message={`Delete "${deleting?.name ?? ''}"? Items using this category will be uncategorized.`}
      />
    </div>
  );
}
