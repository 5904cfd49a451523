import Fastify, { type FastifyInstance } from 'fastify';

import { notFound, ServiceError } from './errors';
import type { FaultKind } from './faults';
import type { NetworkSwitch } from './network-switch';
import type { ServiceState } from './state';
import { BodyReader, QueryReader } from './validate';

export const controlBasePath = '/__control';

const faultKinds = ['status', 'no answer', 'answer lost'] as const satisfies readonly FaultKind[];

function readMatch(body: BodyReader) {
  const path = body.text('path');
  const method = body.text('method').toUpperCase();
  return { ...(path ? { path } : {}), ...(method ? { method } : {}) };
}

/** The test-only API that steers the stand-in; it listens on a port of its own. */
export async function buildControlServer(
  state: ServiceState,
  network: () => NetworkSwitch,
  urls: () => { url: string; apiUrl: string },
): Promise<FastifyInstance> {
  const app = Fastify({ logger: false });
  app.setErrorHandler((error: Error, _request, reply) => {
    if (error instanceof ServiceError) return reply.code(error.status).send(error.body());
    return reply.code(500).send({ statusCode: 500, message: error.message });
  });

  await app.register(
    async (control) => {
      control.get('/health', async () => ({ ok: true, ...urls(), network: network().mode }));

      control.get('/demo', async () => state.settings.demo);

      control.post('/reset', async () => {
        state.reset();
        await network().goOnline();
        return { ok: true };
      });

      control.post('/offline', async (request) => {
        const mode =
          BodyReader.of(request.body).oneOf('mode', ['reset', 'refuse'] as const) ?? 'reset';
        await network().goOffline(mode);
        return { network: network().mode };
      });

      control.post('/online', async () => {
        await network().goOnline();
        return { network: network().mode };
      });

      control.post('/faults', async (request) => {
        const body = BodyReader.of(request.body);
        const kind = body.oneOf('kind', faultKinds) ?? 'status';
        const status =
          kind === 'status' ? body.number('status', { required: true, integer: true }) : undefined;
        if (status !== undefined && (status < 100 || status > 599))
          body.problem('status must be 100–599');
        if (kind !== 'status' && (body.has('status') || body.has('body')))
          body.problem(`a "${kind}" fault takes no status or body`);
        const count = body.has('count') ? body.number('count', { integer: true, min: 1 }) : 1;
        const match = readMatch(body);
        body.done();
        state.faults.addAnswer({
          kind,
          ...(status === undefined ? {} : { status }),
          remaining: count,
          ...match,
          ...(body.has('body') ? { body: body.fields.body } : {}),
        });
        return { answers: state.faults.answers };
      });

      control.post('/delays', async (request) => {
        const body = BodyReader.of(request.body);
        const ms = body.number('ms', { required: true, integer: true, min: 0 });
        const count = body.has('count') ? body.number('count', { integer: true, min: 1 }) : null;
        const match = readMatch(body);
        body.done();
        state.faults.addDelay({ ms, remaining: count, ...match });
        return { delays: state.faults.delays };
      });

      control.get('/faults', async () => ({
        answers: state.faults.answers,
        delays: state.faults.delays,
        network: network().mode,
      }));

      control.delete('/faults', async () => {
        state.faults.clear();
        return { ok: true };
      });

      control.post('/expire-tokens', async (request) => {
        state.tokens.expireAll(BodyReader.of(request.body).bool('includeRefresh', false));
        return { ok: true };
      });

      control.get('/requests', async (request) => {
        const query = new QueryReader(request.query);
        const path = query.text('path');
        const method = query.text('method');
        return state.log.list({ ...(path ? { path } : {}), ...(method ? { method } : {}) });
      });

      control.delete('/requests', async () => {
        state.log.clear();
        return { ok: true };
      });

      control.get('/outbox', async (request) => {
        const to = new QueryReader(request.query).text('to').toLowerCase();
        return state.outbox.filter((message) => !to || message.to.toLowerCase() === to);
      });

      control.delete('/outbox', async () => {
        state.outbox = [];
        return { ok: true };
      });

      control.get<{ Params: { collection: string } }>('/data/:collection', async (request) => {
        const db = state.db;
        const tables = {
          businesses: db.businesses,
          users: db.users,
          branches: db.branches,
          categories: db.categories,
          items: db.items,
          customers: db.customers,
          suppliers: db.suppliers,
          sales: db.sales,
          debts: db.debts,
          expenses: db.expenses,
          adjustments: db.adjustments,
          paymentMethods: db.paymentMethods,
          wallets: db.wallets,
          withdrawals: db.withdrawals,
          referrals: db.referrals,
          commissions: db.commissions,
          auditLogs: db.auditLogs,
          fashionItems: db.fashionItems,
          fashionSales: db.fashionSales,
          fashionCustomers: db.fashionCustomers,
          fashionOrders: db.fashionOrders,
          measurements: db.measurements,
          catalog: db.catalog,
        };
        const name = request.params.collection;
        if (name === 'invoices' || name === 'estimates') return [...db[name].values()];
        if (name === 'uploads')
          return db.uploads.all().map(({ bytes, ...row }) => ({ ...row, size: bytes.length }));
        if (!(name in tables)) throw notFound(`No collection "${name}"`);
        const rows = tables[name as keyof typeof tables].all();
        return name === 'users' ? rows.map((row) => ({ ...row, passwordHash: undefined })) : rows;
      });
    },
    { prefix: controlBasePath },
  );
  return app;
}
