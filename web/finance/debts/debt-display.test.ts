import { debtStatusBadge, dueDateCell } from './debt-display';

describe('debtStatusBadge', () => {
  it.each([
    ['UNPAID', 'Unpaid', 'badge-danger'],
    ['PARTIALLY_PAID', 'Partially Paid', 'badge-warning'],
    ['PAID', 'Paid', 'badge-success'],
    ['WRITTEN_OFF', 'WRITTEN_OFF', 'badge-info'],
  ])('shows %s as %s', (status, label, className) => {
    expect(debtStatusBadge(status)).toEqual({ label, className });
  });
});

describe('dueDateCell', () => {
  const today = new Date(2026, 2, 10, 12);
  const dayText = (dueDate: string) =>
    new Date(
      Number(dueDate.slice(0, 4)),
      Number(dueDate.slice(5, 7)) - 1,
      Number(dueDate.slice(8)),
    ).toLocaleDateString();

  it.each([
    ['unpaid, due yesterday', 'UNPAID', '2026-03-09', true],
    ['partly paid, long past due', 'PARTIALLY_PAID', '2026-01-15', true],
    ['unpaid, due today', 'UNPAID', '2026-03-10', false],
    ['unpaid, due tomorrow', 'UNPAID', '2026-03-11', false],
    ['paid, due yesterday', 'PAID', '2026-03-09', false],
  ] as const)('marks a debt %s as overdue: %s', (_case, status, dueDate, overdue) => {
    const text = dayText(dueDate);
    expect(dueDateCell({ status, dueDate }, today)).toEqual({
      text: overdue ? `${text} ⚠` : text,
      overdue,
    });
  });

  it('writes "—" for a debt without a due date, never overdue', () => {
    expect(dueDateCell({ status: 'UNPAID' }, today)).toEqual({ text: '—', overdue: false });
  });
});
