import { useState } from 'react';

import type { User } from '../../core/records/user';
import { withFailureToast } from '../../core/toast/failure-toast';
import { toast } from '../../core/toast/toast-store';
import { useBranches } from '../../shell/hooks/use-lookups';
import { ConfirmDeleteDialog } from '../../shell/widgets/ConfirmDeleteDialog';
import { ListHeader } from '../../shell/widgets/ListHeader';
import { AdminListPane, AdminRowActions } from '../AdminList';
import { EmailText } from '../EmailText';
import { orDash } from '../admin-display';
import { StaffApi } from '../api/staff-api';
import { useLoadedList } from '../use-loaded-list';

import { MemberStatusBadge } from './MemberStatusBadge';
import { ResetPasswordDialog } from './ResetPasswordDialog';
import { StaffFormDialog } from './StaffFormDialog';
import { loadStaff } from './load-staff';
import { memberBranchText, memberStatus, staffRoleLabel } from './staff-form';
import '../admin.css';

/** The business's staff accounts: add, edit, reset a password, disable or enable, remove. */
export function StaffManagementPage() {
  const staff = useLoadedList(loadStaff, 'Failed to load staff.');
  // Without branches every member with a branch shows "—"; the client has toasted the failure.
  const branches = useBranches();
  // Undefined: the form is closed; null: adding a member.
  const [editing, setEditing] = useState<User | null | undefined>(undefined);
  const [resetting, setResetting] = useState<User | null>(null);
  const [deleting, setDeleting] = useState<User | null>(null);

  const toggleAccess = async (member: User) => {
    const { active } = memberStatus(member);
    const id = member._id ?? '';
    try {
      await withFailureToast(
        () => (active ? StaffApi.disableStaff(id) : StaffApi.enableStaff(id)),
        'Failed to update staff access.',
      );
    } catch {
      return;
    }
    toast.success(`${member.name ?? ''}'s access ${active ? 'disabled' : 'enabled'}.`);
    staff.reload();
  };

  const remove = async (member: User) => {
    await withFailureToast(
      () => StaffApi.deleteStaff(member._id ?? ''),
      'Failed to remove staff member.',
    );
    toast.success('Staff member removed.');
    staff.reload();
  };

  return (
    <div className="page">
      <ListHeader title="Staff Management" addLabel="+ Add Staff" onAdd={() => setEditing(null)} />
      <AdminListPane
        loading={staff.loading}
        empty={staff.rows.length === 0}
        emptyText="No staff members yet. Add one!"
      >
        <table className="data-table admin-table">
          <thead>
            <tr>
              <th>Name</th>
              <th>Email</th>
              <th>Phone</th>
              <th>Role</th>
              <th>Branch</th>
              <th>Status</th>
              <th className="admin-right admin-sticky-end">Actions</th>
            </tr>
          </thead>
          <tbody>
            {staff.rows.map((member, index) => {
              const status = memberStatus(member);
              return (
                <tr key={member._id ?? index}>
                  <td className="admin-strong">{member.name}</td>
                  <td>
                    <EmailText email={member.email} />
                  </td>
                  <td className="admin-nowrap">{orDash(member.phone)}</td>
                  <td className="admin-capitalised">{staffRoleLabel(member.role)}</td>
                  <td className="admin-muted">{memberBranchText(member, branches)}</td>
                  <td>
                    <MemberStatusBadge member={member} />
                  </td>
                  <AdminRowActions
                    actions={[
                      { label: 'Edit', onClick: () => setEditing(member), tone: 'brand' },
                      { label: 'Reset Password', onClick: () => setResetting(member) },
                      {
                        label: status.active ? 'Disable' : 'Enable',
                        onClick: () => void toggleAccess(member),
                        tone: 'warning',
                      },
                      { label: 'Delete', onClick: () => setDeleting(member), tone: 'danger' },
                    ]}
                  />
                </tr>
              );
            })}
          </tbody>
        </table>
      </AdminListPane>

      {editing !== undefined ? (
        <StaffFormDialog
          key={editing?._id ?? 'new'}
          member={editing}
          branches={branches}
          onClose={() => setEditing(undefined)}
          onSaved={() => {
            setEditing(undefined);
            staff.reload();
          }}
        />
      ) : null}
      {resetting ? (
        <ResetPasswordDialog
          key={resetting._id}
          member={resetting}
          onClose={() => setResetting(null)}
        />
      ) : null}
      <ConfirmDeleteDialog
        open={deleting !== null}
        onClose={() => setDeleting(null)}
        onConfirm={() => (deleting ? remove(deleting) : Promise.resolve())}
        title="Delete staff member"
        message={`Remove "${deleting?.name ?? ''}" from your team? This cannot be undone.`}
      />
    </div>
  );
}
