import { pagePermissionFor } from '../../core/access/permissions';
import { useAccess } from '../../core/access/use-access';
import type { PageId } from '../../core/workspace/page-ids';

/** A page shows in the chrome when it needs no key or the signed-in user holds its key. */
export function usePageVisibility() {
  const { hasPermission } = useAccess();
  return (pageId: PageId) => {
    const permission = pagePermissionFor(pageId);
    return !permission || hasPermission(permission);
  };
}
