import { http, HttpResponse } from 'msw';

import type { Debt, DebtEntryInput } from '../../../core/records/debt';
import { buildDebt } from '../builders';
import { apiUrl } from '../server';

import { collectionHandlers, notFound } from './collection';

function settle(debt: Debt): Debt {
  const remaining = Math.max(0, debt.amount - (debt.paidAmount ?? 0));
  debt.remainingAmount = remaining;
  debt.status = remaining === 0 ? 'PAID' : (debt.paidAmount ?? 0) > 0 ? 'PARTIALLY_PAID' : 'UNPAID';
  return debt;
}

/** Receivables and payables with repayments and added amounts. */
export function debtsHandlers(initial: Debt[] = [buildDebt()]) {
  const collection = collectionHandlers('/debts', initial, { idPrefix: 'debt' });
  const { records } = collection;
  const entry =
    (apply: (debt: Debt, amount: number) => void) =>
    async ({ params, request }: { params: Record<string, unknown>; request: Request }) => {
      const debt = records.find((record) => record._id === params.id);
      if (!debt) return notFound();
      apply(debt, ((await request.json()) as DebtEntryInput).amount);
      return HttpResponse.json(settle(debt));
    };
  const handlers = [
    http.patch(
      apiUrl('/debts/:id/repay'),
      entry((debt, amount) => (debt.paidAmount = (debt.paidAmount ?? 0) + amount)),
    ),
    http.patch(
      apiUrl('/debts/:id/add-debt'),
      entry((debt, amount) => (debt.amount += amount)),
    ),
    ...collection.handlers,
  ];
  return { records, handlers };
}
