import type { UserRole } from '../../core/access/roles';
import { branchDisplayName, branchId, type Branch } from '../../core/records/branch';
import { firstText, refId } from '../../core/records/readers';
import type { User } from '../../core/records/user';
import type { StaffChanges, StaffInput } from '../api/staff-api';

/** The roles a staff account is created with, in the order offered. */
export const staffRoleOptions: readonly { value: UserRole; label: string }[] = [
  { value: 'BRANCH_MANAGER', label: 'Branch Manager' },
  { value: 'SHOP_ATTENDANT', label: 'Shop Attendant' },
];

/** A role's label when it is one of the offered roles, else its value with blanks. */
export function staffRoleLabel(role: string | null | undefined): string {
  if (!role) return '';
  return (
    staffRoleOptions.find((option) => option.value === role)?.label ?? role.replaceAll('_', ' ')
  );
}

/** The staff form; `role` keeps a role that is not offered until another is picked. */
export type StaffForm = StaffInput;

export const emptyStaffForm: StaffForm = {
  name: '',
  email: '',
  phone: '',
  password: '',
  role: 'SHOP_ATTENDANT',
  branchId: '',
};

/** A member's branch id, whether it came as an id or the branch filled in; empty: all branches. */
export function memberBranchId(member: Pick<User, 'branchId'>): string {
  return refId(member.branchId) ?? '';
}

/** The form filled from a member; the password is never filled in. */
export function staffFormOf(member: User): StaffForm {
  return {
    name: firstText(member.name) ?? '',
    email: firstText(member.email) ?? '',
    phone: firstText(member.phone) ?? '',
    password: '',
    role: member.role || 'SHOP_ATTENDANT',
    branchId: memberBranchId(member),
  };
}

/** What an edit sends: every field but the password, the unchanged e-mail included. */
export function staffChanges(form: StaffForm): StaffChanges {
  const { password: _password, ...changes } = form;
  return changes;
}

/** A member's access: an empty status counts as active; any other value means disabled. */
export function memberStatus(member: Pick<User, 'status'>): { text: string; active: boolean } {
  const status = member.status || 'active';
  return { text: status, active: status === 'active' };
}

/** The branch column: "All Branches" without a branch, "—" for a branch not in the list. */
export function memberBranchText(member: Pick<User, 'branchId'>, branches: Branch[]): string {
  const id = memberBranchId(member);
  if (id === '') return 'All Branches';
  const branch = branches.find((candidate) => branchId(candidate) === id);
  return branch ? branchDisplayName(branch) : '—';
}
