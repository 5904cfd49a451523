import type { User } from '../../core/records/user';

import { memberStatus } from './staff-form';

/** A staff member's access: "active" in the success style, anything else as a warning. */
export function MemberStatusBadge({ member }: { member: Pick<User, 'status'> }) {
  const status = memberStatus(member);
  return (
    <span className={status.active ? 'badge badge-success' : 'badge badge-warning'}>
      {status.text}
    </span>
  );
}
