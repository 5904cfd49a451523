import { useState, type FormEvent } from 'react';

import type { Bank } from '../../core/records/bank';
import { withFailureToast } from '../../core/toast/failure-toast';
import { toast } from '../../core/toast/toast-store';
import { useAccountName } from '../../shell/hooks/use-account-name';
import { BankAccountFields } from '../../shell/widgets/BankAccountFields';
import { FormFooter } from '../../shell/widgets/FormDialogButtons';
import { Modal } from '../../shell/widgets/Modal';
import { paymentMethodTypes, type PaymentMethodType } from '../api/payment-method';
import { PaymentMethodsApi } from '../api/payment-methods-api';

import {
  emptyPaymentMethodForm,
  paymentMethodRequest,
  typedFields,
  type PaymentMethodForm,
} from './payment-method-form';

export interface AddPaymentMethodDialogProps {
  /** Empty until the list has loaded. */
  banks: readonly Bank[];
  onClose: () => void;
  onAdded: () => void;
}

/** Adds one payment method; a method is never edited afterwards, only deleted and added again. */
export function AddPaymentMethodDialog({ banks, onClose, onAdded }: AddPaymentMethodDialogProps) {
  const [form, setForm] = useState<PaymentMethodForm>(emptyPaymentMethodForm);
  const [saving, setSaving] = useState(false);
  const bankCode = form.fields.bankCode ?? '';
  const accountNumber = form.fields.accountNumber ?? '';
  const { accountName, resolving } = useAccountName(
    bankCode,
    accountNumber,
    form.type === 'nigerian_bank',
  );

  const setField = (name: string, value: string) =>
    setForm((current) => ({ ...current, fields: { ...current.fields, [name]: value } }));

  const chooseBank = (bank: { code: string; name: string }) =>
    setForm((current) => ({
      ...current,
      fields: { ...current.fields, bankCode: bank.code, bankName: bank.name },
    }));

  const submit = async (event: FormEvent) => {
    event.preventDefault();
    if (saving) return;
    setSaving(true);
    try {
      await withFailureToast(
        () => PaymentMethodsApi.create(paymentMethodRequest(form, accountName)),
        'Failed to add payment method.',
      );
    } catch {
      setSaving(false);
      return;
    }
    toast.success('Payment method added.');
    onAdded();
  };

  let status = <span className="settings-hint">Enter bank + account number to resolve</span>;
  if (resolving) status = <span className="settings-hint">Resolving…</span>;
  else if (accountName)
    status = <span className="settings-resolved">{`Account Name: ${accountName}`}</span>;

  return (
    <Modal open onClose={saving ? undefined : onClose} title="Add Payment Method" width={420}>
      <form className="form-stack" onSubmit={(event) => void submit(event)}>
        <select
          className="input-field"
          aria-label="Type"
          value={form.type}
          onChange={(event) =>
            setForm((current) => ({
              ...current,
              type: event.target.value as PaymentMethodType,
              fields: {},
            }))
          }
        >
          {paymentMethodTypes.map((type) => (
            <option key={type.value} value={type.value}>
              {type.label}
            </option>
          ))}
        </select>
        <input
          className="input-field"
          aria-label="Currency"
          placeholder="Currency (e.g. NGN)"
          value={form.currency}
          onChange={(event) =>
            setForm((current) => ({ ...current, currency: event.target.value.toUpperCase() }))
          }
        />

        {form.type === 'nigerian_bank' ? (
          <>
            <BankAccountFields
              banks={banks}
              bankCode={bankCode}
              accountNumber={accountNumber}
              onBankChange={chooseBank}
              onAccountNumberChange={(digits) => setField('accountNumber', digits)}
            />
            <div className="settings-lookup" aria-live="polite">
              {status}
            </div>
          </>
        ) : (
          typedFields[form.type].map((field) =>
            field.multiline ? (
              <textarea
                key={field.name}
                className="input-field settings-textarea"
                rows={3}
                aria-label={field.placeholder}
                placeholder={field.placeholder}
                required={field.required}
                value={form.fields[field.name] ?? ''}
                onChange={(event) => setField(field.name, event.target.value)}
              />
            ) : (
              <input
                key={field.name}
                className="input-field"
                aria-label={field.placeholder}
                placeholder={field.placeholder}
                required={field.required}
                value={form.fields[field.name] ?? ''}
                onChange={(event) => setField(field.name, event.target.value)}
              />
            ),
          )
        )}

        <label className="settings-check">
          <input
            type="checkbox"
            checked={form.isDefault}
            onChange={(event) =>
              setForm((current) => ({ ...current, isDefault: event.target.checked }))
            }
          />
          Set as default
        </label>

        <FormFooter busy={saving} submitLabel="Save" busyLabel="Saving…" onCancel={onClose} />
      </form>
    </Modal>
  );
}
