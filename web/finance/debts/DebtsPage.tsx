import { useState } from 'react';

import { useAccess } from '../../core/access/use-access';
import { todayIsoDate } from '../../core/dates/calendar-day';
import { DebtsApi } from '../../core/domain/debts-api';
import type { PendingRow } from '../../core/offline/list-overlay';
import { mutationDescriptors } from '../../core/offline/mutation-descriptors';
import { debtsQueryKey } from '../../core/offline/query-keys';
import type { Debt, DebtStatus, DebtType } from '../../core/records/debt';
import { toast } from '../../core/toast/toast-store';
import { ConfirmDeleteDialog } from '../../shell/widgets/ConfirmDeleteDialog';
import { LedgerHeader } from '../ledger/LedgerHeader';
import { LedgerListView } from '../ledger/LedgerListView';
import { isRefusal } from '../ledger/form-checks';
import { withoutPendingMark } from '../ledger/pending-row';
import { useLedgerList } from '../ledger/use-ledger-list';
import { useQueuedChange } from '../ledger/use-queued-change';
import '../ledger/ledger.css';

import { DebtEntryDialog, NewDebtDialog } from './DebtDialogs';
import { DebtsTable, type DebtRowAction } from './DebtsTable';
import { debtChangeNames, debtChecks } from './debt-checks';
import { debtStatusFilterOptions } from './debt-display';
import {
  debtEntryBody,
  emptyDebtEntryForm,
  emptyNewDebtForm,
  newDebtBody,
  type DebtEntryForm,
  type NewDebtForm,
} from './debt-forms';

export interface DebtsPageProps {
  type: DebtType;
  title: string;
  partyLabel: string;
  addLabel: string;
}

type DebtDialog =
  | { kind: 'new'; form: NewDebtForm }
  | { kind: 'repay' | 'add'; debt: PendingRow<Debt>; form: DebtEntryForm }
  | { kind: 'delete'; debt: PendingRow<Debt> };

const entryTexts = {
  repay: { success: 'Repayment logged.', failure: 'Failed to log repayment.' },
  add: { success: 'Debt increased.', failure: 'Failed to add debt.' },
} as const;

/** One side of the debts: what customers owe the business, or what it owes its suppliers. */
export function DebtsPage({ type, title, partyLabel, addLabel }: DebtsPageProps) {
  const canManage = useAccess().hasPermission('manage_debtors');
  const [search, setSearch] = useState('');
  const [status, setStatus] = useState('');
  const [dialog, setDialog] = useState<DebtDialog | null>(null);

  const list = useLedgerList<Debt, { type: DebtType; status: string; search: string }>({
    list: type === 'RECEIVABLE' ? 'debtors' : 'creditors',
    filters: { type, status, search },
    queryKey: ({ page, limit, filters }) => debtsQueryKey({ ...filters, page, limit }),
    fetch: ({ page, limit, filters }) =>
      DebtsApi.getDebts({
        type: filters.type,
        page,
        limit,
        search: filters.search,
        status: filters.status as DebtStatus,
      }),
    failureMessage: `Failed to load ${title.toLowerCase()}.`,
  });
  const { saving, send } = useQueuedChange(list.reload);

  const openFor = (action: DebtRowAction, debt: PendingRow<Debt>) =>
    setDialog(
      action === 'delete'
        ? { kind: 'delete', debt }
        : { kind: action, debt, form: emptyDebtEntryForm(todayIsoDate()) },
    );

  const save = async () => {
    if (!dialog || dialog.kind === 'delete') return;
    let sent: boolean;
    if (dialog.kind === 'new') {
      const body = newDebtBody(type, dialog.form);
      if (isRefusal(body)) return void toast.error(body.refusal);
      sent = await send(
        mutationDescriptors.debtors.create(body),
        { success: `${addLabel} recorded.`, failure: 'Failed to save.' },
        { what: debtChangeNames.create(body.partyName), check: debtChecks.create(body) },
      );
    } else {
      const entry = debtEntryBody(dialog.form);
      if (isRefusal(entry)) return void toast.error(entry.refusal);
      const debt = withoutPendingMark(dialog.debt);
      const change = dialog.kind === 'repay' ? 'repay' : 'addDebt';
      sent = await send(
        mutationDescriptors.debtors[change](debt, type, entry),
        entryTexts[dialog.kind],
        {
          what: debtChangeNames[change](entry.amount),
          check: debtChecks[change](debt._id, entry.amount),
        },
      );
    }
    if (sent) setDialog(null);
  };

  const remove = async () => {
    if (dialog?.kind !== 'delete') return;
    const sent = await send(
      mutationDescriptors.debtors.delete(withoutPendingMark(dialog.debt), type),
      { success: 'Record deleted.', failure: 'Failed to delete.' },
    );
    // A refusal keeps the confirmation open.
    if (!sent) throw new Error('Debt not deleted');
  };

  const actions = { saving, onSubmit: () => void save(), onClose: () => setDialog(null) };

  return (
    <div className="page ledger-page">
      <LedgerHeader
        title={title}
        filterLabel="Status"
        filterChoices={debtStatusFilterOptions}
        filter={status}
        onFilter={setStatus}
        searchPlaceholder={`Search ${partyLabel.toLowerCase()}s…`}
        search={search}
        onSearch={setSearch}
        {...(canManage
          ? {
              addLabel: `+ ${addLabel}`,
              onAdd: () => setDialog({ kind: 'new', form: emptyNewDebtForm(todayIsoDate()) }),
            }
          : {})}
      />

      <LedgerListView list={list} emptyText="No records found.">
        <DebtsTable
          rows={list.rows}
          partyLabel={partyLabel}
          canManage={canManage}
          onAction={openFor}
        />
      </LedgerListView>

      {dialog?.kind === 'new' ? (
        <NewDebtDialog
          addLabel={addLabel}
          partyLabel={partyLabel}
          form={dialog.form}
          onChange={(form) => setDialog({ ...dialog, form })}
          {...actions}
        />
      ) : null}
      {dialog?.kind === 'repay' || dialog?.kind === 'add' ? (
        <DebtEntryDialog
          kind={dialog.kind}
          partyName={dialog.debt.partyName}
          remainingAmount={dialog.debt.remainingAmount}
          form={dialog.form}
          onChange={(form) => setDialog({ ...dialog, form })}
          {...actions}
        />
      ) : null}
      <ConfirmDeleteDialog
        open={dialog?.kind === 'delete'}
        onClose={() => setDialog(null)}
        onConfirm={remove}
        title="Delete record"
        message={`Delete this record for "${dialog?.kind === 'delete' ? dialog.debt.partyName : ''}"? This cannot be undone.`}
      />
    </div>
  );
}

export function DebtorsPage() {
  return (
    <DebtsPage
      type="RECEIVABLE"
      title="Debtors (Accounts Receivable)"
      partyLabel="Customer"
      addLabel="Add Debtor"
    />
  );
}

export function CreditorsPage() {
  return (
    <DebtsPage
      type="PAYABLE"
      title="Creditors (Accounts Payable)"
      partyLabel="Supplier"
      addLabel="Add Creditor"
    />
  );
}
