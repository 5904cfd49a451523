import { isExemptRole } from '../../core/access/roles';
import { readList } from '../../core/records/list-response';
import type { User } from '../../core/records/user';
import { StaffApi } from '../api/staff-api';

/** The business's staff; owners and super admins pass every check, so they are never listed. */
export const loadStaff = async () =>
  readList<User>(await StaffApi.getStaff()).filter((user) => !isExemptRole(user.role));
