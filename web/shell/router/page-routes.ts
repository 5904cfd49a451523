import type { ReactNode } from 'react';

import { pagePermissionFor, type PermissionKey } from '../../core/access/permissions';
import type { UserRole } from '../../core/access/roles';

export type ScreenParams = Record<string, unknown>;
export type ScreenRenderer = (params: ScreenParams) => ReactNode;

/** Detail tabs are a prefix and a record id; tested in this order before the page table. */
export const detailPrefixes = [
  'customer_detail:',
  'branch_detail:',
  'sale_detail:',
  'item_detail:',
] as const;
export type DetailPrefix = (typeof detailPrefixes)[number];

/**
 * What the app gives the router: a screen per page id and per detail prefix. It lives outside
 * the shell (web/pages.tsx) so that the shell never imports a feature folder.
 */
export interface PageRegistry {
  pages: Readonly<Record<string, ScreenRenderer | undefined>>;
  details: Readonly<Partial<Record<DetailPrefix, ScreenRenderer>>>;
}

export const businessManagementRoles: readonly UserRole[] = ['BUSINESS_OWNER', 'SUPER_ADMIN'];

const businessManagementPages = new Set([
  'branches',
  'staff_management',
  'staff_permissions',
  'audit_logs',
]);

export function detailPrefixOf(id: string): DetailPrefix | undefined {
  return detailPrefixes.find((prefix) => id.startsWith(prefix));
}

export interface PageGate {
  permission?: PermissionKey;
  roles?: readonly UserRole[];
}

/** The access rule of one tab: the page's permission key and, for business management, the roles. */
export function gateForPage(id: string): PageGate {
  const permission = pagePermissionFor(id);
  const managed = id.startsWith('branch_detail:') || businessManagementPages.has(id);
  return {
    ...(permission ? { permission } : {}),
    ...(managed ? { roles: businessManagementRoles } : {}),
  };
}
