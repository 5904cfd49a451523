import { useId, useState, type FormEvent } from 'react';

import { amountText } from '../../core/money/amount-text';
import type { BankDetails } from '../../core/records/user';
import { withFailureToast } from '../../core/toast/failure-toast';
import { toast } from '../../core/toast/toast-store';
import { FieldRefusal } from '../../shell/widgets/Field';
import { FormFooter } from '../../shell/widgets/FormDialogButtons';
import { Modal } from '../../shell/widgets/Modal';
import { shownRefusal, TypedNumberInput } from '../../shell/widgets/TypedNumberInput';

import { WalletApi } from './wallet-api';
import {
  hasBankDetails,
  withdrawalAmount,
  withdrawalRefusal,
  withdrawalRule,
} from './withdrawal-checks';

export interface WithdrawDialogProps {
  availableBalance: number | undefined;
  bankDetails: BankDetails | null;
  onClose: () => void;
  /** The service took the request. */
  onRequested: () => void;
}

/** Asks for a payout; the amount is checked against the limits before anything is sent. */
export function WithdrawDialog({
  availableBalance,
  bankDetails,
  onClose,
  onRequested,
}: WithdrawDialogProps) {
  const [amount, setAmount] = useState('');
  const [submitting, setSubmitting] = useState(false);
  const hasBank = hasBankDetails(bankDetails);
  const refusalId = useId();
  const typedRefusal = shownRefusal(amount, withdrawalRule);

  const submit = async (event: FormEvent) => {
    event.preventDefault();
    if (submitting) return;
    const refusal = withdrawalRefusal(amount, availableBalance, bankDetails);
    if (refusal) {
      toast.error(refusal);
      return;
    }
    setSubmitting(true);
    try {
      await withFailureToast(
        () => WalletApi.withdraw(withdrawalAmount(amount)),
        'Withdrawal failed.',
      );
    } catch {
      setSubmitting(false);
      return;
    }
    toast.success('Withdrawal requested.');
    onRequested();
  };

  return (
    <Modal open onClose={submitting ? undefined : onClose} title="Request Withdrawal" width={380}>
      <form className="form-stack" onSubmit={(event) => void submit(event)}>
        <div className="wallet-dialog-note">{`Available: ${amountText(availableBalance)}`}</div>
        {!hasBank && (
          <div className="wallet-dialog-warning">Add your bank details before withdrawing.</div>
        )}
        <TypedNumberInput
          className="input-field"
          rule={withdrawalRule}
          required
          aria-label="Amount"
          aria-describedby={typedRefusal ? refusalId : undefined}
          placeholder="Amount (min ₦1,000)"
          value={amount}
          onChange={setAmount}
        />
        <FieldRefusal id={refusalId} refusal={typedRefusal} />
        <FormFooter
          busy={submitting}
          submitLabel="Withdraw"
          busyLabel="Submitting…"
          disabled={!hasBank}
          onCancel={onClose}
        />
      </form>
    </Modal>
  );
}
