import { fromKobo, toKobo } from '../../core/money/money';
import type { Debt } from '../../core/records/debt';
import { readList } from '../../core/records/list-response';
import { firstNumber, isRecord } from '../../core/records/readers';

/** Payable debts fetched for one balance; a longer match list is not followed further. */
export const balanceDebtLimit = 100;

export interface SupplierBalance {
  /** What is still owed on the payables in the name of the supplier (₦). */
  amount: number;
  /** More payables matched the search than one request returned, so the amount may be short. */
  partial: boolean;
}

// Typed names may carry stray spaces at either end; otherwise the name must match exactly.
const partyKey = (name: string) => name.trim();

/**
 * The outstanding amount owed to a supplier from one answer of the payables search. The
 * service's search matches any name containing the text, so only the debts whose party is the
 * supplier itself count: "Ade" does not take on the debts of "Adekunle Stores".
 */
export function supplierBalance(body: unknown, supplierName: string): SupplierBalance {
  const debts = readList<Partial<Debt>>(body);
  const wanted = partyKey(supplierName);
  let kobo = 0;
  for (const debt of debts) {
    if (typeof debt.partyName !== 'string' || partyKey(debt.partyName) !== wanted) continue;
    kobo += toKobo(firstNumber(debt.remainingAmount) ?? 0);
  }
  const meta = isRecord(body) && isRecord(body.meta) ? body.meta : undefined;
  const total = firstNumber(meta?.total);
  const partial = total !== undefined ? total > debts.length : debts.length >= balanceDebtLimit;
  return { amount: fromKobo(kobo), partial };
}
