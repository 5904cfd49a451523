import { badRequest } from '../errors';
import { fashionSoldItems } from '../fashion-analytics';
import { actorOf, deleted, ownedOr404, type IdParams, type Routes } from '../http';
import { matchesSearch, pageOf, readPage } from '../paging';
import { requirePermission } from '../permissions';
import { packageTypes, paymentMethods, type SaleRecord } from '../records';
import { dayInPeriod, salesAnalytics, soldItemsAnswer, todayFigures } from '../reports';
import { deleteSale, recordSale, walkInName, type SaleInput } from '../sales';
import { logStockChanges, stockTotals } from '../stock-log';
import { BodyReader, QueryReader } from '../validate';
import { saleView } from '../views';

function readSale(body: BodyReader): SaleInput {
  const lines = body.list('items', { required: true }).map((line) => {
    const quantity = line.number('quantity', { required: true, positive: true });
    if (quantity > 0 && !Number.isInteger(quantity * 4))
      line.problem('quantity must be a multiple of 0.25');
    return {
      itemId: line.text('itemId', { required: true }),
      quantity,
      packageType: line.oneOf('packageType', packageTypes, { required: true }) ?? 'piece',
      sellingPrice: line.number('sellingPrice', { required: true, min: 0 }),
      discount: line.number('discount', { min: 0 }),
    };
  });
  if (body.has('items') && lines.length === 0)
    body.problem('items must contain at least 1 element');
  const paymentMethod = body.oneOf('paymentMethod', paymentMethods, { required: true }) ?? 'cash';
  const isSplitPayment = body.bool('isSplitPayment', false);
  const split = isSplitPayment ? body.nested('splitPayment', { required: true }) : undefined;
  const input: SaleInput = {
    items: lines,
    paymentMethod,
    isSplitPayment,
    branchId: body.text('branchId', { required: true }),
    customerName: body.text('customerName') || walkInName,
    customerPhone: body.text('customerPhone'),
    customerEmail: body.email('customerEmail'),
    globalDiscount: body.number('globalDiscount', { min: 0 }),
    customerType: body.text('customerType') || 'NORMAL',
    saveAsCustomer: body.bool('saveAsCustomer', false),
  };
  const customerId = body.text('customerId');
  if (customerId !== '') input.customerId = customerId;
  if (split) {
    input.splitPayment = {
      cash: split.number('cash', { required: true, min: 0 }),
      bank: split.number('bank', { required: true, min: 0 }),
    };
  }
  if (paymentMethod === 'partial') input.amountPaid = body.number('amountPaid', { required: true });
  body.done();
  return input;
}

interface SalesQuery {
  search: string;
  branchId: string;
  category: string;
  date: string;
  startDate: string;
  endDate: string;
  month: number;
  year: number;
}

function readSalesQuery(query: QueryReader): SalesQuery {
  const filters = {
    search: query.text('search'),
    branchId: query.text('branchId'),
    category: query.text('category'),
    date: query.day('date'),
    startDate: query.day('startDate'),
    endDate: query.day('endDate'),
    month: query.int('month', 0, 1, 12),
    year: query.int('year', 0, 1970, 9999),
  };
  if ((filters.month === 0) !== (filters.year === 0))
    throw badRequest('month and year go together');
  return filters;
}

function matchesSalesQuery(
  sale: SaleRecord,
  day: string,
  filters: SalesQuery,
  categoryOf: (itemId: string) => string | null,
) {
  const monthKey = `${filters.year}-${String(filters.month).padStart(2, '0')}`;
  return (
    (!filters.branchId || sale.branchId === filters.branchId) &&
    (!filters.category ||
      sale.items.some((line) => categoryOf(line.itemId) === filters.category)) &&
    (!filters.date || day === filters.date) &&
    dayInPeriod(day, { startDate: filters.startDate, endDate: filters.endDate }) &&
    (filters.month === 0 || day.startsWith(monthKey)) &&
    (matchesSearch(filters.search, sale.invoiceNo, sale.customerName, sale.customerPhone) ||
      sale.items.some((line) => matchesSearch(filters.search, line.name)))
  );
}

export const salesRoutes: Routes = (app, state) => {
  app.post('/sales', async (request, reply) => {
    const { user } = actorOf(request);
    requirePermission(user, 'create_sales');
    const input = readSale(BodyReader.of(request.body));
    const before = stockTotals(
      state.db,
      input.items.map((line) => line.itemId),
    );
    const sale = recordSale(state.db, user, input, state.now(), state.calendar);
    logStockChanges(state.db, before, {
      businessId: sale.businessId,
      adjustmentType: 'decrease',
      reason: `Sold on ${sale.invoiceNo}`,
      by: user._id,
      at: sale.createdAt,
    });
    reply.code(201);
    return saleView(state.db, sale);
  });

  app.get('/sales', async (request) => {
    const { business } = actorOf(request);
    const query = new QueryReader(request.query);
    const page = readPage(query);
    const filters = readSalesQuery(query);
    query.done();
    const categoryOf = (itemId: string) => state.db.items.get(itemId)?.category ?? null;
    const rows = state.db.sales
      .where(
        (sale) =>
          sale.businessId === business._id &&
          matchesSalesQuery(sale, state.calendar.dayOf(sale.createdAt), filters, categoryOf),
      )
      .sort((a, b) => b.createdAt.localeCompare(a.createdAt));
    const result = pageOf(rows, page);
    return {
      data: result.data.map((sale) => saleView(state.db, sale)),
      meta: result.meta,
      ...todayFigures(
        state.db,
        business._id,
        filters.branchId || undefined,
        state.calendar,
        state.now(),
      ),
    };
  });

  app.get('/sales/analytics/available-items', async (request) => {
    const query = new QueryReader(request.query);
    const branchId = query.text('branchId') || undefined;
    const period = { startDate: query.day('startDate'), endDate: query.day('endDate') };
    query.done();
    const { business } = actorOf(request);
    const shop = salesAnalytics(state.db, business._id, branchId, state.calendar, period);
    if (branchId) return shop;
    const studio = fashionSoldItems(state.db, business._id, state.calendar, period);
    return soldItemsAnswer([...shop.items, ...studio]);
  });

  app.get<IdParams>('/sales/:id', async (request) =>
    saleView(state.db, ownedOr404(state.db.sales, request.params.id, actorOf(request), 'Sale')),
  );

  app.delete<IdParams>('/sales/:id', async (request) => {
    const actor = actorOf(request);
    requirePermission(actor.user, 'process_refund');
    const sale = ownedOr404(state.db.sales, request.params.id, actor, 'Sale');
    const before = stockTotals(
      state.db,
      sale.items.map((line) => line.itemId),
    );
    deleteSale(state.db, sale, state.now());
    logStockChanges(state.db, before, {
      businessId: sale.businessId,
      adjustmentType: 'increase',
      reason: `Sale ${sale.invoiceNo} deleted`,
      by: actor.user._id,
      at: state.nowIso(),
    });
    return deleted('Sale');
  });
};
