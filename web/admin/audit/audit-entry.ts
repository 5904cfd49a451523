import { firstText, isRecord } from '../../core/records/readers';
import type { AuditLogEntry } from '../api/audit-logs-api';

/** Who acted: the user's name and e-mail, or "System" for an entry without a named user. */
export function auditActor(entry: AuditLogEntry): { name: string; email: string } {
  const user = isRecord(entry.userId) ? entry.userId : {};
  return { name: firstText(user.name) ?? 'System', email: firstText(user.email) ?? '' };
}

/** The branch concerned, or "—" when there is none (the service writes none as "N/A"). */
export function auditBranch(entry: AuditLogEntry): string {
  const name = isRecord(entry.branch) ? firstText(entry.branch.branchName) : undefined;
  return name === undefined || name === 'N/A' ? '—' : name;
}
