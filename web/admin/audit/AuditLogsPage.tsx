import { useState } from 'react';

import { readList, readMeta } from '../../core/records/list-response';
import { dateTimeText } from '../../shell/format/display-text';
import { usePagedList, type PagedListQuery } from '../../shell/hooks/use-paged-list';
import { ListHeader } from '../../shell/widgets/ListHeader';
import { PaginationBar } from '../../shell/widgets/PaginationBar';
import { AdminListPane } from '../AdminList';
import { EmailText } from '../EmailText';
import { orDash } from '../admin-display';
import { AuditLogsApi, type AuditLogEntry } from '../api/audit-logs-api';

import { auditActor, auditBranch } from './audit-entry';

import '../admin.css';
import './audit.css';

const loadEntries = ({ page, limit, filters }: PagedListQuery<{ action: string }>) =>
  AuditLogsApi.getAuditLogs({ page, limit, action: filters.action });

/** The service's record of who did what, where and from which address; read only. */
export function AuditLogsPage() {
  const [search, setSearch] = useState('');
  const entries = usePagedList({
    filters: { action: search },
    load: loadEntries,
    failureText: 'Failed to load audit logs.',
  });
  const rows = readList<AuditLogEntry>(entries.data);
  const meta = readMeta(entries.data, entries.limit);

  return (
    <div className="page">
      <ListHeader
        title="Audit Logs"
        searchPlaceholder="Search by action…"
        search={search}
        onSearch={setSearch}
      />
      <AdminListPane
        loading={entries.loading}
        empty={rows.length === 0}
        emptyText="No audit activity found."
      >
        <table className="data-table admin-table">
          <thead>
            <tr>
              <th>User</th>
              <th>Action</th>
              <th>Module</th>
              <th>Branch</th>
              <th>IP Address</th>
              <th>Timestamp</th>
            </tr>
          </thead>
          <tbody>
            {rows.map((entry, index) => {
              const actor = auditActor(entry);
              return (
                <tr key={entry._id ?? index}>
                  <td className="audit-user">
                    <div className="admin-strong">{actor.name}</div>
                    {actor.email ? (
                      <div className="audit-email">
                        <EmailText email={actor.email} />
                      </div>
                    ) : null}
                  </td>
                  <td>{entry.action}</td>
                  <td>
                    <span className="badge badge-info audit-module">{entry.module}</span>
                  </td>
                  <td className="admin-muted">{auditBranch(entry)}</td>
                  <td className="audit-address">{orDash(entry.ipAddress)}</td>
                  <td className="audit-time">{dateTimeText(entry.createdAt)}</td>
                </tr>
              );
            })}
          </tbody>
        </table>
      </AdminListPane>
      <div className="admin-pager">
        <PaginationBar
          meta={meta}
          itemsShown={rows.length}
          onPageChange={entries.setPage}
          onLimitChange={entries.setLimit}
          itemLabel="log entries"
        />
      </div>
    </div>
  );
}
