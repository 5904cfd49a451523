import { useId, useState, type FormEvent } from 'react';

import { serviceMessage } from '../../core/api/api-client';
import { BranchesApi } from '../../core/domain/branches-api';
import { branchId, type Branch } from '../../core/records/branch';
import { readList } from '../../core/records/list-response';
import { toast } from '../../core/toast/toast-store';
import { useWorkspaceStore } from '../../core/workspace/workspace-store';
import { ConfirmDeleteDialog } from '../../shell/widgets/ConfirmDeleteDialog';
import { Modal } from '../../shell/widgets/Modal';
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
  useWorkspaceStore.getState().openTab(`branch_detail:${id}`, {
    title: name,
    params: { branchId: id, branchName: name },
  });
}

/** The business's branches: add, edit, delete, and the way into each branch's detail page. */
export function BranchesPage() {
  const branches = useLoadedList(loadBranches, 'Failed to load branches.');
  // Undefined: the dialog is closed; null: adding a branch.
  const [editing, setEditing] = useState<Branch | null | undefined>(undefined);
  const [form, setForm] = useState<BranchForm>(emptyBranchForm);
  const [saving, setSaving] = useState(false);
  const [deleting, setDeleting] = useState<Branch | null>(null);
  const formId = useId();

  const openDialog = (branch: Branch | null) => {
    setEditing(branch);
    setForm(branch ? branchFormOf(branch) : emptyBranchForm);
  };

  const save = async (event: FormEvent<HTMLFormElement>) => {
    event.preventDefault();
    if (saving || editing === undefined) return;
    setSaving(true);
    try {
      if (editing) {
        await BranchesApi.updateBranch(branchId(editing) ?? '', form);
        toast.success('Branch updated.');
      } else {
        await BranchesApi.createBranch(form);
        toast.success('Branch created.');
      }
      setEditing(undefined);
      branches.reload();
    } catch (error) {
      toast.error(serviceMessage(error) || 'Failed to save branch.');
    } finally {
      setSaving(false);
    }
  };

  const remove = async (branch: Branch) => {
    try {
      await BranchesApi.deleteBranch(branchId(branch) ?? '');
    } catch (error) {
      toast.error(serviceMessage(error) || 'Failed to delete branch.');
      throw error;
    }
    toast.success('Branch deleted.');
    branches.reload();
  };

  return (
    <div className="page">
      <div className="page-header">
        <h1 className="page-title">Branch Management</h1>
        <button
          type="button"
          className="toolbar-btn toolbar-btn-primary"
          onClick={() => openDialog(null)}
        >
          + Add Branch
        </button>
      </div>
      <div className="admin-scroll">
        {branches.loading ? (
          <p className="admin-note">Loading…</p>
        ) : branches.rows.length === 0 ? (
          <p className="admin-note">No branches yet. Add one!</p>
        ) : (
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
                    <td className="admin-sticky-end">
                      <div className="admin-actions">
                        <button
                          type="button"
                          className="admin-text-btn brand"
                          onClick={() => openBranchDetail(branch)}
                        >
                          View Details
                        </button>
                        <button
                          type="button"
                          className="admin-text-btn"
                          onClick={() => openDialog(branch)}
                        >
                          Edit
                        </button>
                        <button
                          type="button"
                          className="admin-text-btn danger"
                          onClick={() => setDeleting(branch)}
                        >
                          Delete
                        </button>
                      </div>
                    </td>
                  </tr>
                );
              })}
            </tbody>
          </table>
        )}
      </div>

      <Modal
        open={editing !== undefined}
        onClose={saving ? undefined : () => setEditing(undefined)}
        title={editing ? 'Edit Branch' : 'Add New Branch'}
        width={420}
        footer={
          <>
            <button
              type="button"
              className="toolbar-btn"
              onClick={() => setEditing(undefined)}
              disabled={saving}
            >
              Cancel
            </button>
            <button
              type="submit"
              form={formId}
              className="toolbar-btn toolbar-btn-primary"
              disabled={saving}
            >
              {saving ? 'Saving…' : 'Save Branch'}
            </button>
          </>
        }
      >
        <form id={formId} className="admin-form" onSubmit={(event) => void save(event)}>
          <BranchFields form={form} onChange={setForm} />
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
