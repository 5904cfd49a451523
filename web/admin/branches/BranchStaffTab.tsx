import { useCallback } from 'react';

import { readList } from '../../core/records/list-response';
import type { User } from '../../core/records/user';
import { ListBody } from '../../shell/widgets/ListBody';
import { EmailText } from '../EmailText';
import { StaffApi } from '../api/staff-api';
import { MemberStatusBadge } from '../staff/MemberStatusBadge';
import { memberBranchId } from '../staff/staff-form';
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

  return (
    <ListBody
      loading={staff.loading}
      empty={staff.rows.length === 0}
      emptyText="No staff assigned to this branch."
      noteClassName="admin-note"
    >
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
          {staff.rows.map((member, index) => (
            <tr key={member._id ?? index}>
              <td className="admin-strong">{member.name}</td>
              <td>
                <EmailText email={member.email} />
              </td>
              <td className="admin-capitalised">{roleWords(member.role)}</td>
              <td>
                <MemberStatusBadge member={member} />
              </td>
            </tr>
          ))}
        </tbody>
      </table>
    </ListBody>
  );
}
