import type { ReactNode } from 'react';

import type { PermissionKey } from '../../core/access/permissions';
import type { UserRole } from '../../core/access/roles';
import { useAccess } from '../../core/access/use-access';

import { AccessRestricted } from './AccessRestricted';

export interface AccessGateProps {
  permission?: PermissionKey | null;
  roles?: readonly UserRole[] | null;
  children?: ReactNode;
}

/** Decides on every render, so a change of the signed-in user or of their grants shows at once. */
export function AccessGate({ permission, roles, children }: AccessGateProps) {
  const { hasPermission, hasRole } = useAccess();
  if (permission && !hasPermission(permission)) return <AccessRestricted />;
  if (roles && roles.length > 0 && !hasRole(...roles)) return <AccessRestricted />;
  return <>{children}</>;
}
