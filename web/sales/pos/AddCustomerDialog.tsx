import { CustomersApi } from '../../core/domain/customers-api';
import type { Customer } from '../../core/records/customer';
import { recordFormProps, useRecordForm } from '../../shell/hooks/use-record-form';
import { CustomerForm } from '../../shell/widgets/CustomerForm';
import { Modal } from '../../shell/widgets/Modal';
import { emptyCustomerForm, type CustomerFormData } from '../../shell/widgets/customer-form-data';

/**
 * The counter's quick add of a customer, who is then the sale's customer. A form given up keeps
 * what was typed for the next opening.
 */
export function useAddCustomer(onAdded: (customer: Customer) => void) {
  return useRecordForm<Customer, CustomerFormData>({
    emptyForm: emptyCustomerForm,
    create: async (form) => {
      const created = await CustomersApi.createCustomer(form);
      onAdded(created);
      return created;
    },
    texts: { added: 'Customer added.', failed: 'Failed to add customer.' },
    onSaved: () => {},
    keepsUnsaved: true,
  });
}

export function AddCustomerDialog({ dialog }: { dialog: ReturnType<typeof useAddCustomer> }) {
  return (
    <Modal open={dialog.open} onClose={dialog.close} title="Add New Customer" width={420}>
      <CustomerForm {...recordFormProps(dialog)} submitLabel="Save Customer" />
    </Modal>
  );
}
