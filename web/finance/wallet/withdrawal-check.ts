import { addedRecordCheck, type WriteCheck } from '../../core/api/checked-write';
import { readAmount } from '../../core/money/money';
import { readList } from '../../core/records/list-response';

import { WalletApi } from './wallet-api';
import type { Withdrawal } from './wallet-records';

/** A withdrawal of `amount` was recorded when the withdrawals hold a new one of that amount. */
export function withdrawalCheck(amount: number, shown: readonly Withdrawal[]): WriteCheck {
  return addedRecordCheck(
    async () =>
      readList<Withdrawal>(await WalletApi.getWithdrawals(undefined, { suppressToast: true })),
    (withdrawal) => readAmount(withdrawal.amount) === amount,
    shown,
  );
}
