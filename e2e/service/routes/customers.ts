import { conflict, forbidden } from '../errors';
import { actorOf, deleted, ownedOr404, type Actor, type IdParams, type Routes } from '../http';
import { round2 } from '../money';
import { matchesSearch, pageOf, readPage } from '../paging';
import { hasPermission, requirePermission } from '../permissions';
import { customerStatuses, type CustomerRecord } from '../records';
import { inPeriod, type Period } from '../reports';
import { lineAmount } from '../sales';
import type { ServiceState } from '../state';
import { BodyReader, QueryReader } from '../validate';
import { customerView, saleView } from '../views';

const textFields = ['name', 'phone', 'email', 'address', 'city', 'state', 'notes'] as const;

function readCustomer(
  state: ServiceState,
  actor: Actor,
  body: BodyReader,
  current?: CustomerRecord,
) {
  const fields: Partial<Record<(typeof textFields)[number], string>> = {};
  for (const field of textFields) {
    if (current && !body.has(field)) continue;
    fields[field] =
      field === 'email' ? body.email(field) : body.text(field, { required: field === 'name' });
  }
  body.done();
  const phone = fields.phone;
  if (phone) {
    const clash = state.db.customers.where(
      (c) => c.businessId === actor.business._id && c.phone === phone && c._id !== current?._id,
    );
    if (clash[0]) throw conflict(`${clash[0].name} already has the phone number ${phone}.`);
  }
  return fields;
}

function readPeriod(query: QueryReader): Period {
  return { startDate: query.day('startDate'), endDate: query.day('endDate') };
}

export const customerRoutes: Routes = (app, state) => {
  const salesOf = (actor: Actor, customer: CustomerRecord, period: Period) =>
    state.db.sales
      .where((s) => s.businessId === actor.business._id && s.customerId === customer._id)
      .filter((s) => inPeriod(state.calendar, s.createdAt, period))
      .sort((a, b) => b.createdAt.localeCompare(a.createdAt));

  app.get('/customers', async (request) => {
    const actor = actorOf(request);
    const query = new QueryReader(request.query);
    const page = readPage(query);
    const search = query.text('search');
    const status = query.oneOf('status', customerStatuses);
    query.done();
    const rows = state.db.customers
      .where((c) => c.businessId === actor.business._id)
      .filter(
        (c) => (!status || c.status === status) && matchesSearch(search, c.name, c.phone, c.email),
      )
      .sort((a, b) => a.name.localeCompare(b.name));
    const result = pageOf(rows, page);
    return { ...result, data: result.data.map(customerView) };
  });

  app.get<IdParams>('/customers/:id', async (request) =>
    customerView(ownedOr404(state.db.customers, request.params.id, actorOf(request), 'Customer')),
  );

  app.post('/customers', async (request, reply) => {
    const actor = actorOf(request);
    // The counter adds customers too, for cashiers who cannot manage the customer list.
    if (
      !hasPermission(actor.user, 'manage_customers') &&
      !hasPermission(actor.user, 'create_sales')
    ) {
      throw forbidden('You do not have permission to do this (manage_customers is required).');
    }
    const fields = readCustomer(state, actor, BodyReader.of(request.body));
    const customer = state.db.customers.insert({
      _id: state.db.ids.next(),
      businessId: actor.business._id,
      name: '',
      phone: '',
      email: '',
      address: '',
      city: '',
      state: '',
      notes: '',
      ...fields,
      status: 'ACTIVE',
      createdAt: state.nowIso(),
    });
    reply.code(201);
    return customerView(customer);
  });

  app.patch<IdParams>('/customers/:id', async (request) => {
    const actor = actorOf(request);
    requirePermission(actor.user, 'manage_customers');
    const customer = ownedOr404(state.db.customers, request.params.id, actor, 'Customer');
    Object.assign(customer, readCustomer(state, actor, BodyReader.of(request.body), customer));
    return customerView(customer);
  });

  app.patch<IdParams>('/customers/:id/archive', async (request) => {
    const actor = actorOf(request);
    requirePermission(actor.user, 'manage_customers');
    const customer = ownedOr404(state.db.customers, request.params.id, actor, 'Customer');
    customer.status = 'ARCHIVED';
    return customerView(customer);
  });

  app.delete<IdParams>('/customers/:id', async (request) => {
    const actor = actorOf(request);
    requirePermission(actor.user, 'manage_customers');
    const customer = ownedOr404(state.db.customers, request.params.id, actor, 'Customer');
    if (salesOf(actor, customer, {}).length > 0) {
      throw conflict('Customers with sales history cannot be deleted — archive them instead.');
    }
    state.db.customers.delete(customer._id);
    return deleted('Customer');
  });

  app.get<IdParams>('/customers/:id/sales', async (request) => {
    const actor = actorOf(request);
    const customer = ownedOr404(state.db.customers, request.params.id, actor, 'Customer');
    const query = new QueryReader(request.query);
    const page = readPage(query, 10);
    const period = readPeriod(query);
    query.done();
    const result = pageOf(salesOf(actor, customer, period), page);
    return { ...result, data: result.data.map((sale) => saleView(state.db, sale)) };
  });

  app.get<IdParams>('/customers/:id/summary', async (request) => {
    const actor = actorOf(request);
    const customer = ownedOr404(state.db.customers, request.params.id, actor, 'Customer');
    const query = new QueryReader(request.query);
    const period = readPeriod(query);
    query.done();
    const sales = salesOf(actor, customer, period);
    const totalSpent = round2(sales.reduce((sum, sale) => sum + sale.totalAmount, 0));
    return {
      totalPurchases: sales.length,
      totalSpent,
      avgOrderValue: sales.length > 0 ? round2(totalSpent / sales.length) : 0,
      lastPurchaseDate: sales[0]?.createdAt ?? '',
    };
  });

  app.get<IdParams>('/customers/:id/top-products', async (request) => {
    const actor = actorOf(request);
    const customer = ownedOr404(state.db.customers, request.params.id, actor, 'Customer');
    const query = new QueryReader(request.query);
    const period = readPeriod(query);
    const limit = query.int('limit', 5, 1, 100);
    query.done();
    const products = new Map<
      string,
      {
        itemId: string;
        name: string;
        totalQuantity: number;
        salesCount: number;
        totalAmountSpent: number;
      }
    >();
    for (const sale of salesOf(actor, customer, period)) {
      // A sale that holds one item in two units is still one sale of it.
      const counted = new Set<string>();
      for (const line of sale.items) {
        const entry = products.get(line.itemId) ?? {
          itemId: line.itemId,
          name: line.name,
          totalQuantity: 0,
          salesCount: 0,
          totalAmountSpent: 0,
        };
        entry.totalQuantity = round2(entry.totalQuantity + line.quantity);
        if (!counted.has(line.itemId)) entry.salesCount += 1;
        counted.add(line.itemId);
        entry.totalAmountSpent = round2(entry.totalAmountSpent + lineAmount(line));
        products.set(line.itemId, entry);
      }
    }
    return [...products.values()]
      .sort((a, b) => b.totalAmountSpent - a.totalAmountSpent)
      .slice(0, limit);
  });
};
