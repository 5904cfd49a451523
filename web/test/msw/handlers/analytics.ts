import { http, HttpResponse, type JsonBodyType } from 'msw';

import { buildDashboardStats } from '../builders';
import { apiUrl } from '../server';

/**
 * The dashboard's figures. A test changes `answers.dashboard` between loads; the service sends
 * the body as it stands, so a test can also send shapes the service should not.
 */
export function analyticsHandlers(initial: { dashboard?: JsonBodyType } = {}) {
  const answers: { dashboard: JsonBodyType } = {
    dashboard: initial.dashboard ?? (buildDashboardStats() as unknown as JsonBodyType),
  };
  const handlers = [
    http.get(apiUrl('/analytics/dashboard'), () => HttpResponse.json(answers.dashboard)),
  ];
  return { answers, handlers };
}
