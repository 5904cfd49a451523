import { actorOf, deleted, ownedOr404, type IdParams, type Routes } from '../http';
import { requirePermission } from '../permissions';
import { catalogItemTypes, type CatalogItemRecord } from '../records';
import { BodyReader } from '../validate';
import { catalogItemView } from '../views';

type CatalogFields = Omit<CatalogItemRecord, '_id' | 'businessId' | 'createdAt'>;

const currencyPattern = /^[A-Z]{3}$/;

/** A new item needs its name; an edit changes only the fields it sends. */
function readCatalogItem(body: BodyReader, current?: CatalogItemRecord): Partial<CatalogFields> {
  const fields: Partial<CatalogFields> = {};
  const wants = (key: keyof CatalogFields) => !current || body.has(key);
  if (wants('name')) fields.name = body.text('name', { required: true });
  if (wants('description')) fields.description = body.text('description');
  if (wants('price')) fields.price = body.number('price', { min: 0 });
  if (wants('type')) fields.type = body.oneOf('type', catalogItemTypes) ?? 'product';
  if (wants('unit')) fields.unit = body.text('unit');
  if (wants('currency')) {
    const currency = body.text('currency').toUpperCase() || 'NGN';
    if (!currencyPattern.test(currency)) body.problem('currency must be a three-letter code');
    fields.currency = currency;
  }
  body.done();
  return fields;
}

export const catalogRoutes: Routes = (app, state) => {
  app.get('/catalog', async (request) => {
    const { business } = actorOf(request);
    const rows = state.db.catalog
      .where((item) => item.businessId === business._id)
      .sort((a, b) => a.name.localeCompare(b.name));
    return { data: rows.map(catalogItemView) };
  });

  app.get<IdParams>('/catalog/:id', async (request) =>
    catalogItemView(
      ownedOr404(state.db.catalog, request.params.id, actorOf(request), 'Catalog item'),
    ),
  );

  app.post('/catalog', async (request, reply) => {
    const actor = actorOf(request);
    requirePermission(actor.user, 'manage_catalog');
    const fields = readCatalogItem(BodyReader.of(request.body));
    const item = state.db.catalog.insert({
      _id: state.db.ids.next(),
      businessId: actor.business._id,
      name: '',
      description: '',
      price: 0,
      type: 'product',
      unit: '',
      currency: 'NGN',
      ...fields,
      createdAt: state.nowIso(),
    });
    reply.code(201);
    return { data: catalogItemView(item) };
  });

  app.patch<IdParams>('/catalog/:id', async (request) => {
    const actor = actorOf(request);
    requirePermission(actor.user, 'manage_catalog');
    const item = ownedOr404(state.db.catalog, request.params.id, actor, 'Catalog item');
    Object.assign(item, readCatalogItem(BodyReader.of(request.body), item));
    return { data: catalogItemView(item) };
  });

  app.delete<IdParams>('/catalog/:id', async (request) => {
    const actor = actorOf(request);
    requirePermission(actor.user, 'manage_catalog');
    const item = ownedOr404(state.db.catalog, request.params.id, actor, 'Catalog item');
    state.db.catalog.delete(item._id);
    return deleted('Catalog item');
  });
};
