import { http, HttpResponse } from 'msw';

import type { Branch } from '../../../core/records/branch';
import { buildBranch } from '../builders';
import { apiUrl } from '../server';

import { collectionHandlers } from './collection';

/** Branches, listed inside `data`, with their figures. */
export function branchesHandlers(initial: Branch[] = [buildBranch()]) {
  const collection = collectionHandlers('/branches', initial, {
    listAs: 'data',
    idPrefix: 'branch',
  });
  const handlers = [
    http.get(apiUrl('/branches/:id/metrics'), () =>
      HttpResponse.json({ totalSales: 0, totalRevenue: 0, staffCount: 0 }),
    ),
    ...collection.handlers,
  ];
  return { records: collection.records, handlers };
}
