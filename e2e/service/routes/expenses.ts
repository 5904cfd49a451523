import { actorOf, deleted, ownedOr404, type Actor, type IdParams, type Routes } from '../http';
import { matchesSearch, pageOf, readPage } from '../paging';
import { requirePermission } from '../permissions';
import { expenseCategories, type ExpenseRecord } from '../records';
import type { ServiceState } from '../state';
import { BodyReader, QueryReader } from '../validate';
import { expenseView } from '../views';

type ExpenseFields = Partial<
  Pick<ExpenseRecord, 'title' | 'amount' | 'category' | 'description' | 'date' | 'branchId'>
>;

function readExpense(
  state: ServiceState,
  actor: Actor,
  body: BodyReader,
  creating: boolean,
): ExpenseFields {
  const wants = (key: string) => creating || body.has(key);
  const fields: ExpenseFields = {};
  if (wants('title')) fields.title = body.text('title', { required: true });
  if (wants('amount')) fields.amount = body.number('amount', { required: true, positive: true });
  if (wants('category')) {
    const category = body.oneOf('category', expenseCategories, { required: true });
    if (category) fields.category = category;
  }
  if (wants('description')) fields.description = body.text('description');
  if (wants('date')) fields.date = body.day('date', { required: true });
  const branchId = wants('branchId') ? body.text('branchId', { required: true }) : undefined;
  body.done();
  if (branchId !== undefined)
    fields.branchId = ownedOr404(state.db.branches, branchId, actor, 'Branch')._id;
  return fields;
}

export const expenseRoutes: Routes = (app, state) => {
  const view = (expense: ExpenseRecord) => expenseView(state.db, expense);

  app.get('/expenses', async (request) => {
    const actor = actorOf(request);
    const query = new QueryReader(request.query);
    const page = readPage(query);
    const search = query.text('search');
    const category = query.oneOf('category', expenseCategories);
    query.done();
    const rows = state.db.expenses
      .where((e) => e.businessId === actor.business._id)
      .filter(
        (e) =>
          (!category || e.category === category) && matchesSearch(search, e.title, e.description),
      )
      .sort((a, b) => b.date.localeCompare(a.date) || b.createdAt.localeCompare(a.createdAt));
    const result = pageOf(rows, page);
    return { ...result, data: result.data.map(view) };
  });

  app.get<IdParams>('/expenses/:id', async (request) =>
    view(ownedOr404(state.db.expenses, request.params.id, actorOf(request), 'Expense')),
  );

  app.post('/expenses', async (request, reply) => {
    const actor = actorOf(request);
    requirePermission(actor.user, 'manage_expenses');
    const fields = readExpense(state, actor, BodyReader.of(request.body), true);
    const expense = state.db.expenses.insert({
      _id: state.db.ids.next(),
      businessId: actor.business._id,
      title: '',
      amount: 0,
      category: 'operations',
      description: '',
      date: '',
      branchId: '',
      ...fields,
      createdBy: actor.user._id,
      createdAt: state.nowIso(),
    });
    reply.code(201);
    return view(expense);
  });

  app.patch<IdParams>('/expenses/:id', async (request) => {
    const actor = actorOf(request);
    requirePermission(actor.user, 'manage_expenses');
    const expense = ownedOr404(state.db.expenses, request.params.id, actor, 'Expense');
    Object.assign(expense, readExpense(state, actor, BodyReader.of(request.body), false));
    return view(expense);
  });

  app.delete<IdParams>('/expenses/:id', async (request) => {
    const actor = actorOf(request);
    requirePermission(actor.user, 'manage_expenses');
    const expense = ownedOr404(state.db.expenses, request.params.id, actor, 'Expense');
    state.db.expenses.delete(expense._id);
    return deleted('Expense');
  });
};
