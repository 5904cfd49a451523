import { useState, type FormEvent } from 'react';

import type { Bank } from '../../core/records/bank';
import { isRecord, unwrapData } from '../../core/records/readers';
import type { BankDetails } from '../../core/records/user';
import { withFailureToast } from '../../core/toast/failure-toast';
import { toast } from '../../core/toast/toast-store';
import { useAccountName } from '../../shell/hooks/use-account-name';
import { BankAccountFields } from '../../shell/widgets/BankAccountFields';
import { FormFooter } from '../../shell/widgets/FormDialogButtons';
import { Modal } from '../../shell/widgets/Modal';

import { WalletApi } from './wallet-api';

export interface BankDetailsDialogProps {
  saved: BankDetails | null;
  /** Empty until the list has loaded. */
  banks: readonly Bank[];
  onClose: () => void;
  onSaved: (details: BankDetails) => void;
}

const bankFields = ['bankName', 'bankCode', 'accountNumber', 'accountName'] as const;

/** The bank-account fields of a save answer, which take precedence over what was sent. */
function answeredDetails(body: unknown): BankDetails {
  const answer: unknown = unwrapData(body);
  const details: BankDetails = {};
  if (!isRecord(answer)) return details;
  for (const field of bankFields) {
    const value = answer[field];
    if (typeof value === 'string') details[field] = value;
  }
  return details;
}

/** The account payouts go to: a bank and a number whose holder's name the service confirms. */
export function BankDetailsDialog({ saved, banks, onClose, onSaved }: BankDetailsDialogProps) {
  const [bankCode, setBankCode] = useState(saved?.bankCode ?? '');
  const [accountNumber, setAccountNumber] = useState(saved?.accountNumber ?? '');
  const [saving, setSaving] = useState(false);
  const { accountName, resolving } = useAccountName(bankCode, accountNumber);

  const submit = async (event: FormEvent) => {
    event.preventDefault();
    if (saving) return;
    if (!accountName) {
      toast.error('Enter a valid bank and account number to resolve the account name.');
      return;
    }
    const bankName = banks.find((bank) => bank.code === bankCode)?.name ?? '';
    setSaving(true);
    let answer: unknown;
    try {
      answer = await withFailureToast(
        () => WalletApi.updateBankDetails({ bankName, bankCode, accountNumber }),
        'Failed to save bank details.',
      );
    } catch {
      setSaving(false);
      return;
    }
    toast.success('Bank details saved.');
    onSaved({ bankName, bankCode, accountNumber, accountName, ...answeredDetails(answer) });
  };

  let status = (
    <span className="wallet-status-hint">Enter bank and account number to resolve name</span>
  );
  if (resolving) status = <span className="wallet-status-hint">Resolving account…</span>;
  else if (accountName)
    status = <span className="wallet-status-name">{`Account Name: ${accountName}`}</span>;

  return (
    <Modal open onClose={saving ? undefined : onClose} title="Bank Details" width={380}>
      <form className="form-stack" onSubmit={(event) => void submit(event)}>
        <BankAccountFields
          banks={banks}
          bankCode={bankCode}
          accountNumber={accountNumber}
          onBankChange={(bank) => setBankCode(bank.code)}
          onAccountNumberChange={setAccountNumber}
        />
        <div className="wallet-status" aria-live="polite">
          {status}
        </div>
        <FormFooter
          busy={saving}
          submitLabel="Save"
          busyLabel="Saving…"
          disabled={!accountName}
          onCancel={onClose}
        />
      </form>
    </Modal>
  );
}
