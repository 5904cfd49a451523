import { branchDisplayName, type Branch } from '../../core/records/branch';
import { Field } from '../../shell/widgets/Field';
import { InputField, NoteField } from '../ledger/LedgerFields';
import { LedgerFormDialog } from '../ledger/LedgerFormDialog';

import { expenseCategoryOptions } from './expense';
import { branchValue, type ExpenseForm } from './expense-form';

export interface ExpenseDialogProps {
  editing: boolean;
  form: ExpenseForm;
  onChange: (form: ExpenseForm) => void;
  branches: readonly Branch[];
  /** The name of the form's branch when the loaded branches do not include it. */
  otherBranchName: string;
  saving: boolean;
  onSubmit: () => void;
  onClose: () => void;
}

/** The dialog that records a new expense or edits one. */
export function ExpenseDialog({
  editing,
  form,
  onChange,
  branches,
  otherBranchName,
  saving,
  onSubmit,
  onClose,
}: ExpenseDialogProps) {
  const set = (field: keyof ExpenseForm) => (value: string) =>
    onChange({ ...form, [field]: value });
  const categories: readonly string[] = expenseCategoryOptions.includes(
    form.category as (typeof expenseCategoryOptions)[number],
  )
    ? expenseCategoryOptions
    : [form.category, ...expenseCategoryOptions];
  const branchListed = branches.some((branch) => branchValue(branch) === form.branchId);

  return (
    <LedgerFormDialog
      title={editing ? 'Edit Expense' : 'Add New Expense'}
      width={420}
      submitLabel="Save Expense"
      saving={saving}
      onSubmit={onSubmit}
      onClose={onClose}
    >
      <InputField kind="text" label="Expense Title" value={form.title} onChange={set('title')} />
      <div className="ledger-pair">
        <Field label="Category">
          <select
            className="input-field"
            value={form.category}
            onChange={(event) => set('category')(event.target.value)}
            required
          >
            {categories.map((category) => (
              <option key={category} value={category}>
                {category}
              </option>
            ))}
          </select>
        </Field>
        <InputField kind="amount" label="Amount (₦)" value={form.amount} onChange={set('amount')} />
      </div>
      <div className="ledger-pair">
        <Field label="Branch">
          <select
            className="input-field"
            value={form.branchId}
            onChange={(event) => set('branchId')(event.target.value)}
            required
          >
            <option value="">Select Branch</option>
            {form.branchId && !branchListed ? (
              <option value={form.branchId}>{otherBranchName || form.branchId}</option>
            ) : null}
            {branches.map((branch) => (
              <option key={branchValue(branch)} value={branchValue(branch)}>
                {branchDisplayName(branch)}
              </option>
            ))}
          </select>
        </Field>
        <InputField kind="date" label="Date" value={form.date} onChange={set('date')} />
      </div>
      <NoteField
        label="Description (optional)"
        value={form.description}
        onChange={set('description')}
      />
    </LedgerFormDialog>
  );
}
