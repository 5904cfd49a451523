// The periodic reports: sales, expenses and profit per day, month and year, the shares of the
// payment methods and expense categories, and the overall totals, all from the stored records.

import { addDays, type BusinessCalendar } from './dates';
import type { Db } from './db';
import { round2 } from './money';
import {
  expenseCategories,
  type BusinessRecord,
  type ExpenseRecord,
  type PaymentMethod,
  type SaleRecord,
} from './records';
import { saleCost } from './reports';

const monthNames = [
  'Jan',
  'Feb',
  'Mar',
  'Apr',
  'May',
  'Jun',
  'Jul',
  'Aug',
  'Sep',
  'Oct',
  'Nov',
  'Dec',
];

/** Days, months and years are the business's own (its time zone's); a month is written "Mar 2026". */
const monthOf = (day: string) => day.slice(0, 7);
const monthLabel = (month: string) =>
  `${monthNames[Number(month.slice(5, 7)) - 1] ?? month.slice(5, 7)} ${month.slice(0, 4)}`;

function previousMonth(month: string): string {
  const year = Number(month.slice(0, 4));
  const number = Number(month.slice(5, 7));
  return number === 1 ? `${year - 1}-12` : `${year}-${String(number - 1).padStart(2, '0')}`;
}

interface Figures {
  sales: number;
  cost: number;
  expenses: number;
}

class PeriodTotals {
  private readonly byPeriod = new Map<string, Figures>();

  private entry(period: string): Figures {
    let figures = this.byPeriod.get(period);
    if (!figures) {
      figures = { sales: 0, cost: 0, expenses: 0 };
      this.byPeriod.set(period, figures);
    }
    return figures;
  }

  addSale(period: string, sale: SaleRecord): void {
    const figures = this.entry(period);
    figures.sales += sale.totalAmount;
    figures.cost += saleCost(sale);
  }

  addExpense(period: string, expense: ExpenseRecord): void {
    this.entry(period).expenses += expense.amount;
  }

  /** Net of the goods' cost and the period's expenses. */
  row(period: string) {
    const figures = this.byPeriod.get(period) ?? { sales: 0, cost: 0, expenses: 0 };
    return {
      sales: round2(figures.sales),
      expenses: round2(figures.expenses),
      profit: round2(figures.sales - figures.cost - figures.expenses),
    };
  }
}

function newestFirst(latest: string, earliest: string, count: number, step: (p: string) => string) {
  const periods: string[] = [];
  for (let period = latest; periods.length < count && period >= earliest; period = step(period)) {
    periods.push(period);
  }
  return periods;
}

/** What one payment brought in by method: a split sale counts its cash and bank parts apart. */
function paymentShares(sales: SaleRecord[]) {
  const totals = new Map<PaymentMethod, number>();
  const add = (method: PaymentMethod, amount: number) =>
    totals.set(method, (totals.get(method) ?? 0) + amount);
  for (const sale of sales) {
    if (sale.isSplitPayment && sale.splitPayment) {
      add('cash', sale.splitPayment.cash);
      add('bank', sale.splitPayment.bank);
    } else {
      add(sale.paymentMethod, sale.totalAmount);
    }
  }
  return [...totals]
    .filter(([, value]) => value !== 0)
    .map(([name, value]) => ({ name, value: round2(value) }));
}

function expenseShares(expenses: ExpenseRecord[]) {
  return expenseCategories.flatMap((category) => {
    const value = round2(
      expenses.filter((e) => e.category === category).reduce((sum, e) => sum + e.amount, 0),
    );
    return value === 0 ? [] : [{ name: category, value }];
  });
}

/**
 * The report of one branch, or of the whole business. Period lists run newest first and start
 * no earlier than the business's first day of trading.
 */
export function aggregatedReports(
  db: Db,
  business: BusinessRecord,
  branchId: string | undefined,
  calendar: BusinessCalendar,
  now: number,
) {
  const inScope = (record: { businessId: string; branchId: string }) =>
    record.businessId === business._id && (!branchId || record.branchId === branchId);
  const sales = db.sales.where(inScope);
  const expenses = db.expenses.where(inScope);

  const today = calendar.dayOf(now);
  const firstDay = [
    calendar.dayOf(business.createdAt),
    ...sales.map((sale) => calendar.dayOf(sale.createdAt)),
    ...expenses.map((expense) => expense.date),
  ].reduce((earliest, day) => (day < earliest ? day : earliest), today);

  const days = new PeriodTotals();
  const months = new PeriodTotals();
  const years = new PeriodTotals();
  for (const sale of sales) {
    const day = calendar.dayOf(sale.createdAt);
    days.addSale(day, sale);
    months.addSale(monthOf(day), sale);
    years.addSale(day.slice(0, 4), sale);
  }
  for (const expense of expenses) {
    days.addExpense(expense.date, expense);
    months.addExpense(monthOf(expense.date), expense);
    years.addExpense(expense.date.slice(0, 4), expense);
  }

  const monthRows = (count: number) =>
    newestFirst(monthOf(today), monthOf(firstDay), count, previousMonth).map((month) => ({
      month: monthLabel(month),
      ...months.row(month),
    }));
  const saleCosts = sales.reduce((sum, sale) => sum + saleCost(sale), 0);
  const grossSales = sales.reduce((sum, sale) => sum + sale.totalAmount, 0);
  const totalExpenses = expenses.reduce((sum, expense) => sum + expense.amount, 0);

  return {
    dailyData: newestFirst(today, firstDay, 30, (day) => addDays(day, -1)).map((date) => ({
      date,
      ...days.row(date),
    })),
    monthlyData: monthRows(12),
    quarterly3Data: monthRows(3),
    quarterly6Data: monthRows(6),
    yearlyData: newestFirst(today.slice(0, 4), firstDay.slice(0, 4), Infinity, (year) =>
      String(Number(year) - 1),
    ).map((year) => ({ year: Number(year), ...years.row(year) })),
    paymentMethods: paymentShares(sales),
    expenseCategories: expenseShares(expenses),
    summary: {
      totalGrossSales: round2(grossSales),
      totalExpenses: round2(totalExpenses),
      totalNetProfit: round2(grossSales - saleCosts - totalExpenses),
      salesCount: sales.length,
    },
  };
}
