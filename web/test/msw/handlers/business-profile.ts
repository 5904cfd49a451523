import { http, HttpResponse } from 'msw';

import type { BusinessProfile } from '../../../core/records/business-profile';
import { buildBusinessProfile } from '../builders';
import { apiUrl } from '../server';

/** The business profile: the bare record, updated with any subset of its fields. */
export function businessProfileHandlers(initial: BusinessProfile = buildBusinessProfile()) {
  const profile = { ...initial };
  const handlers = [
    http.get(apiUrl('/business/profile'), () => HttpResponse.json(profile)),
    http.patch(apiUrl('/business/update-profile'), async ({ request }) => {
      Object.assign(profile, await request.json());
      return HttpResponse.json({ message: 'Profile updated', data: profile });
    }),
  ];
  return { profile, handlers };
}
