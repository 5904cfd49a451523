import type { DebtType } from '../../core/records/debt';
import { ledgerAmount, type Refusal } from '../ledger/form-checks';

/** The new-debt dialog's fields, held as typed. */
export interface NewDebtForm {
  partyName: string;
  amount: string;
  dateIncurred: string;
  dueDate: string;
  note: string;
}

/** The repayment and added-amount dialogs' fields. */
export interface DebtEntryForm {
  amount: string;
  date: string;
  note: string;
}

export type NewDebtBody = {
  type: DebtType;
  partyName: string;
  amount: number;
  dateIncurred: string;
  dueDate: string;
  note?: string;
};

export type DebtEntryBody = { amount: number; date: string; note?: string };

export function emptyNewDebtForm(today: string): NewDebtForm {
  return { partyName: '', amount: '', dateIncurred: today, dueDate: '', note: '' };
}

export function emptyDebtEntryForm(today: string): DebtEntryForm {
  return { amount: '', date: today, note: '' };
}

/** An empty note is left out of what is sent. */
function withNote<B extends object>(body: B, note: string): B & { note?: string } {
  const text = note.trim();
  return text ? { ...body, note: text } : body;
}

export function newDebtBody(type: DebtType, form: NewDebtForm): NewDebtBody | Refusal {
  const { value: amount, refusal } = ledgerAmount(form.amount);
  if (refusal !== undefined) return { refusal };
  return withNote(
    {
      type,
      partyName: form.partyName.trim(),
      amount,
      dateIncurred: form.dateIncurred,
      dueDate: form.dueDate,
    },
    form.note,
  );
}

export function debtEntryBody(form: DebtEntryForm): DebtEntryBody | Refusal {
  const { value: amount, refusal } = ledgerAmount(form.amount);
  if (refusal !== undefined) return { refusal };
  return withNote({ amount, date: form.date }, form.note);
}
