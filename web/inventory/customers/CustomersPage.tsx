import { useState } from 'react';

import { useAccess } from '../../core/access/use-access';
import { serviceMessage } from '../../core/api/api-client';
import { CustomersApi } from '../../core/domain/customers-api';
import { serviceAnswerOf } from '../../core/offline/service-answer';
import type { Customer, CustomerStatus } from '../../core/records/customer';
import { readList, readMeta } from '../../core/records/list-response';
import { toast } from '../../core/toast/toast-store';
import { detailPageId } from '../../core/workspace/page-ids';
import { useWorkspaceStore } from '../../core/workspace/workspace-store';
import { usePagedList } from '../../shell/hooks/use-paged-list';
import { recordFormProps, useRecordForm } from '../../shell/hooks/use-record-form';
import { ConfirmDeleteDialog } from '../../shell/widgets/ConfirmDeleteDialog';
import { CustomerForm } from '../../shell/widgets/CustomerForm';
import { ListHeader } from '../../shell/widgets/ListHeader';
import { ListPane } from '../../shell/widgets/ListPane';
import { Modal } from '../../shell/widgets/Modal';
import { RowActions } from '../../shell/widgets/RowActions';
import { emptyCustomerForm, type CustomerFormData } from '../../shell/widgets/customer-form-data';
import { ContactListFooter } from '../ContactList';

import { customerFormOf, customerStatusBadge, joinPresent } from './customer-display';

const statusOptions: { value: '' | CustomerStatus; label: string }[] = [
  { value: '', label: 'All Statuses' },
  { value: 'ACTIVE', label: 'Active' },
  { value: 'INACTIVE', label: 'Inactive' },
  { value: 'ARCHIVED', label: 'Archived' },
];

export const hasSalesMessage =
  'This customer has sales history and cannot be deleted — archive them instead.';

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
      }),
    failureText: 'Failed to load customers.',
  });
  const rows = readList<Customer>(list.data);
  const meta = readMeta(list.data, list.limit);

  const dialog = useRecordForm<Customer, CustomerFormData>({
    emptyForm: emptyCustomerForm,
    formOf: customerFormOf,
    create: (form) => CustomersApi.createCustomer(form),
    update: (customer, form) => CustomersApi.updateCustomer(customer._id, form),
    texts: {
      added: 'Customer added.',
      updated: 'Customer updated.',
      failed: 'Failed to save customer.',
    },
    onSaved: list.reload,
  });
  const [deleting, setDeleting] = useState<Customer | null>(null);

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
    openTab(detailPageId('customer_detail:', customer._id), {
      title: customer.name,
      params: { customerId: customer._id, customerName: customer.name },
    });

  return (
    <div className="page">
      <ListHeader
        title="Customers"
        searchPlaceholder="Search customers…"
        search={search}
        onSearch={setSearch}
        addLabel="+ Add Customer"
        onAdd={canManage ? dialog.openAdd : undefined}
      >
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
      </ListHeader>

      <ListPane
        loading={list.loading}
        empty={rows.length === 0}
        emptyText="No customers found. Add one!"
      >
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
                  <td className="list-strong">{customer.name}</td>
                  <td>{customer.phone || '—'}</td>
                  <td>{customer.email || '—'}</td>
                  <td>{joinPresent(customer.city, customer.state) || '—'}</td>
                  <td>
                    <span className={badge.className}>{badge.text}</span>
                  </td>
                  <td>
                    <RowActions
                      actions={[
                        { label: 'View Details', onClick: () => viewDetails(customer) },
                        canManage && { label: 'Edit', onClick: () => dialog.openEdit(customer) },
                        canManage &&
                          customer.status !== 'ARCHIVED' && {
                            label: 'Archive',
                            onClick: () => void archive(customer),
                          },
                        canManage && {
                          label: 'Delete',
                          onClick: () => setDeleting(customer),
                          danger: true,
                        },
                      ]}
                    />
                  </td>
                </tr>
              );
            })}
          </tbody>
        </table>
      </ListPane>

      <ContactListFooter
        meta={meta}
        itemsShown={rows.length}
        onPageChange={list.setPage}
        onLimitChange={list.setLimit}
        itemLabel="customers"
      />

      <Modal
        open={dialog.open}
        onClose={dialog.close}
        title={dialog.editing ? 'Edit Customer' : 'Add New Customer'}
        width={420}
      >
        <CustomerForm {...recordFormProps(dialog)} submitLabel="Save Customer" />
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
