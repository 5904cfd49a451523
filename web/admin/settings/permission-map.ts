import { isRecord } from '../../core/records/readers';
import type { PermissionMap } from '../api/staff-api';

/**
 * The map of a permissions answer: under `data`, else at the top; undefined when the answer
 * holds none.
 */
export function answeredPermissions(answer: unknown): PermissionMap | undefined {
  if (!isRecord(answer)) return undefined;
  if (isRecord(answer.data) && isRecord(answer.data.permissions)) return answer.data.permissions;
  if (isRecord(answer.permissions)) return answer.permissions;
  return undefined;
}

/** A switch is on only for the boolean true; a click turns it off, or anything else on. */
export function flipPermission(map: PermissionMap, key: string): PermissionMap {
  return { ...map, [key]: map[key] !== true };
}

/** A role as the member list shows it: SHOP_ATTENDANT reads SHOP ATTENDANT. */
export function roleText(role: string | undefined): string {
  return (role ?? '').replaceAll('_', ' ');
}
