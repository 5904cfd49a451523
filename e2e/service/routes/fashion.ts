import {
  fashionCategories,
  fashionItemStatuses,
  fashionOrderStatuses,
  fashionPaymentMethods,
  type FashionCustomerRecord,
  type FashionItemRecord,
  type FashionOrderRecord,
} from '../fashion-records';
import { recordFashionSale, type FashionSaleInput } from '../fashion-sales';
import { actorOf, deleted, ownedOr404, type Actor, type IdParams, type Routes } from '../http';
import { matchesSearch } from '../paging';
import { requirePermission } from '../permissions';
import type { ServiceState } from '../state';
import { BodyReader, QueryReader } from '../validate';
import { withoutBusiness } from '../views';

// The fashion vertical's paths. Lists come whole, as {data}: the fashion screens page nothing.

const listOf = <T>(rows: T[]) => ({ data: rows });
const byName = (a: { name: string }, b: { name: string }) => a.name.localeCompare(b.name);
const newestFirst = (a: { createdAt: string }, b: { createdAt: string }) =>
  b.createdAt.localeCompare(a.createdAt);

type ItemFields = Partial<
  Pick<
    FashionItemRecord,
    'name' | 'category' | 'unit' | 'quantity' | 'buyingPrice' | 'sellingPrice' | 'status' | 'sku'
  >
>;

function readItem(body: BodyReader, creating: boolean): ItemFields {
  const wants = (key: string) => creating || body.has(key);
  const fields: ItemFields = {};
  if (wants('name')) fields.name = body.text('name', { required: true });
  if (wants('category')) {
    const category = body.oneOf('category', fashionCategories, { required: true });
    if (category) fields.category = category;
  }
  if (wants('unit')) fields.unit = body.text('unit', { required: true });
  if (wants('quantity')) fields.quantity = body.number('quantity', { required: true, min: 0 });
  if (wants('buyingPrice')) fields.buyingPrice = body.number('buyingPrice', { min: 0 });
  if (wants('sellingPrice'))
    fields.sellingPrice = body.number('sellingPrice', { required: true, min: 0 });
  if (body.has('status')) {
    const status = body.oneOf('status', fashionItemStatuses);
    if (status) fields.status = status;
  }
  if (body.has('sku')) fields.sku = body.text('sku');
  body.done();
  return fields;
}

function readSale(body: BodyReader): FashionSaleInput {
  const items = body.list('items', { required: true }).map((line) => ({
    inventoryId: line.text('inventoryId', { required: true }),
    quantity: line.number('quantity', { required: true, positive: true }),
    sellingPrice: line.number('sellingPrice', { required: true, min: 0 }),
    discount: line.number('discount', { min: 0 }),
  }));
  if (body.has('items') && items.length === 0)
    body.problem('items must contain at least 1 element');
  const paymentMethod =
    body.oneOf('paymentMethod', fashionPaymentMethods, { required: true }) ?? 'cash';
  const totalAmount = body.has('totalAmount') ? body.number('totalAmount', { min: 0 }) : undefined;
  body.done();
  return { items, paymentMethod, ...(totalAmount === undefined ? {} : { totalAmount }) };
}

function orderView(state: ServiceState, order: FashionOrderRecord) {
  const client = order.customerId ? state.db.fashionCustomers.get(order.customerId) : undefined;
  return {
    ...withoutBusiness(order),
    customerId: client
      ? { _id: client._id, name: client.name, phone: client.phone }
      : order.customerId,
  };
}

function nextOrderNumber(state: ServiceState, businessId: string): string {
  const numbers = state.db.fashionOrders
    .where((order) => order.businessId === businessId)
    .map((order) => Number(order.orderNumber.replace(/\D/g, '')) || 0);
  return `ORD-${Math.max(1000, ...numbers) + 1}`;
}

function ownedClient(state: ServiceState, id: string, actor: Actor): FashionCustomerRecord {
  return ownedOr404(state.db.fashionCustomers, id, actor, 'Customer');
}

export const fashionRoutes: Routes = (app, state) => {
  const db = () => state.db;

  app.get('/fashion/inventory', async (request) => {
    const { business } = actorOf(request);
    const query = new QueryReader(request.query);
    const search = query.text('search');
    const category = query.oneOf('category', fashionCategories);
    const status = query.oneOf('status', fashionItemStatuses);
    query.done();
    const rows = db()
      .fashionItems.where(
        (item) =>
          item.businessId === business._id &&
          (!category || item.category === category) &&
          (!status || item.status === status) &&
          matchesSearch(search, item.name, item.sku, item.barcode),
      )
      .sort(byName);
    return listOf(rows.map(withoutBusiness));
  });

  app.post('/fashion/inventory', async (request, reply) => {
    const actor = actorOf(request);
    requirePermission(actor.user, 'manage_inventory');
    const fields = readItem(BodyReader.of(request.body), true);
    const at = state.nowIso();
    const item = db().fashionItems.insert({
      _id: db().ids.next(),
      businessId: actor.business._id,
      name: '',
      category: 'other',
      unit: '',
      quantity: 0,
      buyingPrice: 0,
      sellingPrice: 0,
      status: 'active',
      sku: '',
      barcode: null,
      ...fields,
      createdAt: at,
      updatedAt: at,
    });
    reply.code(201);
    return withoutBusiness(item);
  });

  app.patch<IdParams>('/fashion/inventory/:id', async (request) => {
    const actor = actorOf(request);
    requirePermission(actor.user, 'manage_inventory');
    const item = ownedOr404(db().fashionItems, request.params.id, actor, 'Item');
    const fields = readItem(BodyReader.of(request.body), false);
    Object.assign(item, fields, { updatedAt: state.nowIso() });
    return withoutBusiness(item);
  });

  app.delete<IdParams>('/fashion/inventory/:id', async (request) => {
    const actor = actorOf(request);
    requirePermission(actor.user, 'manage_inventory');
    const item = ownedOr404(db().fashionItems, request.params.id, actor, 'Item');
    db().fashionItems.delete(item._id);
    return deleted('Item');
  });

  app.post('/fashion/sales', async (request, reply) => {
    const { user } = actorOf(request);
    requirePermission(user, 'create_sales');
    const input = readSale(BodyReader.of(request.body));
    const sale = recordFashionSale(db(), user, input, state.now(), state.calendar);
    reply.code(201);
    return withoutBusiness(sale);
  });

  app.get('/fashion/sales', async (request) => {
    const { business } = actorOf(request);
    return listOf(
      db()
        .fashionSales.where((sale) => sale.businessId === business._id)
        .sort(newestFirst)
        .map(withoutBusiness),
    );
  });

  app.get('/fashion/orders', async (request) => {
    const { business } = actorOf(request);
    const query = new QueryReader(request.query);
    const status = query.oneOf('status', fashionOrderStatuses);
    query.done();
    const rows = db()
      .fashionOrders.where(
        (order) => order.businessId === business._id && (!status || order.status === status),
      )
      .sort(newestFirst);
    return listOf(rows.map((order) => orderView(state, order)));
  });

  app.post('/fashion/orders', async (request, reply) => {
    const actor = actorOf(request);
    requirePermission(actor.user, 'manage_fashion_orders');
    const body = BodyReader.of(request.body);
    const customerId = body.text('customerId');
    const fields = {
      customerName: body.text('customerName'),
      description: body.text('description'),
      totalAmount: body.number('totalAmount', { required: true, min: 0 }),
      dueDate: body.day('dueDate'),
      status: body.oneOf('status', fashionOrderStatuses) ?? 'order_received',
    };
    body.done();
    const client = customerId ? ownedClient(state, customerId, actor) : undefined;
    const at = state.nowIso();
    const order = db().fashionOrders.insert({
      _id: db().ids.next(),
      businessId: actor.business._id,
      orderNumber: nextOrderNumber(state, actor.business._id),
      customerId: client?._id ?? null,
      ...fields,
      customerName: client?.name ?? fields.customerName,
      createdAt: at,
      updatedAt: at,
    });
    reply.code(201);
    return orderView(state, order);
  });

  app.patch<IdParams>('/fashion/orders/:id/status', async (request) => {
    const actor = actorOf(request);
    requirePermission(actor.user, 'manage_fashion_orders');
    const order = ownedOr404(db().fashionOrders, request.params.id, actor, 'Order');
    const body = BodyReader.of(request.body);
    const status = body.oneOf('status', fashionOrderStatuses, { required: true });
    body.done();
    if (status) Object.assign(order, { status, updatedAt: state.nowIso() });
    return orderView(state, order);
  });

  app.get('/fashion/customers', async (request) => {
    const { business } = actorOf(request);
    const query = new QueryReader(request.query);
    const search = query.text('search');
    query.done();
    const rows = db()
      .fashionCustomers.where(
        (client) =>
          client.businessId === business._id &&
          matchesSearch(search, client.name, client.phone, client.email),
      )
      .sort(byName);
    return listOf(rows.map(withoutBusiness));
  });

  app.get<IdParams>('/fashion/measurements/customer/:id', async (request) => {
    const client = ownedClient(state, request.params.id, actorOf(request));
    return listOf(
      db()
        .measurements.where((set) => set.customerId === client._id)
        .sort(newestFirst)
        .map(withoutBusiness),
    );
  });

  app.post('/fashion/measurements', async (request, reply) => {
    const actor = actorOf(request);
    requirePermission(actor.user, 'view_fashion_measurements');
    const body = BodyReader.of(request.body);
    const customerId = body.text('customerId', { required: true });
    const values = body.nested('values', { required: true });
    const read: Record<string, number> = {};
    for (const name of Object.keys(values?.fields ?? {})) {
      read[name] = values?.number(name, { required: true, positive: true }) ?? 0;
    }
    const notes = body.text('notes');
    body.done();
    const client = ownedClient(state, customerId, actor);
    const set = db().measurements.insert({
      _id: db().ids.next(),
      businessId: actor.business._id,
      customerId: client._id,
      values: read,
      notes,
      createdAt: state.nowIso(),
    });
    reply.code(201);
    return withoutBusiness(set);
  });
};
