import { useCallback } from 'react';

import { readList } from '../../core/records/list-response';
import type { User } from '../../core/records/user';
import { EmailText } from '../EmailText';
import { StaffApi } from '../api/staff-api';
import { memberBranchId, memberStatus } from '../staff/staff-form';
import { useLoadedList } from '../use-loaded-list';

/** Members of this branch and of all branches, whatever else the service sends. */
export function branchMembers(staff: User[], branchId: string): User[] {
  return staff.filter((member) => {
    const own = memberBranchId(member);
    return own === '' || own === String(branchId);
  });
}

/** "SHOP_ATTENDANT" → "shop attendant", which the table shows with each word capitalised. */
export const roleWords = (role: unknown) =>
  typeof role === 'string' ? role.replaceAll('_', ' ').toLowerCase() : '';

export function BranchStaffTab({ branchId }: { branchId: string }) {
  const load = useCallback(
    async () => branchMembers(readList<User>(await StaffApi.getStaff({ branchId })), branchId),
    [branchId],
  );
  const staff = useLoadedList(load, 'Failed to load branch staff.');

  if (staff.loading) return <p className="admin-note">Loading…</p>;
  if (staff.rows.length === 0)
    return <p className="admin-note">No staff assigned to this branch.</p>;
  return (
    <table className="data-table admin-table">
      <thead>
        <tr>
          <th>Name</th>
          <th>Email</th>
          <th>Role</th>
          <th>Status</th>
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
              <td className="admin-capitalised">{roleWords(member.role)}</td>
              <td>
                <span className={status.active ? 'badge badge-success' : 'badge badge-warning'}>
                  {status.text}
                </span>
              </td>
            </tr>
          );
        })}
      </tbody>
    </table>
  );
}
