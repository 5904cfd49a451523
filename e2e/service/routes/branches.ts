import { createBranch } from '../accounts';
import { conflict } from '../errors';
import { actorOf, deleted, ownedOr404, type IdParams, type Routes } from '../http';
import { requireOwner } from '../permissions';
import { branchMetrics } from '../reports';
import { BodyReader } from '../validate';
import { branchView, saleView } from '../views';

const branchFields = ['branchName', 'location', 'address', 'email', 'phone'] as const;

function readBranch(body: BodyReader, creating: boolean) {
  const fields: Partial<Record<(typeof branchFields)[number], string>> = {};
  for (const field of branchFields) {
    if (!creating && !body.has(field)) continue;
    const required = field === 'branchName' || field === 'location';
    fields[field] = field === 'email' ? body.email(field) : body.text(field, { required });
  }
  body.done();
  return fields;
}

export const branchRoutes: Routes = (app, state) => {
  app.get('/branches', async (request) => {
    const { business } = actorOf(request);
    return state.db.branches.where((b) => b.businessId === business._id).map(branchView);
  });

  app.get<IdParams>('/branches/:id', async (request) =>
    branchView(ownedOr404(state.db.branches, request.params.id, actorOf(request), 'Branch')),
  );

  app.get<IdParams>('/branches/:id/metrics', async (request) => {
    const actor = actorOf(request);
    const branch = ownedOr404(state.db.branches, request.params.id, actor, 'Branch');
    const metrics = branchMetrics(
      state.db,
      actor.business._id,
      branch._id,
      state.calendar,
      state.now(),
    );
    return { ...metrics, recentSales: metrics.recentSales.map((sale) => saleView(state.db, sale)) };
  });

  app.post('/branches', async (request, reply) => {
    const { user, business } = actorOf(request);
    requireOwner(user);
    const fields = readBranch(BodyReader.of(request.body), true);
    const branch = createBranch(
      state.db,
      business._id,
      {
        branchName: fields.branchName ?? '',
        location: fields.location ?? '',
        address: fields.address ?? '',
        email: fields.email ?? '',
        phone: fields.phone ?? '',
      },
      state.nowIso(),
    );
    reply.code(201);
    return branchView(branch);
  });

  app.patch<IdParams>('/branches/:id', async (request) => {
    const actor = actorOf(request);
    requireOwner(actor.user);
    const branch = ownedOr404(state.db.branches, request.params.id, actor, 'Branch');
    Object.assign(branch, readBranch(BodyReader.of(request.body), false));
    return branchView(branch);
  });

  app.delete<IdParams>('/branches/:id', async (request) => {
    const actor = actorOf(request);
    requireOwner(actor.user);
    const branch = ownedOr404(state.db.branches, request.params.id, actor, 'Branch');
    const db = state.db;
    if (db.branches.where((b) => b.businessId === actor.business._id).length === 1) {
      throw conflict('A business needs at least one branch.');
    }
    const inUse =
      db.items.all().some((item) => item.branchId === branch._id) ||
      db.sales.all().some((sale) => sale.branchId === branch._id) ||
      db.users.all().some((user) => user.branchId === branch._id);
    if (inUse) {
      throw conflict('This branch still has stock, sales or staff. Move or remove them first.');
    }
    db.branches.delete(branch._id);
    return deleted('Branch');
  });
};
