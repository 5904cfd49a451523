import { aggregatedReports } from '../aggregated-reports';
import { actorOf, ownedOr404, type Routes } from '../http';
import { alertsFor, dashboardStats } from '../reports';
import { QueryReader } from '../validate';

export const analyticsRoutes: Routes = (app, state) => {
  app.get('/analytics/dashboard', async (request) => {
    const branchId = new QueryReader(request.query).text('branchId') || undefined;
    const { business } = actorOf(request);
    return dashboardStats(state.db, business._id, branchId, state.calendar, state.now());
  });

  app.get('/analytics/aggregated-reports', async (request) => {
    const actor = actorOf(request);
    const branchId = new QueryReader(request.query).text('branchId');
    const branch = branchId ? ownedOr404(state.db.branches, branchId, actor, 'Branch') : undefined;
    return aggregatedReports(state.db, actor.business, branch?._id, state.calendar, state.now());
  });

  app.get('/alerts', async (request) =>
    alertsFor(state.db, actorOf(request).business._id, state.calendar, state.now()),
  );
};
