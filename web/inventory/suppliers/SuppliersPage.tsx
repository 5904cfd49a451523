import { useState, type FormEvent } from 'react';

import { useAccess } from '../../core/access/use-access';
import { serviceMessage } from '../../core/api/api-client';
import { DebtsApi } from '../../core/domain/debts-api';
import { nairaText } from '../../core/money/money';
import { toast } from '../../core/toast/toast-store';
import { usePagedList } from '../../shell/hooks/use-paged-list';
import { ConfirmDeleteDialog } from '../../shell/widgets/ConfirmDeleteDialog';
import { Modal } from '../../shell/widgets/Modal';
import '../contact-lists.css';
import './suppliers.css';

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

type Dialog = { mode: 'closed' } | { mode: 'add' } | { mode: 'edit'; supplier: Supplier };

/** The business's suppliers, with what is still owed to each estimated from its payables. */
export function SuppliersPage() {
  const { hasPermission } = useAccess();
  const canManage = hasPermission('manage_suppliers');

  const [search, setSearch] = useState('');
  const list = usePagedList({
    filters: { search },
    load: ({ page, limit, filters }) =>
      SuppliersApi.getSuppliers({ page, limit, search: filters.search }).catch((error: unknown) => {
        console.error('Failed to load suppliers', error);
        toast.error('Failed to load suppliers.');
        throw error;
      }),
  });
  const { rows, meta } = readSupplierPage(list.data, list.limit);

  // Kept while the screen is open; a reload, an edit or a deletion does not refresh them.
  const [balances, setBalances] = useState<Readonly<Record<string, SupplierBalance>>>({});
  const [checking, setChecking] = useState<ReadonlySet<string>>(new Set());

  const [dialog, setDialog] = useState<Dialog>({ mode: 'closed' });
  const [form, setForm] = useState<SupplierFormData>(emptySupplierForm);
  const [saving, setSaving] = useState(false);
  const [deleting, setDeleting] = useState<Supplier | null>(null);

  const openForm = (next: Dialog) => {
    setForm(next.mode === 'edit' ? supplierFormOf(next.supplier) : emptySupplierForm);
    setDialog(next);
  };

  const save = async (event: FormEvent<HTMLFormElement>) => {
    event.preventDefault();
    if (saving) return;
    setSaving(true);
    try {
      if (dialog.mode === 'edit') {
        await SuppliersApi.updateSupplier(dialog.supplier._id, form);
        toast.success('Supplier updated.');
      } else {
        await SuppliersApi.createSupplier(form);
        toast.success('Supplier created.');
      }
      setDialog({ mode: 'closed' });
      list.reload();
    } catch (error) {
      toast.error(serviceMessage(error) || 'Failed to save supplier.');
    } finally {
      setSaving(false);
    }
  };

  const remove = async (supplier: Supplier) => {
    try {
      await SuppliersApi.deleteSupplier(supplier._id);
    } catch (error) {
      toast.error(serviceMessage(error) || 'Failed to delete supplier.');
      throw error;
    }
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
      <div className="page-header">
        <h1 className="page-title">Suppliers</h1>
        <div className="contact-list-filters">
          <input
            type="search"
            className="input-field contact-list-search"
            placeholder="Search suppliers…"
            aria-label="Search suppliers"
            value={search}
            onChange={(event) => setSearch(event.target.value)}
          />
          {canManage && (
            <button
              type="button"
              className="toolbar-btn toolbar-btn-primary"
              onClick={() => openForm({ mode: 'add' })}
            >
              + Add Supplier
            </button>
          )}
        </div>
      </div>

      <div className="contact-list-body">
        {list.loading ? (
          <p className="contact-list-note">Loading…</p>
        ) : rows.length === 0 ? (
          <p className="contact-list-note">No suppliers found. Add one!</p>
        ) : (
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
                  <td className="contact-list-name">{supplier.name}</td>
                  <td>{supplier.contactPerson || '—'}</td>
                  <td>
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
                      <div className="contact-list-actions">
                        <button
                          type="button"
                          className="toolbar-btn"
                          onClick={() => openForm({ mode: 'edit', supplier })}
                        >
                          Edit
                        </button>
                        <button
                          type="button"
                          className="toolbar-btn toolbar-btn-danger"
                          onClick={() => setDeleting(supplier)}
                        >
                          Delete
                        </button>
                      </div>
                    </td>
                  )}
                </tr>
              ))}
            </tbody>
          </table>
        )}
      </div>

      <div className="contact-list-footer">
        <SupplierPager meta={meta} onPageChange={list.setPage} onLimitChange={list.setLimit} />
      </div>

      <Modal
        open={dialog.mode !== 'closed'}
        onClose={() => setDialog({ mode: 'closed' })}
        title={dialog.mode === 'edit' ? 'Edit Supplier' : 'Add New Supplier'}
        width={420}
      >
        <SupplierForm
          formData={form}
          onChange={setForm}
          onSubmit={(event) => void save(event)}
          onCancel={() => setDialog({ mode: 'closed' })}
          isSaving={saving}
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
