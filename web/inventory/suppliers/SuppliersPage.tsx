import { useState } from 'react';

import { useAccess } from '../../core/access/use-access';
import { DebtsApi } from '../../core/domain/debts-api';
import { nairaText } from '../../core/money/money';
import { withFailureToast } from '../../core/toast/failure-toast';
import { toast } from '../../core/toast/toast-store';
import { usePagedList } from '../../shell/hooks/use-paged-list';
import { useRecordForm } from '../../shell/hooks/use-record-form';
import { ConfirmDeleteDialog } from '../../shell/widgets/ConfirmDeleteDialog';
import { ListFooter } from '../../shell/widgets/ListFooter';
import { ListHeader } from '../../shell/widgets/ListHeader';
import { ListPane } from '../../shell/widgets/ListPane';
import { Modal } from '../../shell/widgets/Modal';
import { RowActions } from '../../shell/widgets/RowActions';

import '../contact-lists.css';

import { SupplierForm } from './SupplierForm';
import { SupplierPager } from './SupplierPager';
import {
  emptySupplierForm,
  supplierFormOf,
  type Supplier,
  type SupplierFormData,
} from './supplier';
import { balanceDebtLimit, supplierBalance, type SupplierBalance } from './supplier-balance';
import { readSupplierPage } from './supplier-list';
import { SuppliersApi } from './suppliers-api';
import './suppliers.css';

/** The business's suppliers, with what is still owed to each estimated from its payables. */
export function SuppliersPage() {
  const { hasPermission } = useAccess();
  const canManage = hasPermission('manage_suppliers');

  const [search, setSearch] = useState('');
  const list = usePagedList({
    filters: { search },
    load: ({ page, limit, filters }) =>
      SuppliersApi.getSuppliers({ page, limit, search: filters.search }),
    failureText: 'Failed to load suppliers.',
  });
  const { rows, meta } = readSupplierPage(list.data, list.limit);

  // Kept while the screen is open; a reload, an edit or a deletion does not refresh them.
  const [balances, setBalances] = useState<Readonly<Record<string, SupplierBalance>>>({});
  const [checking, setChecking] = useState<ReadonlySet<string>>(new Set());

  const dialog = useRecordForm<Supplier, SupplierFormData>({
    emptyForm: emptySupplierForm,
    formOf: supplierFormOf,
    create: (form) => SuppliersApi.createSupplier(form),
    update: (supplier, form) => SuppliersApi.updateSupplier(supplier._id, form),
    texts: {
      added: 'Supplier created.',
      updated: 'Supplier updated.',
      failed: 'Failed to save supplier.',
    },
    onSaved: list.reload,
  });
  const [deleting, setDeleting] = useState<Supplier | null>(null);

  const remove = async (supplier: Supplier) => {
    await withFailureToast(
      () => SuppliersApi.deleteSupplier(supplier._id),
      'Failed to delete supplier.',
    );
    toast.success('Supplier deleted.');
    list.reload();
  };

  const checkBalance = async (supplier: Supplier) => {
    const id = supplier._id;
    setChecking((current) => new Set(current).add(id));
    try {
      const body = await DebtsApi.getDebts({
        type: 'PAYABLE',
        search: supplier.name,
        limit: balanceDebtLimit,
      });
      const balance = supplierBalance(body, supplier.name);
      setBalances((current) => ({ ...current, [id]: balance }));
    } catch {
      toast.error('Failed to load balance.');
    } finally {
      setChecking((current) => {
        const next = new Set(current);
        next.delete(id);
        return next;
      });
    }
  };

  const outstanding = (supplier: Supplier) => {
    const balance = balances[supplier._id];
    if (!balance) {
      const busy = checking.has(supplier._id);
      return (
        <button
          type="button"
          className="supplier-balance-link"
          disabled={busy}
          onClick={() => void checkBalance(supplier)}
        >
          {busy ? 'Loading…' : 'Check balance'}
        </button>
      );
    }
    return (
      <span className={balance.amount > 0 ? 'supplier-balance owed' : 'supplier-balance'}>
        {nairaText(balance.amount)}
        {balance.partial && (
          <span
            className="supplier-balance-partial"
            title={`More than ${balanceDebtLimit} payable debts matched this name; only the first ${balanceDebtLimit} are counted.`}
          >
            {' '}
            (first {balanceDebtLimit} debts only)
          </span>
        )}
      </span>
    );
  };

  return (
    <div className="page">
      <ListHeader
        title="Suppliers"
        searchPlaceholder="Search suppliers…"
        search={search}
        onSearch={setSearch}
        addLabel="+ Add Supplier"
        onAdd={canManage ? dialog.openAdd : undefined}
      />

      <ListPane
        loading={list.loading}
        empty={rows.length === 0}
        emptyText="No suppliers found. Add one!"
      >
        <table className="data-table">
          <thead>
            <tr>
              <th>Supplier Name</th>
              <th>Contact Person</th>
              <th>Phone / Email</th>
              <th>Address</th>
              <th>Category</th>
              <th>Outstanding (est.)</th>
              {canManage && <th>Actions</th>}
            </tr>
          </thead>
          <tbody>
            {rows.map((supplier) => (
              <tr key={supplier._id}>
                <td className="list-strong">{supplier.name}</td>
                <td>{supplier.contactPerson || '—'}</td>
                <td className="contact-list-reach">
                  {supplier.phone || '—'}
                  {supplier.email ? ` · ${supplier.email}` : ''}
                </td>
                <td className="contact-list-wide">{supplier.address || '—'}</td>
                <td>
                  {supplier.category ? (
                    <span className="badge badge-info">{supplier.category}</span>
                  ) : (
                    '—'
                  )}
                </td>
                <td>{outstanding(supplier)}</td>
                {canManage && (
                  <td>
                    <RowActions
                      actions={[
                        { label: 'Edit', onClick: () => dialog.openEdit(supplier) },
                        { label: 'Delete', onClick: () => setDeleting(supplier), danger: true },
                      ]}
                    />
                  </td>
                )}
              </tr>
            ))}
          </tbody>
        </table>
      </ListPane>

      <ListFooter>
        <SupplierPager meta={meta} onPageChange={list.setPage} onLimitChange={list.setLimit} />
      </ListFooter>

      <Modal
        open={dialog.open}
        onClose={dialog.close}
        title={dialog.editing ? 'Edit Supplier' : 'Add New Supplier'}
        width={420}
      >
        <SupplierForm
          formData={dialog.form}
          onChange={dialog.setForm}
          onSubmit={(event) => void dialog.submit(event)}
          onCancel={dialog.close}
          isSaving={dialog.saving}
        />
      </Modal>

      <ConfirmDeleteDialog
        open={deleting !== null}
        onClose={() => setDeleting(null)}
        onConfirm={() => (deleting ? remove(deleting) : Promise.resolve())}
        title="Delete supplier"
        message={`Delete "${deleting?.name ?? ''}"? This cannot be undone.`}
      />
    </div>
  );
}
