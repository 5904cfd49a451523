import type { Expense } from './expense';
import { expenseSums } from './expense-sums';

const row = (category: string | undefined, amount?: number): Expense => ({
  _id: `${category}-${amount}`,
  category,
  amount,
});

describe('expenseSums', () => {
  it('counts utilities by any spelling, operations only by its own name', () => {
    const rows = [
      row('utility', 25000),
      row('Utilities', 6500),
      row('UTILITY bills', 1000),
      row('operations', 38000),
      row('Operations', 500),
      row('salaries', 120000),
    ];
    expect(expenseSums(rows)).toEqual({ total: 191000, utilities: 32500, operations: 38000 });
  });

  it('adds kobo exactly and counts a row without an amount or category as 0', () => {
    const rows = [row('utility', 0.1), row('utility', 0.2), row(undefined), row('other')];
    expect(expenseSums(rows)).toEqual({ total: 0.3, utilities: 0.3, operations: 0 });
  });
});
