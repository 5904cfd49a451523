import { todayIsoDate } from '../dates/calendar-day';

export type DebtType = 'RECEIVABLE' | 'PAYABLE';

export type DebtStatus = 'UNPAID' | 'PARTIALLY_PAID' | 'PAID';

export interface Debt {
  _id: string;
  type: DebtType;
  partyName: string;
  amount: number;
  /** yyyy-mm-dd */
  dateIncurred: string;
  /** yyyy-mm-dd */
  dueDate?: string;
  note?: string;
  paidAmount?: number;
  remainingAmount?: number;
  status: DebtStatus;
}

export interface DebtInput {
  type: DebtType;
  partyName: string;
  amount: number;
  dateIncurred: string;
  dueDate?: string;
  note?: string;
}

/** A repayment, or an amount added to what is owed. */
export interface DebtEntryInput {
  amount: number;
  /** yyyy-mm-dd */
  date: string;
  note?: string;
}

/** A debt not yet paid whose due date lies before today. */
export function isDebtOverdue(
  debt: Pick<Debt, 'status' | 'dueDate'>,
  today: Date = new Date(),
): boolean {
  if (debt.status === 'PAID' || !debt.dueDate) return false;
  return debt.dueDate.slice(0, 10) < todayIsoDate(today);
}
