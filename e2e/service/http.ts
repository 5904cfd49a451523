import type { FastifyInstance, FastifyRequest } from 'fastify';

import { notFound, unauthorized } from './errors';
import type { LoggedRequest } from './faults';
import type { BusinessRecord, UserRecord } from './records';
import type { ServiceState } from './state';

/** The signed-in user a request acts for, with the business every lookup is scoped to. */
export interface Actor {
  user: UserRecord;
  business: BusinessRecord;
}

declare module 'fastify' {
  interface FastifyRequest {
    actor: Actor | null;
    logged: LoggedRequest | null;
    /** A fault control cuts this request's answer short. */
    answerCut: boolean;
  }
}

export function actorOf(request: FastifyRequest): Actor {
  if (!request.actor) throw unauthorized('Authentication required');
  return request.actor;
}

export type IdParams = { Params: { id: string } };

/** A route module: registers its paths on an app whose requests are already signed in. */
export type Routes = (app: FastifyInstance, state: ServiceState) => void;

/** The path under the API base, without the query. */
export function apiPath(url: string): string {
  const path = url.split('?')[0] ?? url;
  return path.replace(/^\/api\/v1(?=\/|$)/, '') || '/';
}

/** The path of the route a request was matched to, under the API base: "/sales/:id". */
export const apiRoute = (request: FastifyRequest) => apiPath(request.routeOptions.url ?? '');

/** The record with this id in the actor's business, or a 404 naming what was looked for. */
export function ownedOr404<T extends { _id: string }>(
  table: { owned(id: string, businessId: string): T | undefined },
  id: string,
  actor: Actor,
  what: string,
): T {
  const row = table.owned(id, actor.business._id);
  if (!row) throw notFound(`${what} not found`);
  return row;
}

export const deleted = (what: string) => ({ message: `${what} deleted` });
