import { isDebtOverdue, type Debt } from '../../core/records/debt';
import { ownEntry } from '../../core/records/readers';
import { calendarDateText } from '../../shell/format/display-text';

const statusBadges: Readonly<Record<string, { label: string; className: string }>> = {
  UNPAID: { label: 'Unpaid', className: 'badge-danger' },
  PARTIALLY_PAID: { label: 'Partially Paid', className: 'badge-warning' },
  PAID: { label: 'Paid', className: 'badge-success' },
};

/** How a debt's status is shown; a status the page does not know is shown as it came. */
export function debtStatusBadge(status: unknown): { label: string; className: string } {
  const known = ownEntry(statusBadges, status);
  return known ?? { label: String(status ?? ''), className: 'badge-info' };
}

/** The status filter: every status, or one. */
export const debtStatusFilterOptions = [
  { value: '', label: 'All Statuses' },
  { value: 'UNPAID', label: 'Unpaid' },
  { value: 'PARTIALLY_PAID', label: 'Partially Paid' },
  { value: 'PAID', label: 'Paid' },
] as const;

/** The due-date cell: the date (or "—"), marked when the debt is overdue. */
export function dueDateCell(debt: Pick<Debt, 'status' | 'dueDate'>, today: Date = new Date()) {
  const overdue = isDebtOverdue(debt, today);
  return { text: calendarDateText(debt.dueDate) + (overdue ? ' ⚠' : ''), overdue };
}
