import { applyAddition, applyRepayment, openingBalance } from '../debts';
import { badRequest } from '../errors';
import { actorOf, deleted, ownedOr404, type IdParams, type Routes } from '../http';
import { matchesSearch, pageOf, readPage } from '../paging';
import { requirePermission } from '../permissions';
import { debtStatuses, debtTypes, type DebtRecord } from '../records';
import { BodyReader, QueryReader } from '../validate';
import { debtView } from '../views';

function readEntry(body: BodyReader) {
  const amount = body.number('amount', { required: true, positive: true });
  const date = body.day('date', { required: true });
  const note = body.text('note');
  body.done();
  return { amount, date, ...(note ? { note } : {}) };
}

export const debtRoutes: Routes = (app, state) => {
  const change = (
    debt: DebtRecord,
    kind: 'repayment' | 'addition',
    entry: ReturnType<typeof readEntry>,
  ) => {
    const balance =
      kind === 'repayment' ? applyRepayment(debt, entry.amount) : applyAddition(debt, entry.amount);
    const at = state.nowIso();
    Object.assign(debt, balance, { updatedAt: at });
    debt.entries.push({ kind, ...entry, recordedAt: at });
    return debtView(debt);
  };

  app.get('/debts', async (request) => {
    const actor = actorOf(request);
    const query = new QueryReader(request.query);
    const page = readPage(query);
    const type = query.oneOf('type', debtTypes);
    const status = query.oneOf('status', debtStatuses);
    const search = query.text('search');
    query.done();
    // Without view_debtors only what is owed to suppliers, for the suppliers page.
    if (type !== 'PAYABLE') requirePermission(actor.user, 'view_debtors');
    const rows = state.db.debts
      .where((d) => d.businessId === actor.business._id)
      .filter((d) => (!type || d.type === type) && (!status || d.status === status))
      .filter((d) => matchesSearch(search, d.partyName, d.note))
      .sort((a, b) => b.createdAt.localeCompare(a.createdAt));
    const result = pageOf(rows, page);
    return { ...result, data: result.data.map(debtView) };
  });

  app.get<IdParams>('/debts/:id', async (request) =>
    debtView(ownedOr404(state.db.debts, request.params.id, actorOf(request), 'Debt')),
  );

  app.post('/debts', async (request, reply) => {
    const actor = actorOf(request);
    requirePermission(actor.user, 'manage_debtors');
    const body = BodyReader.of(request.body);
    const type = body.oneOf('type', debtTypes, { required: true });
    const partyName = body.text('partyName', { required: true });
    const amount = body.number('amount', { required: true, positive: true });
    const dateIncurred = body.day('dateIncurred', { required: true });
    const dueDate = body.day('dueDate', { required: true });
    const note = body.text('note');
    body.done();
    if (dueDate < dateIncurred) throw badRequest('dueDate must not be before dateIncurred');
    const at = state.nowIso();
    const debt = state.db.debts.insert({
      _id: state.db.ids.next(),
      businessId: actor.business._id,
      type: type ?? 'RECEIVABLE',
      partyName,
      ...openingBalance(amount),
      dateIncurred,
      dueDate,
      ...(note ? { note } : {}),
      saleId: null,
      entries: [],
      createdAt: at,
      updatedAt: at,
    });
    reply.code(201);
    return debtView(debt);
  });

  app.patch<IdParams>('/debts/:id/repay', async (request) => {
    const actor = actorOf(request);
    requirePermission(actor.user, 'manage_debtors');
    const debt = ownedOr404(state.db.debts, request.params.id, actor, 'Debt');
    return change(debt, 'repayment', readEntry(BodyReader.of(request.body)));
  });

  app.patch<IdParams>('/debts/:id/add-debt', async (request) => {
    const actor = actorOf(request);
    requirePermission(actor.user, 'manage_debtors');
    const debt = ownedOr404(state.db.debts, request.params.id, actor, 'Debt');
    return change(debt, 'addition', readEntry(BodyReader.of(request.body)));
  });

  app.delete<IdParams>('/debts/:id', async (request) => {
    const actor = actorOf(request);
    requirePermission(actor.user, 'manage_debtors');
    const debt = ownedOr404(state.db.debts, request.params.id, actor, 'Debt');
    for (const sale of state.db.sales.all()) if (sale.debtId === debt._id) sale.debtId = null;
    state.db.debts.delete(debt._id);
    return deleted('Debt');
  });
};
