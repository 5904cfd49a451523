import { addedRecordCheck, grownFigureCheck, type WriteCheck } from '../../core/api/checked-write';
import { DebtsApi } from '../../core/domain/debts-api';
import { nairaText, readAmount } from '../../core/money/money';
import type { Debt, DebtInput } from '../../core/records/debt';
import { readList } from '../../core/records/list-response';
import { unwrapData } from '../../core/records/readers';

const quiet = { suppressToast: true };

async function readDebt(id: string): Promise<Partial<Debt>> {
  return unwrapData<Partial<Debt>>(await DebtsApi.getDebt(id, quiet)) ?? {};
}

/**
 * How a debt change whose answer was lost is checked: a repayment raises what was repaid, an
 * added amount what the debt amounts to, and a new debt is one more of its party and amount.
 */
export const debtChecks = {
  repay: (id: string, amount: number): WriteCheck =>
    grownFigureCheck(async () => readAmount((await readDebt(id)).paidAmount), amount),
  addDebt: (id: string, amount: number): WriteCheck =>
    grownFigureCheck(async () => readAmount((await readDebt(id)).amount), amount),
  create: (body: DebtInput): WriteCheck =>
    addedRecordCheck(
      async () =>
        readList<Debt>(
          await DebtsApi.getDebts({ type: body.type, search: body.partyName, limit: 200 }, quiet),
        ),
      (debt) => debt.partyName === body.partyName && readAmount(debt.amount) === body.amount,
    ),
};

/** How the screen names a debt change in what it says of a lost answer. */
export const debtChangeNames = {
  repay: (amount: number) => `The repayment of ${nairaText(amount)}`,
  addDebt: (amount: number) => `The added amount of ${nairaText(amount)}`,
  create: (partyName: string) => `The debt of ${partyName}`,
};
