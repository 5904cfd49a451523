import { conflict } from '../errors';
import { actorOf, deleted, ownedOr404, type IdParams, type Routes } from '../http';
import { pageOf, readPage } from '../paging';
import { requirePermission } from '../permissions';
import type { ServiceState } from '../state';
import { BodyReader, QueryReader } from '../validate';
import { categoryView } from '../views';

function readCategory(
  state: ServiceState,
  businessId: string,
  body: BodyReader,
  exceptId?: string,
) {
  const name = body.text('name', { required: true });
  const description = body.text('description');
  const isActive = body.bool('isActive', true);
  body.done();
  const clash = state.db.categories.where(
    (c) =>
      c.businessId === businessId &&
      c._id !== exceptId &&
      c.name.toLowerCase() === name.toLowerCase(),
  );
  if (clash.length > 0) throw conflict(`A category named "${name}" already exists.`);
  return { name, description, isActive };
}

export const categoryRoutes: Routes = (app, state) => {
  app.get('/categories/business', async (request) => {
    const { business } = actorOf(request);
    const rows = state.db.categories
      .where((c) => c.businessId === business._id)
      .sort((a, b) => a.name.localeCompare(b.name))
      .map(categoryView);
    const query = new QueryReader(request.query);
    // Unpaged callers (the counter, the stock form) get the whole list as an array.
    if (query.text('page') === '' && query.text('limit') === '') return rows;
    const page = readPage(query);
    query.done();
    return pageOf(rows, page);
  });

  app.post('/categories/business', async (request, reply) => {
    const { user, business } = actorOf(request);
    requirePermission(user, 'manage_inventory');
    const fields = readCategory(state, business._id, BodyReader.of(request.body));
    const category = state.db.categories.insert({
      _id: state.db.ids.next(),
      businessId: business._id,
      ...fields,
      createdAt: state.nowIso(),
    });
    reply.code(201);
    return categoryView(category);
  });

  app.put<IdParams>('/categories/business/:id', async (request) => {
    const actor = actorOf(request);
    requirePermission(actor.user, 'manage_inventory');
    const category = ownedOr404(state.db.categories, request.params.id, actor, 'Category');
    Object.assign(
      category,
      readCategory(state, actor.business._id, BodyReader.of(request.body), category._id),
    );
    return categoryView(category);
  });

  app.delete<IdParams>('/categories/business/:id', async (request) => {
    const actor = actorOf(request);
    requirePermission(actor.user, 'manage_inventory');
    const category = ownedOr404(state.db.categories, request.params.id, actor, 'Category');
    // Items keep existing, uncategorized.
    for (const item of state.db.items.all())
      if (item.category === category._id) item.category = null;
    state.db.categories.delete(category._id);
    return deleted('Category');
  });
};
