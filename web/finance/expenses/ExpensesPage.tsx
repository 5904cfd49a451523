import { useMemo, useState } from 'react';

import { useAccess } from '../../core/access/use-access';
import { useAuthStore } from '../../core/auth/auth-store';
import { todayIsoDate } from '../../core/dates/calendar-day';
import { resolveBranchId } from '../../core/domain/resolve-branch-id';
import { nairaText } from '../../core/money/money';
import type { PendingRow } from '../../core/offline/list-overlay';
import { mutationDescriptors } from '../../core/offline/mutation-descriptors';
import { expensesQueryKey } from '../../core/offline/query-keys';
import { toast } from '../../core/toast/toast-store';
import { useBranches } from '../../shell/hooks/use-lookups';
import { ConfirmDeleteDialog } from '../../shell/widgets/ConfirmDeleteDialog';
import { LedgerHeader } from '../ledger/LedgerHeader';
import { LedgerListView } from '../ledger/LedgerListView';
import { isRefusal } from '../ledger/form-checks';
import { withoutPendingMark } from '../ledger/pending-row';
import { useLedgerList } from '../ledger/use-ledger-list';
import { useQueuedChange } from '../ledger/use-queued-change';
import '../ledger/ledger.css';

import { ExpenseDialog } from './ExpenseDialog';
import { ExpensesTable } from './ExpensesTable';
import { expenseCategoryOptions, type Expense } from './expense';
import { newExpenseCheck } from './expense-check';
import {
  emptyExpenseForm,
  expensePayload,
  formFromExpense,
  populatedBranchName,
  type ExpenseForm,
} from './expense-form';
import { expenseSums } from './expense-sums';
import { ExpensesApi } from './expenses-api';

const categoryChoices = [
  { value: '', label: 'All Categories' },
  ...expenseCategoryOptions.map((category) => ({ value: category, label: category })),
];

interface Editor {
  /** The expense being edited; none for a new one. */
  expense: PendingRow<Expense> | null;
  form: ExpenseForm;
}

/** What the business spends, twenty expenses a page, kept for offline viewing. */
export function ExpensesPage() {
  const canManage = useAccess().hasPermission('manage_expenses');
  const userBranchName = useAuthStore((state) => state.user?.branchName);
  // A failure (toasted by the client) leaves the branch choice empty.
  const branches = useBranches();
  const [search, setSearch] = useState('');
  const [category, setCategory] = useState('');
  const [editor, setEditor] = useState<Editor | null>(null);
  const [deleting, setDeleting] = useState<PendingRow<Expense> | null>(null);

  const list = useLedgerList<Expense, { search: string; category: string }>({
    list: 'expenses',
    filters: { search, category },
    queryKey: ({ page, limit, filters }) => expensesQueryKey({ ...filters, page, limit }),
    fetch: ({ page, limit, filters }) => ExpensesApi.getExpenses({ page, limit, ...filters }),
    failureMessage: 'Failed to load expenses.',
  });
  const { saving, send } = useQueuedChange(list.reload);
  const sums = useMemo(() => expenseSums(list.rows), [list.rows]);

  const openNew = () => {
    setEditor({ expense: null, form: emptyExpenseForm(todayIsoDate()) });
    void resolveBranchId().then((id) => {
      if (!id) return;
      setEditor((open) =>
        open && !open.expense && !open.form.branchId
          ? { ...open, form: { ...open.form, branchId: id } }
          : open,
      );
    });
  };

  const save = async () => {
    if (!editor) return;
    const payload = expensePayload(editor.form);
    if (isRefusal(payload)) return void toast.error(payload.refusal);
    const { expense } = editor;
    const sent = expense
      ? await send(mutationDescriptors.expenses.update(withoutPendingMark(expense), payload), {
          success: 'Expense updated.',
          failure: 'Failed to save expense.',
        })
      : await send(
          mutationDescriptors.expenses.create(payload),
          { success: 'Expense recorded.', failure: 'Failed to save expense.' },
          { what: `The expense "${payload.title}"`, check: newExpenseCheck(payload) },
        );
    if (sent) setEditor(null);
  };

  const remove = async () => {
    if (!deleting) return;
    const sent = await send(mutationDescriptors.expenses.delete(withoutPendingMark(deleting)), {
      success: 'Expense deleted.',
      failure: 'Failed to delete expense.',
    });
    // A refusal keeps the confirmation open.
    if (!sent) throw new Error('Expense not deleted');
  };

  return (
    <div className="page ledger-page">
      <LedgerHeader
        title="Expenses"
        filterLabel="Category"
        filterChoices={categoryChoices}
        filter={category}
        onFilter={setCategory}
        searchPlaceholder="Search expenses…"
        search={search}
        onSearch={setSearch}
        {...(canManage ? { addLabel: '+ Add Expense', onAdd: openNew } : {})}
      />

      <div className="ledger-sums">
        <Sum label="Total (this page)" amount={sums.total} />
        <Sum label="Utilities" amount={sums.utilities} />
        <Sum label="Operations" amount={sums.operations} />
      </div>

      <LedgerListView list={list} emptyText="No expenses found. Add one!">
        <ExpensesTable
          rows={list.rows}
          branches={branches}
          canManage={canManage}
          onEdit={(expense) =>
            setEditor({ expense, form: formFromExpense(expense, todayIsoDate()) })
          }
          onDelete={setDeleting}
        />
      </LedgerListView>

      {editor ? (
        <ExpenseDialog
          editing={editor.expense !== null}
          form={editor.form}
          onChange={(form) => setEditor({ ...editor, form })}
          branches={branches}
          otherBranchName={
            (editor.expense ? populatedBranchName(editor.expense) : userBranchName) ?? ''
          }
          saving={saving}
          onSubmit={() => void save()}
          onClose={() => setEditor(null)}
        />
      ) : null}

      <ConfirmDeleteDialog
        open={deleting !== null}
        onClose={() => setDeleting(null)}
        onConfirm={remove}
        title="Delete expense"
        message={`Delete "${deleting?.title ?? ''}"? This cannot be undone.`}
      />
    </div>
  );
}

function Sum({ label, amount }: { label: string; amount: number }) {
  return (
    <div className="glass ledger-sum">
      <span className="ledger-sum-label">{label}</span>
      <span className="ledger-sum-value">{nairaText(amount)}</span>
    </div>
  );
}
