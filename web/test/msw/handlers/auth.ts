import { http, HttpResponse } from 'msw';

import type { LoginAnswer } from '../../../core/auth/auth-store';
import { buildLoginAnswer } from '../builders';
import { apiUrl } from '../server';

export interface AuthHandlerOptions {
  login?: LoginAnswer;
  refreshed?: { accessToken: string; refreshToken: string };
}

/** Sign-in, renewal, registration and the password reset, each answering in `data`. */
export function authHandlers({
  login = buildLoginAnswer(),
  refreshed = { accessToken: 'access-2', refreshToken: 'refresh-2' },
}: AuthHandlerOptions = {}) {
  const ok = (data: unknown) => HttpResponse.json({ data });
  return [
    http.post(apiUrl('/auth/login'), () => ok(login)),
    http.post(apiUrl('/auth/refresh'), () => ok(refreshed)),
    http.post(apiUrl('/auth/forgot-password'), () => ok({ sent: true })),
    http.post(apiUrl('/auth/verify-otp'), () => ok({ verified: true })),
    http.post(apiUrl('/auth/reset-password'), () => ok({ reset: true })),
    http.post(apiUrl('/business/register'), () =>
      HttpResponse.json({ message: 'Registration received' }, { status: 201 }),
    ),
  ];
}
