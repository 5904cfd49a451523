import { conflict } from '../errors';
import { actorOf, deleted, ownedOr404, type Actor, type IdParams, type Routes } from '../http';
import { matchesSearch, pageOf, readPage } from '../paging';
import { requirePermission } from '../permissions';
import type { SupplierRecord } from '../records';
import type { ServiceState } from '../state';
import { BodyReader, QueryReader } from '../validate';
import { supplierView } from '../views';

const textFields = ['name', 'category', 'address', 'contactPerson', 'phone', 'email'] as const;
type SupplierFields = Pick<SupplierRecord, (typeof textFields)[number]>;

const sameName = (a: string, b: string) => a.toLowerCase() === b.toLowerCase();

function readSupplier(
  state: ServiceState,
  actor: Actor,
  body: BodyReader,
  current?: SupplierRecord,
): Partial<SupplierFields> {
  const fields: Partial<SupplierFields> = {};
  for (const field of textFields) {
    if (current && !body.has(field)) continue;
    fields[field] =
      field === 'email' ? body.email(field) : body.text(field, { required: field === 'name' });
  }
  body.done();
  // Payables are told apart by the creditor's name, so two suppliers may not share one.
  const name = fields.name;
  if (name) {
    const clash = state.db.suppliers.where(
      (s) =>
        s.businessId === actor.business._id && sameName(s.name, name) && s._id !== current?._id,
    );
    if (clash[0]) throw conflict(`A supplier named ${clash[0].name} already exists.`);
  }
  return fields;
}

export const supplierRoutes: Routes = (app, state) => {
  app.get('/suppliers', async (request) => {
    const actor = actorOf(request);
    const query = new QueryReader(request.query);
    const page = readPage(query);
    const search = query.text('search');
    query.done();
    const rows = state.db.suppliers
      .where((s) => s.businessId === actor.business._id)
      .filter((s) =>
        matchesSearch(search, s.name, s.contactPerson, s.category, s.phone, s.email, s.address),
      )
      .sort((a, b) => a.name.localeCompare(b.name));
    const result = pageOf(rows, page);
    return { ...result, data: result.data.map(supplierView) };
  });

  app.get<IdParams>('/suppliers/:id', async (request) =>
    supplierView(ownedOr404(state.db.suppliers, request.params.id, actorOf(request), 'Supplier')),
  );

  app.post('/suppliers', async (request, reply) => {
    const actor = actorOf(request);
    requirePermission(actor.user, 'manage_suppliers');
    const fields = readSupplier(state, actor, BodyReader.of(request.body));
    const supplier = state.db.suppliers.insert({
      _id: state.db.ids.next(),
      businessId: actor.business._id,
      name: '',
      category: '',
      address: '',
      contactPerson: '',
      phone: '',
      email: '',
      ...fields,
      createdAt: state.nowIso(),
    });
    reply.code(201);
    return supplierView(supplier);
  });

  app.patch<IdParams>('/suppliers/:id', async (request) => {
    const actor = actorOf(request);
    requirePermission(actor.user, 'manage_suppliers');
    const supplier = ownedOr404(state.db.suppliers, request.params.id, actor, 'Supplier');
    Object.assign(supplier, readSupplier(state, actor, BodyReader.of(request.body), supplier));
    return supplierView(supplier);
  });

  app.delete<IdParams>('/suppliers/:id', async (request) => {
    const actor = actorOf(request);
    requirePermission(actor.user, 'manage_suppliers');
    const supplier = ownedOr404(state.db.suppliers, request.params.id, actor, 'Supplier');
    state.db.suppliers.delete(supplier._id);
    return deleted('Supplier');
  });
};
