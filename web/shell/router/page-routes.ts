import type { ReactNode } from 'react';

import {
  businessManagementRoles,
  isBusinessManagementPage,
  pagePermissionFor,
  type PermissionKey,
} from '../../core/access/permissions';
import type { UserRole } from '../../core/access/roles';
import {
  detailPrefixOf,
  pageIdOf,
  type DetailPrefix,
  type PageId,
} from '../../core/workspace/page-ids';

export type ScreenParams = Record<string, unknown>;
export type ScreenRenderer = (params: ScreenParams) => ReactNode;

/**
 * What the app gives the router: a screen per page id and per detail prefix. It lives outside
 * the shell (web/pages.tsx) so that the shell never imports a feature folder.
 */
export interface PageRegistry {
  pages: Readonly<Partial<Record<PageId, ScreenRenderer>>>;
  details: Readonly<Partial<Record<DetailPrefix, ScreenRenderer>>>;
}

/** The screen for a tab id: a detail prefix first, then the page table; none for unknown ids. */
export function screenFor(registry: PageRegistry, id: string): ScreenRenderer | undefined {
  const prefix = detailPrefixOf(id);
  if (prefix) return registry.details[prefix];
  const pageId = pageIdOf(id);
  return pageId && Object.hasOwn(registry.pages, pageId) ? registry.pages[pageId] : undefined;
}

export interface PageGate {
  permission?: PermissionKey;
  roles?: readonly UserRole[];
}

/** The access rule of one tab: the page's permission key and, for business management, the roles. */
export function gateForPage(id: string): PageGate {
  const permission = pagePermissionFor(id);
  const managed = isBusinessManagementPage(id);
  return {
    ...(permission ? { permission } : {}),
    ...(managed ? { roles: businessManagementRoles } : {}),
  };
}
