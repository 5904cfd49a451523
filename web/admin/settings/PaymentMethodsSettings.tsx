import { useState } from 'react';

import { readList } from '../../core/records/list-response';
import { withFailureToast } from '../../core/toast/failure-toast';
import { toast } from '../../core/toast/toast-store';
import { useBankList } from '../../shell/hooks/use-bank-list';
import { ConfirmDeleteDialog } from '../../shell/widgets/ConfirmDeleteDialog';
import { ListBody } from '../../shell/widgets/ListBody';
import type { BusinessPaymentMethod } from '../api/payment-method';
import { PaymentMethodsApi } from '../api/payment-methods-api';
import { useLoadedList } from '../use-loaded-list';

import { AddPaymentMethodDialog } from './AddPaymentMethodDialog';
import { paymentMethodSummary } from './payment-method-form';

const loadPaymentMethods = async () =>
  readList<BusinessPaymentMethod>(await PaymentMethodsApi.getAll());

/** The ways the business accepts payment; one of them is the default. */
export function PaymentMethodsSettings() {
  const {
    rows: methods,
    loading,
    reload,
  } = useLoadedList(loadPaymentMethods, 'Failed to load payment methods.');
  const [adding, setAdding] = useState(false);
  const [pendingDelete, setPendingDelete] = useState<BusinessPaymentMethod | null>(null);
  // Loaded the first time the add form opens, then kept while the section is shown.
  const { banks, loadBanks } = useBankList();

  const openAddForm = () => {
    setAdding(true);
    loadBanks();
  };

  const makeDefault = async (method: BusinessPaymentMethod) => {
    try {
      await withFailureToast(
        () => PaymentMethodsApi.update(method._id, { isDefault: true }),
        'Failed to set default.',
      );
    } catch {
      return;
    }
    toast.success('Default updated.');
    reload();
  };

  const remove = async (method: BusinessPaymentMethod) => {
    await withFailureToast(() => PaymentMethodsApi.remove(method._id), 'Failed to remove.');
    toast.success('Payment method removed.');
    reload();
  };

  return (
    <section className="settings-section" aria-labelledby="payment-methods-title">
      <div className="settings-head">
        <h2 id="payment-methods-title" className="settings-section-title">
          Payment Methods
        </h2>
        <button type="button" className="toolbar-btn toolbar-btn-primary" onClick={openAddForm}>
          + Add Method
        </button>
      </div>

      <ListBody
        loading={loading}
        empty={methods.length === 0}
        emptyText="No payment methods added yet."
        noteClassName="settings-note"
      >
        <ul className="payment-method-list">
          {methods.map((method) => (
            <li key={method._id} className="payment-method-row">
              <div className="payment-method-text">
                <div className="payment-method-name">
                  {method.label || method.type}
                  {method.isDefault && <span className="badge badge-success">Default</span>}
                </div>
                <div className="payment-method-summary">{paymentMethodSummary(method)}</div>
              </div>
              <div className="payment-method-actions">
                {!method.isDefault && (
                  <button
                    type="button"
                    className="toolbar-btn"
                    onClick={() => void makeDefault(method)}
                  >
                    Set Default
                  </button>
                )}
                <button
                  type="button"
                  className="toolbar-btn payment-method-delete"
                  onClick={() => setPendingDelete(method)}
                >
                  Delete
                </button>
              </div>
            </li>
          ))}
        </ul>
      </ListBody>

      {adding && (
        <AddPaymentMethodDialog
          banks={banks}
          onClose={() => setAdding(false)}
          onAdded={() => {
            setAdding(false);
            reload();
          }}
        />
      )}
      <ConfirmDeleteDialog
        open={pendingDelete !== null}
        onClose={() => setPendingDelete(null)}
        onConfirm={() => (pendingDelete ? remove(pendingDelete) : Promise.resolve())}
        title="Remove payment method"
        message="Remove this payment method? This cannot be undone."
      />
    </section>
  );
}
