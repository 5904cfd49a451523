import { nairaText } from '../../core/money/money';
import { InputField, NoteField } from '../ledger/LedgerFields';
import { LedgerFormDialog } from '../ledger/LedgerFormDialog';

import type { DebtEntryForm, NewDebtForm } from './debt-forms';

interface DialogActions {
  saving: boolean;
  onSubmit: () => void;
  onClose: () => void;
}

export interface NewDebtDialogProps extends DialogActions {
  addLabel: string;
  partyLabel: string;
  form: NewDebtForm;
  onChange: (form: NewDebtForm) => void;
}

export function NewDebtDialog({
  addLabel,
  partyLabel,
  form,
  onChange,
  ...actions
}: NewDebtDialogProps) {
  const set = (field: keyof NewDebtForm) => (value: string) =>
    onChange({ ...form, [field]: value });
  return (
    <LedgerFormDialog title={addLabel} width={420} submitLabel="Save" {...actions}>
      <InputField
        kind="text"
        label={`${partyLabel} Name`}
        value={form.partyName}
        onChange={set('partyName')}
      />
      <InputField kind="amount" label="Amount (₦)" value={form.amount} onChange={set('amount')} />
      <div className="ledger-pair">
        <InputField
          kind="date"
          label="Date Incurred"
          value={form.dateIncurred}
          onChange={set('dateIncurred')}
        />
        <InputField kind="date" label="Due Date" value={form.dueDate} onChange={set('dueDate')} />
      </div>
      <NoteField label="Note (optional)" value={form.note} onChange={set('note')} />
    </LedgerFormDialog>
  );
}

export interface DebtEntryDialogProps extends DialogActions {
  /** A repayment lowers what is owed; an added amount raises it. */
  kind: 'repay' | 'add';
  partyName: string;
  remainingAmount: unknown;
  form: DebtEntryForm;
  onChange: (form: DebtEntryForm) => void;
}

const entryTexts = {
  repay: { title: 'Log Repayment — ', amount: 'Amount Paid (₦)', submit: 'Log Repayment' },
  add: { title: 'Add More Debt — ', amount: 'Additional Amount (₦)', submit: 'Add Debt' },
} as const;

export function DebtEntryDialog({
  kind,
  partyName,
  remainingAmount,
  form,
  onChange,
  ...actions
}: DebtEntryDialogProps) {
  const texts = entryTexts[kind];
  const set = (field: keyof DebtEntryForm) => (value: string) =>
    onChange({ ...form, [field]: value });
  return (
    <LedgerFormDialog
      title={texts.title + partyName}
      width={380}
      submitLabel={texts.submit}
      {...actions}
    >
      {kind === 'repay' ? (
        <p className="ledger-form-line">Remaining: {nairaText(remainingAmount)}</p>
      ) : null}
      <InputField kind="amount" label={texts.amount} value={form.amount} onChange={set('amount')} />
      <InputField kind="date" label="Date" value={form.date} onChange={set('date')} />
      <NoteField label="Note (optional)" value={form.note} onChange={set('note')} />
    </LedgerFormDialog>
  );
}
