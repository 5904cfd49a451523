import { http, HttpResponse, type JsonBodyType } from 'msw';

import { buildAggregatedReport, buildDashboardStats } from '../builders';
import { apiUrl } from '../server';

interface AnalyticsAnswers {
  dashboard: JsonBodyType;
  reports: JsonBodyType;
}

/**
 * The dashboard's figures and the aggregated reports. A test changes `answers` between loads;
 * the service sends each body as it stands, so a test can also send shapes it should not.
 */
export function analyticsHandlers(initial: Partial<AnalyticsAnswers> = {}) {
  const answers: AnalyticsAnswers = {
    dashboard: initial.dashboard ?? (buildDashboardStats() as unknown as JsonBodyType),
    reports: initial.reports ?? (buildAggregatedReport() as unknown as JsonBodyType),
  };
  const handlers = [
    http.get(apiUrl('/analytics/dashboard'), () => HttpResponse.json(answers.dashboard)),
    http.get(apiUrl('/analytics/aggregated-reports'), () => HttpResponse.json(answers.reports)),
  ];
  return { answers, handlers };
}
