import { auditView } from '../audit';
import { actorOf, type Routes } from '../http';
import { matchesSearch, pageOf, readPage } from '../paging';
import { QueryReader } from '../validate';

export const auditLogRoutes: Routes = (app, state) => {
  app.get('/audit-logs', async (request) => {
    const { business } = actorOf(request);
    const query = new QueryReader(request.query);
    const page = readPage(query);
    const action = query.text('action');
    query.done();
    // Newest first; entries of the same moment in the order they were made, latest on top.
    const rows = state.db.auditLogs
      .where((entry) => entry.businessId === business._id && matchesSearch(action, entry.action))
      .reverse()
      .sort((a, b) => b.createdAt.localeCompare(a.createdAt));
    const result = pageOf(rows, page);
    return { data: result.data.map(auditView), meta: result.meta };
  });
};
