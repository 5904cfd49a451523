import { useId, useState } from 'react';

import { BranchesApi } from '../../core/domain/branches-api';
import { branchId, type Branch } from '../../core/records/branch';
import { readList } from '../../core/records/list-response';
import { withFailureToast } from '../../core/toast/failure-toast';
import { toast } from '../../core/toast/toast-store';
import { detailPageId } from '../../core/workspace/page-ids';
import { useWorkspaceStore } from '../../core/workspace/workspace-store';
import { useRecordForm } from '../../shell/hooks/use-record-form';
import { ConfirmDeleteDialog } from '../../shell/widgets/ConfirmDeleteDialog';
import { FormDialogButtons } from '../../shell/widgets/FormDialogButtons';
import { ListHeader } from '../../shell/widgets/ListHeader';
import { Modal } from '../../shell/widgets/Modal';
import { AdminListPane, AdminRowActions } from '../AdminList';
import { EmailText } from '../EmailText';
import { orDash } from '../admin-display';
import { useLoadedList } from '../use-loaded-list';

import { BranchFields } from './BranchFields';
import { branchBadge, branchFormOf, emptyBranchForm, type BranchForm } from './branch-form';
import '../admin.css';

const loadBranches = async () => readList<Branch>(await BranchesApi.getBranches());

/** Opens a branch's detail tab, or focuses it when it is open already. */
export function openBranchDetail(branch: Branch): void {
  const id = branchId(branch) ?? '';
  const name = branch.branchName ?? '';
  useWorkspaceStore.getState().openTab(detailPageId('branch_detail:', id), {
    title: name,
    params: { branchId: id, branchName: name },
  });
}

/** The business's branches: add, edit, delete, and the way into each branch's detail page. */
export function BranchesPage() {
  const branches = useLoadedList(loadBranches, 'Failed to load branches.');
  const dialog = useRecordForm<Branch, BranchForm>({
    emptyForm: emptyBranchForm,
    formOf: branchFormOf,
    create: (form) => BranchesApi.createBranch(form),
    update: (branch, form) => BranchesApi.updateBranch(branchId(branch) ?? '', form),
    texts: {
      added: 'Branch created.',
      updated: 'Branch updated.',
      failed: 'Failed to save branch.',
    },
    onSaved: branches.reload,
  });
  const [deleting, setDeleting] = useState<Branch | null>(null);
  const formId = useId();

  const remove = async (branch: Branch) => {
    await withFailureToast(
      () => BranchesApi.deleteBranch(branchId(branch) ?? ''),
      'Failed to delete branch.',
    );
    toast.success('Branch deleted.');
    branches.reload();
  };

  return (
    <div className="page">
      <ListHeader title="Branch Management" addLabel="+ Add Branch" onAdd={dialog.openAdd} />
      <AdminListPane
        loading={branches.loading}
        empty={branches.rows.length === 0}
        emptyText="No branches yet. Add one!"
      >
        <table className="data-table admin-table">
          <thead>
            <tr>
              <th>Name</th>
              <th>Location</th>
              <th>Phone</th>
              <th>Email</th>
              <th>Status</th>
              <th className="admin-right admin-sticky-end">Actions</th>
            </tr>
          </thead>
          <tbody>
            {branches.rows.map((branch, index) => {
              const badge = branchBadge(branch);
              return (
                <tr key={branchId(branch) ?? index}>
                  <td>
                    <button
                      type="button"
                      className="admin-name-btn"
                      onClick={() => openBranchDetail(branch)}
                    >
                      {branch.branchName}
                    </button>
                  </td>
                  <td>{orDash(branch.location)}</td>
                  <td className="admin-nowrap">{orDash(branch.phone)}</td>
                  <td>{branch.email ? <EmailText email={branch.email} /> : '—'}</td>
                  <td>
                    <span className={badge.className}>{badge.text}</span>
                  </td>
                  <AdminRowActions
                    actions={[
                      {
                        label: 'View Details',
                        onClick: () => openBranchDetail(branch),
                        tone: 'brand',
                      },
                      { label: 'Edit', onClick: () => dialog.openEdit(branch) },
                      { label: 'Delete', onClick: () => setDeleting(branch), tone: 'danger' },
                    ]}
                  />
                </tr>
              );
            })}
          </tbody>
        </table>
      </AdminListPane>

      <Modal
        open={dialog.open}
        onClose={dialog.saving ? undefined : dialog.close}
        title={dialog.editing ? 'Edit Branch' : 'Add New Branch'}
        width={420}
        footer={
          <FormDialogButtons
            formId={formId}
            busy={dialog.saving}
            submitLabel="Save Branch"
            busyLabel="Saving…"
            onCancel={dialog.close}
          />
        }
      >
        <form
          id={formId}
          className="form-stack admin-form"
          onSubmit={(event) => void dialog.submit(event)}
        >
          <BranchFields form={dialog.form} onChange={dialog.setForm} />
        </form>
      </Modal>

      <ConfirmDeleteDialog
        open={deleting !== null}
        onClose={() => setDeleting(null)}
        onConfirm={() => (deleting ? remove(deleting) : Promise.resolve())}
        title="Delete branch"
        message={`Delete "${deleting?.branchName ?? ''}"? This cannot be undone.`}
      />
    </div>
  );
}
