import type { User } from '../records/user';

import type { PermissionKey } from './permissions';
import { exemptRoles, isUserRole, type UserRole } from './roles';

// What a user may do, from the user record alone: code outside React (the offline sync) asks it
// without the session store.

export type CustomPermissions = Readonly<Record<string, unknown>>;

export interface Access {
  role: UserRole | undefined;
  isExempt: boolean;
  hasPermission: (key: PermissionKey) => boolean;
  hasRole: (...roles: UserRole[]) => boolean;
  customPermissions: CustomPermissions;
}

type AccessSubject = Pick<User, 'role' | 'customPermissions'> | null | undefined;

/** What a user may do. Only the boolean true grants a key: "true", 1 or a missing key do not. */
export function accessFor(user: AccessSubject): Access {
  const role = user && isUserRole(user.role) ? user.role : undefined;
  const isExempt = role !== undefined && exemptRoles.includes(role);
  const stored: unknown = user?.customPermissions;
  const customPermissions: CustomPermissions =
    typeof stored === 'object' && stored !== null && !Array.isArray(stored)
      ? (stored as CustomPermissions)
      : {};
  return {
    role,
    isExempt,
    hasPermission: (key) =>
      isExempt || (Object.hasOwn(customPermissions, key) && customPermissions[key] === true),
    hasRole: (...roles) => role !== undefined && roles.includes(role),
    customPermissions,
  };
}
