import { http, HttpResponse } from 'msw';

import type { AuditLogEntry } from '../../../admin/api/audit-logs-api';
import { buildAuditLogEntry, buildListResponse } from '../builders';
import { apiUrl } from '../server';

/** The audit log, paged, its `action` matched as a case-blind part of each entry's action. */
export function auditLogsHandlers(entries: AuditLogEntry[] = [buildAuditLogEntry()]) {
  return [
    http.get(apiUrl('/audit-logs'), ({ request }) => {
      const query = new URL(request.url).searchParams;
      const page = Number(query.get('page') ?? 1);
      const limit = Number(query.get('limit') ?? 20);
      const action = (query.get('action') ?? '').toLowerCase();
      const found = entries.filter((entry) => entry.action?.toLowerCase().includes(action));
      return HttpResponse.json(
        buildListResponse(found.slice((page - 1) * limit, page * limit), {
          page,
          limit,
          total: found.length,
        }),
      );
    }),
  ];
}
