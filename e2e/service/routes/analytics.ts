import { actorOf, type Routes } from '../http';
import { alertsFor, dashboardStats } from '../reports';
import { QueryReader } from '../validate';

export const analyticsRoutes: Routes = (app, state) => {
  app.get('/analytics/dashboard', async (request) => {
    const branchId = new QueryReader(request.query).text('branchId') || undefined;
    return dashboardStats(state.db, actorOf(request).business._id, branchId, state.now());
  });

  app.get('/alerts', async (request) =>
    alertsFor(state.db, actorOf(request).business._id, state.now()),
  );
};
