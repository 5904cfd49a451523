import { http, HttpResponse } from 'msw';

import type { User } from '../../../core/records/user';
import { buildStaffMember } from '../builders';
import { apiUrl } from '../server';

import { collectionHandlers, notFound } from './collection';

/** Staff accounts under /users, listed inside `data`, with access changes and password resets. */
type StoredUser = User & { _id: string };

export function staffHandlers(initial: StoredUser[] = [buildStaffMember()]) {
  const collection = collectionHandlers('/users', initial, { listAs: 'data', idPrefix: 'user' });
  const { records } = collection;
  const setStatus = (status: string) =>
    (({ params }) => {
      const member = records.find((record) => record._id === params.id);
      if (!member) return notFound();
      member.status = status;
      return HttpResponse.json(member);
    }) satisfies Parameters<typeof http.patch>[1];
  /** New passwords by member id, as the service was asked to set them. */
  const passwords = new Map<string, string>();
  const handlers = [
    http.patch(apiUrl('/users/:id/disable'), setStatus('disabled')),
    http.patch(apiUrl('/users/:id/enable'), setStatus('active')),
    http.patch(apiUrl('/users/:id/reset-password'), async ({ params, request }) => {
      const { newPassword } = (await request.json()) as { newPassword: string };
      passwords.set(String(params.id), newPassword);
      return HttpResponse.json({ message: 'Password reset' });
    }),
    ...collection.handlers,
  ];
  return { records, passwords, handlers };
}
