import { documentKey as key } from '../db';
import { conflict, notFound } from '../errors';
import { actorOf, deleted, type Routes } from '../http';
import { requirePermission } from '../permissions';
import { BodyReader } from '../validate';

type Kind = 'invoices' | 'estimates';

const labels: Record<Kind, string> = { invoices: 'Invoice', estimates: 'Estimate' };

/** Checks a document's required fields and keeps the rest as the application sent it. */
function readDocument(kind: Kind, body: BodyReader) {
  const id = body.text('id', { required: true });
  body.text('client', { required: true });
  body.number('amount', { min: 0 });
  body.day('date', { required: true });
  if (kind === 'invoices') body.day('due', { required: true });
  else body.text('validity', { required: true });
  body.done();
  return id;
}

export const documentRoutes: Routes = (app, state) => {
  for (const kind of ['invoices', 'estimates'] as const) {
    const label = labels[kind];
    const manageKey = kind === 'invoices' ? 'manage_invoices' : 'manage_estimates';
    const store = () => state.db[kind];

    app.get(`/${kind}`, async (request) => {
      const { business } = actorOf(request);
      return [...store().values()]
        .filter((doc) => doc.businessId === business._id)
        .map((doc) => ({ ...doc.fields, id: doc.id }));
    });

    app.post(`/${kind}`, async (request, reply) => {
      const { user, business } = actorOf(request);
      requirePermission(user, manageKey);
      const body = BodyReader.of(request.body);
      const id = readDocument(kind, body);
      if (store().has(key(business._id, id))) throw conflict(`${label} ${id} already exists.`);
      store().set(key(business._id, id), {
        id,
        businessId: business._id,
        fields: { ...body.fields },
        receivedAt: state.nowIso(),
      });
      reply.code(201);
      return { message: `${label} saved`, data: { ...body.fields, id } };
    });

    app.delete<{ Params: { id: string } }>(`/${kind}/:id`, async (request) => {
      const { user, business } = actorOf(request);
      requirePermission(user, manageKey);
      if (!store().delete(key(business._id, request.params.id)))
        throw notFound(`${label} not found`);
      return deleted(label);
    });
  }
};
