import cors from '@fastify/cors';
import Fastify, { type FastifyError, type FastifyInstance, type FastifyRequest } from 'fastify';

import { auditTrail } from './audit';
import { cutAnswerShort } from './cut-answer';
import { ServiceError, statusName, unauthorized, forbidden } from './errors';
import { faultLabel } from './faults';
import { actorOf, apiPath, apiRoute } from './http';
import { checkRead } from './read-access';
import { analyticsRoutes } from './routes/analytics';
import { auditLogRoutes } from './routes/audit-logs';
import { authRoutes } from './routes/auth';
import { branchRoutes } from './routes/branches';
import { businessRoutes } from './routes/business';
import { catalogRoutes } from './routes/catalog';
import { categoryRoutes } from './routes/categories';
import { customerRoutes } from './routes/customers';
import { debtRoutes } from './routes/debts';
import { documentRoutes } from './routes/documents';
import { expenseRoutes } from './routes/expenses';
import { fashionRoutes } from './routes/fashion';
import { inventoryRoutes } from './routes/inventory';
import { paymentMethodRoutes } from './routes/payment-methods';
import { commissionConfigRoutes, referralRoutes } from './routes/referrals';
import { salesRoutes } from './routes/sales';
import { supplierRoutes } from './routes/suppliers';
import { uploadedFileRoutes, uploadRoutes } from './routes/uploads';
import { userRoutes } from './routes/users';
import { walletRoutes } from './routes/wallet';
import type { ServiceState } from './state';

export const apiBasePath = '/api/v1';

const loopbackOrigin = /^https?:\/\/(127\.0\.0\.1|localhost)(:\d+)?$/;

export function isAllowedOrigin(origin: string, allowed: readonly string[]): boolean {
  return allowed.includes(origin) || loopbackOrigin.test(origin);
}

const sleep = (ms: number) => new Promise((resolve) => setTimeout(resolve, ms));

async function authenticate(state: ServiceState, request: FastifyRequest): Promise<void> {
  const header = request.headers.authorization ?? '';
  const token = /^Bearer\s+(\S+)$/i.exec(header)?.[1];
  const check = state.tokens.checkAccess(token);
  if (!check.ok) {
    const messages = {
      missing: 'Authentication required',
      unknown: 'Invalid access token',
      expired: 'Access token expired',
    };
    throw unauthorized(messages[check.reason]);
  }
  const user = state.db.users.get(check.userId);
  const business = user && state.db.businesses.get(user.businessId);
  if (!user || !business) throw unauthorized('Invalid access token');
  if (user.status !== 'active') throw forbidden('This account has been disabled.');
  request.actor = { user, business };
}

function errorBody(status: number, message: string | string[]) {
  return { statusCode: status, message, error: statusName(status) };
}

/** The REST service under /api/v1/, as the application speaks to it. */
export async function buildApiServer(state: ServiceState): Promise<FastifyInstance> {
  const app = Fastify({ logger: false, bodyLimit: 1024 * 1024 });
  app.decorateRequest('actor', null);
  app.decorateRequest('logged', null);
  app.decorateRequest('answerCut', false);

  // Bodiless POSTs (barcode generation, archiving) may still say they are JSON.
  app.removeContentTypeParser('application/json');
  app.addContentTypeParser('application/json', { parseAs: 'string' }, (_request, text, done) => {
    const source = String(text);
    if (source.trim() === '') return done(null, undefined);
    try {
      done(null, JSON.parse(source));
    } catch {
      done(new ServiceError(400, 'Request body is not valid JSON'), undefined);
    }
  });

  // Logged before CORS so that preflight requests show in the log too.
  app.addHook('onRequest', async (request) => {
    request.logged = state.log.add({
      at: state.nowIso(),
      method: request.method,
      url: request.url,
      path: apiPath(request.url),
      query: { ...(request.query as Record<string, unknown>) },
      headers: { ...request.headers },
      body: undefined,
    });
  });

  await app.register(cors, {
    origin: (origin, callback) => {
      callback(
        null,
        origin === undefined || isAllowedOrigin(origin, state.settings.allowedOrigins),
      );
    },
    methods: ['GET', 'POST', 'PUT', 'PATCH', 'DELETE'],
    allowedHeaders: ['Authorization', 'Content-Type'],
    exposedHeaders: ['Content-Disposition'],
    maxAge: 600,
  });

  app.addHook('preHandler', async (request, reply) => {
    if (request.logged) request.logged.body = request.body;
    const path = apiPath(request.url);
    const delay = state.faults.takeDelay(request.method, path);
    if (delay > 0) await sleep(delay);
    const fault = state.faults.takeAnswer(request.method, path);
    if (!fault) return;
    if (request.logged) request.logged.fault = faultLabel(fault);
    if (fault.kind === 'status') {
      const status = fault.status ?? 500;
      return reply
        .code(status)
        .send(fault.body ?? errorBody(status, `Injected failure (${status})`));
    }
    request.answerCut = true;
    // The service does nothing with a request that gets no answer: only an empty answer goes
    // out, and it is cut short like a lost one.
    if (fault.kind === 'no answer') return reply.code(200).send({});
  });

  app.addHook('onSend', async (request, reply, payload) => {
    if (!request.answerCut) return payload;
    const body = Buffer.from(
      typeof payload === 'string' || Buffer.isBuffer(payload) ? payload : '',
    );
    cutAnswerShort(reply.raw, body);
    return body;
  });

  app.setErrorHandler((error: FastifyError | ServiceError, request, reply) => {
    if (error instanceof ServiceError) return reply.code(error.status).send(error.body());
    const status =
      error.statusCode && error.statusCode >= 400 && error.statusCode < 500
        ? error.statusCode
        : 500;
    if (status === 500) request.log.error(error);
    return reply
      .code(status)
      .send(errorBody(status, status === 500 ? 'Internal server error' : error.message));
  });

  app.setNotFoundHandler((request, reply) =>
    reply.code(404).send(errorBody(404, `Cannot ${request.method} ${request.url.split('?')[0]}`)),
  );

  await app.register(
    async (open) => {
      authRoutes(open, state);
      uploadedFileRoutes(open, state);
      commissionConfigRoutes(open, state);
    },
    { prefix: apiBasePath },
  );
  await app.register(
    async (signedIn) => {
      signedIn.addHook('preHandler', (request) => authenticate(state, request));
      signedIn.addHook('preHandler', async (request) => {
        if (request.method === 'GET') checkRead(actorOf(request).user, apiRoute(request));
      });
      auditTrail(signedIn, state);
      for (const routes of [
        businessRoutes,
        branchRoutes,
        categoryRoutes,
        inventoryRoutes,
        salesRoutes,
        customerRoutes,
        supplierRoutes,
        debtRoutes,
        expenseRoutes,
        userRoutes,
        documentRoutes,
        catalogRoutes,
        analyticsRoutes,
        uploadRoutes,
        paymentMethodRoutes,
        walletRoutes,
        referralRoutes,
        auditLogRoutes,
        fashionRoutes,
      ]) {
        routes(signedIn, state);
      }
    },
    { prefix: apiBasePath },
  );
  return app;
}
