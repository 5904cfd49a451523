import { useState, type FormEvent } from 'react';

import { useAccess } from '../../core/access/use-access';
import { serviceMessage } from '../../core/api/api-client';
import { CustomersApi } from '../../core/domain/customers-api';
import { serviceAnswerOf } from '../../core/offline/service-answer';
import type { Customer, CustomerStatus } from '../../core/records/customer';
import { readList, readMeta } from '../../core/records/list-response';
import { toast } from '../../core/toast/toast-store';
import { useWorkspaceStore } from '../../core/workspace/workspace-store';
import { CustomerForm } from '../../sales/customers/CustomerForm';
import { emptyCustomerForm, type CustomerFormData } from '../../sales/customers/customer-form-data';
import { usePagedList } from '../../shell/hooks/use-paged-list';
import { ConfirmDeleteDialog } from '../../shell/widgets/ConfirmDeleteDialog';
import { Modal } from '../../shell/widgets/Modal';
import { PaginationBar } from '../../shell/widgets/PaginationBar';
import '../contact-lists.css';

import { customerFormOf, customerStatusBadge, joinPresent } from './customer-display';

const statusOptions: { value: '' | CustomerStatus; label: string }[] = [
  { value: '', label: 'All Statuses' },
  { value: 'ACTIVE', label: 'Active' },
  { value: 'INACTIVE', label: 'Inactive' },
  { value: 'ARCHIVED', label: 'Archived' },
];

export const hasSalesMessage =
  'This customer has sales history and cannot be deleted — archive them instead.';

type Dialog = { mode: 'closed' } | { mode: 'add' } | { mode: 'edit'; customer: Customer };

/** The business's customers a page at a time; managers add, edit, archive and delete them. */
export function CustomersPage() {
  const { hasPermission } = useAccess();
  const canManage = hasPermission('manage_customers');
  const openTab = useWorkspaceStore((state) => state.openTab);

  const [search, setSearch] = useState('');
  const [status, setStatus] = useState<'' | CustomerStatus>('');
  const list = usePagedList({
    filters: { search, status },
    load: ({ page, limit, filters }) =>
      CustomersApi.getCustomers({
        page,
        limit,
        search: filters.search,
        status: filters.status || undefined,
      }).catch((error: unknown) => {
        console.error('Failed to load customers', error);
        toast.error('Failed to load customers.');
        throw error;
      }),
  });
  const rows = readList<Customer>(list.data);
  const meta = readMeta(list.data, list.limit);

  const [dialog, setDialog] = useState<Dialog>({ mode: 'closed' });
  const [form, setForm] = useState<CustomerFormData>(emptyCustomerForm);
  const [saving, setSaving] = useState(false);
  const [deleting, setDeleting] = useState<Customer | null>(null);

  const openForm = (next: Dialog) => {
    setForm(next.mode === 'edit' ? customerFormOf(next.customer) : emptyCustomerForm);
    setDialog(next);
  };

  const save = async (event: FormEvent<HTMLFormElement>) => {
    event.preventDefault();
    if (saving) return;
    setSaving(true);
    try {
      if (dialog.mode === 'edit') {
        await CustomersApi.updateCustomer(dialog.customer._id, form);
        toast.success('Customer updated.');
      } else {
        await CustomersApi.createCustomer(form);
        toast.success('Customer added.');
      }
      setDialog({ mode: 'closed' });
      list.reload();
    } catch (error) {
      toast.error(serviceMessage(error) || 'Failed to save customer.');
    } finally {
      setSaving(false);
    }
  };

  const archive = async (customer: Customer) => {
    try {
      await CustomersApi.archiveCustomer(customer._id);
      toast.success('Customer archived.');
      list.reload();
    } catch (error) {
      toast.error(serviceMessage(error) || 'Failed to archive customer.');
    }
  };

  const remove = async (customer: Customer) => {
    try {
      await CustomersApi.deleteCustomer(customer._id);
    } catch (error) {
      toast.error(
        serviceAnswerOf(error)?.status === 409
          ? hasSalesMessage
          : serviceMessage(error) || 'Failed to delete customer.',
      );
      throw error;
    }
    toast.success('Customer deleted.');
    list.reload();
  };

  const viewDetails = (customer: Customer) =>
    openTab(`customer_detail:${customer._id}`, {
      title: customer.name,
      params: { customerId: customer._id, customerName: customer.name },
    });

  return (
    <div className="page">
      <div className="page-header">
        <h1 className="page-title">Customers</h1>
        <div className="contact-list-filters">
          <select
            className="input-field"
            aria-label="Status"
            value={status}
            onChange={(event) => setStatus(event.target.value as '' | CustomerStatus)}
          >
            {statusOptions.map((option) => (
              <option key={option.value} value={option.value}>
                {option.label}
              </option>
            ))}
          </select>
          <input
            type="search"
            className="input-field contact-list-search"
            placeholder="Search customers…"
            aria-label="Search customers"
            value={search}
            onChange={(event) => setSearch(event.target.value)}
          />
          {canManage && (
            <button
              type="button"
              className="toolbar-btn toolbar-btn-primary"
              onClick={() => openForm({ mode: 'add' })}
            >
              + Add Customer
            </button>
          )}
        </div>
      </div>

      <div className="contact-list-body">
        {list.loading ? (
          <p className="contact-list-note">Loading…</p>
        ) : rows.length === 0 ? (
          <p className="contact-list-note">No customers found. Add one!</p>
        ) : (
          <table className="data-table">
            <thead>
              <tr>
                <th>Name</th>
                <th>Phone</th>
                <th>Email</th>
                <th>Location</th>
                <th>Status</th>
                <th>Actions</th>
              </tr>
            </thead>
            <tbody>
              {rows.map((customer) => {
                const badge = customerStatusBadge(customer.status);
                return (
                  <tr key={customer._id}>
                    <td className="contact-list-name">{customer.name}</td>
                    <td>{customer.phone || '—'}</td>
                    <td>{customer.email || '—'}</td>
                    <td>{joinPresent(customer.city, customer.state) || '—'}</td>
                    <td>
                      <span className={badge.className}>{badge.text}</span>
                    </td>
                    <td>
                      <div className="contact-list-actions">
                        <button
                          type="button"
                          className="toolbar-btn"
                          onClick={() => viewDetails(customer)}
                        >
                          View Details
                        </button>
                        {canManage && (
                          <>
                            <button
                              type="button"
                              className="toolbar-btn"
                              onClick={() => openForm({ mode: 'edit', customer })}
                            >
                              Edit
                            </button>
                            {customer.status !== 'ARCHIVED' && (
                              <button
                                type="button"
                                className="toolbar-btn"
                                onClick={() => void archive(customer)}
                              >
                                Archive
                              </button>
                            )}
                            <button
                              type="button"
                              className="toolbar-btn toolbar-btn-danger"
                              onClick={() => setDeleting(customer)}
                            >
                              Delete
                            </button>
                          </>
                        )}
                      </div>
                    </td>
                  </tr>
                );
              })}
            </tbody>
          </table>
        )}
      </div>

      <div className="contact-list-footer">
        <PaginationBar
          meta={meta}
          itemsShown={rows.length}
          onPageChange={list.setPage}
          onLimitChange={list.setLimit}
          itemLabel="customers"
        />
      </div>

      <Modal
        open={dialog.mode !== 'closed'}
        onClose={() => setDialog({ mode: 'closed' })}
        title={dialog.mode === 'edit' ? 'Edit Customer' : 'Add New Customer'}
        width={420}
      >
        <CustomerForm
          formData={form}
          onChange={setForm}
          onSubmit={(event) => void save(event)}
          onCancel={() => setDialog({ mode: 'closed' })}
          isSaving={saving}
          submitLabel="Save Customer"
        />
      </Modal>

      <ConfirmDeleteDialog
        open={deleting !== null}
        onClose={() => setDeleting(null)}
        onConfirm={() => (deleting ? remove(deleting) : Promise.resolve())}
        title="Delete customer"
        message={`Delete "${deleting?.name ?? ''}"? Customers with sales history cannot be deleted — archive them instead.`}
      />
    </div>
  );
}
