import { fromKobo, readAmount, toKobo } from '../../core/money/money';

import type { Expense } from './expense';

export interface ExpenseSums {
  total: number;
  utilities: number;
  operations: number;
}

const isUtility = (category: string) => /utility|utilities/i.test(category);

/** The sums over the rows on screen, queued ones included; a missing amount counts 0. */
export function expenseSums(rows: readonly Expense[]): ExpenseSums {
  const kobo = { total: 0, utilities: 0, operations: 0 };
  for (const row of rows) {
    const amount = toKobo(readAmount(row.amount));
    const category = typeof row.category === 'string' ? row.category : '';
    kobo.total += amount;
    if (isUtility(category)) kobo.utilities += amount;
    if (category === 'operations') kobo.operations += amount;
  }
  return {
    total: fromKobo(kobo.total),
    utilities: fromKobo(kobo.utilities),
    operations: fromKobo(kobo.operations),
  };
}
