import { useId, useRef, useState, type FormEvent } from 'react';

import { serviceMessage } from '../../core/api/api-client';
import { sendChecked, verdictText, type WriteVerdict } from '../../core/api/checked-write';
import { nairaText } from '../../core/money/money';
import type { BankDetails } from '../../core/records/user';
import { toast } from '../../core/toast/toast-store';
import { FieldRefusal } from '../../shell/widgets/Field';
import { FormFooter } from '../../shell/widgets/FormDialogButtons';
import { Modal } from '../../shell/widgets/Modal';
import { shownRefusal, TypedNumberInput } from '../../shell/widgets/TypedNumberInput';

import { WalletApi } from './wallet-api';
import type { Withdrawal } from './wallet-records';
import { withdrawalCheck } from './withdrawal-check';
import {
  hasBankDetails,
  withdrawalAmount,
  withdrawalRefusal,
  withdrawalRule,
} from './withdrawal-checks';

export interface WithdrawDialogProps {
  availableBalance: number | undefined;
  bankDetails: BankDetails | null;
  /** The withdrawals shown: what a lost answer is checked against when they cannot be read. */
  withdrawals: readonly Withdrawal[];
  onClose: () => void;
  /**
   * The dialog closes and the wallet loads again: the service took the request (or its records
   * show that it did), or the dialog is closed over a request whose fate was not known.
   */
  onRequested: () => void;
}

/** A withdrawal whose answer was lost and whose fate the records did not tell. */
interface Unsettled {
  /** The withdrawal named as a sentence starts. */
  what: string;
  verdict: Exclude<WriteVerdict, 'recorded'>;
  checkAgain: () => Promise<WriteVerdict>;
}

/** Asks for a payout; the amount is checked against the limits before anything is sent. */
export function WithdrawDialog({
  availableBalance,
  bankDetails,
  withdrawals,
  onClose,
  onRequested,
}: WithdrawDialogProps) {
  const [amount, setAmount] = useState('');
  const [submitting, setSubmitting] = useState(false);
  const [unsettled, setUnsettled] = useState<Unsettled | null>(null);
  // One click is one request: the disabled button lags a render behind a quick double click.
  const running = useRef(false);
  const hasBank = hasBankDetails(bankDetails);
  const refusalId = useId();
  const typedRefusal = shownRefusal(amount, withdrawalRule);
  const unknown = unsettled?.verdict === 'unknown';
  const close = unsettled ? onRequested : onClose;

  const settle = (what: string, verdict: WriteVerdict, checkAgain: () => Promise<WriteVerdict>) => {
    if (verdict === 'recorded') {
      toast.success(verdictText(what, verdict));
      onRequested();
      return;
    }
    setUnsettled({ what, verdict, checkAgain });
  };

  const guarded = async (step: () => Promise<void>) => {
    if (running.current) return;
    running.current = true;
    setSubmitting(true);
    try {
      await step();
    } finally {
      running.current = false;
      setSubmitting(false);
    }
  };

  const submit = async (event: FormEvent) => {
    event.preventDefault();
    // The last request's fate is not known yet: a second one could pay out twice.
    if (running.current || unknown) return;
    const refusal = withdrawalRefusal(amount, availableBalance, bankDetails);
    if (refusal) {
      toast.error(refusal);
      return;
    }
    const value = withdrawalAmount(amount);
    const what = `The withdrawal of ${nairaText(value)}`;
    await guarded(async () => {
      setUnsettled(null);
      try {
        const outcome = await sendChecked(
          (options) => WalletApi.withdraw(value, options),
          withdrawalCheck(value, withdrawals),
        );
        if (outcome.answered) {
          toast.success('Withdrawal requested.');
          onRequested();
        } else {
          settle(what, outcome.verdict, outcome.checkAgain);
        }
      } catch (error) {
        toast.error(serviceMessage(error) || 'Withdrawal failed.');
      }
    });
  };

  const checkAgain = () =>
    guarded(async () => {
      if (unsettled) settle(unsettled.what, await unsettled.checkAgain(), unsettled.checkAgain);
    });

  return (
    <Modal open onClose={submitting ? undefined : close} title="Request Withdrawal" width={380}>
      <form className="form-stack" onSubmit={(event) => void submit(event)}>
        <div className="wallet-dialog-note">{`Available: ${nairaText(availableBalance)}`}</div>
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
        {unsettled && (
          <div className="wallet-dialog-warning" role="alert">
            {verdictText(unsettled.what, unsettled.verdict)}
          </div>
        )}
        {unknown && (
          <button
            type="button"
            className="toolbar-btn wallet-check-again"
            disabled={submitting}
            onClick={() => void checkAgain()}
          >
            Check again
          </button>
        )}
        <FormFooter
          busy={submitting}
          submitLabel="Withdraw"
          busyLabel={unknown ? 'Checking…' : 'Submitting…'}
          disabled={!hasBank || unknown}
          onCancel={close}
        />
      </form>
    </Modal>
  );
}
