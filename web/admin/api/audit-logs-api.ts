import { ApiClient } from '../../core/api/api-client';
import { compactQuery } from '../../core/domain/request-parts';
import type { ListResponse } from '../../core/records/list-response';

/** One entry of the service's record of who did what, where and from which address. */
export interface AuditLogEntry {
  _id: string;
  /** The user who acted; empty for the system. */
  userId?: { name?: string; email?: string } | null;
  action?: string;
  module?: string;
  /** The branch concerned; a `branchName` of "N/A" means none. */
  branch?: { branchName?: string } | null;
  ipAddress?: string;
  createdAt?: string;
}

export interface AuditLogsQuery {
  page?: number;
  limit?: number;
  /** Left out when empty; how it matches is the service's matter. */
  action?: string;
}

export const AuditLogsApi = {
  async getAuditLogs(query: AuditLogsQuery): Promise<ListResponse<AuditLogEntry>> {
    return (
      await ApiClient.get<ListResponse<AuditLogEntry>>('/audit-logs', {
        params: compactQuery(query),
      })
    ).data;
  },
};
