import { ApiClient } from '../../core/api/api-client';
import type { MaybeWrapped, RequestOptions } from '../../core/domain/request-parts';
import type { BankDetails } from '../../core/records/user';

import type { WalletBalance, Withdrawal } from './wallet-records';

export type BankDetailsInput = Required<
  Pick<BankDetails, 'bankName' | 'bankCode' | 'accountNumber'>
>;

/** The signed-in user's earnings wallet. */
export const WalletApi = {
  async getBalance(): Promise<WalletBalance> {
    return (await ApiClient.get<WalletBalance>('/wallet/balance')).data;
  },

  async withdraw(amount: number, options?: RequestOptions): Promise<void> {
    await ApiClient.post('/wallet/withdraw', { amount }, options);
  },

  async updateBankDetails(details: BankDetailsInput): Promise<unknown> {
    return (await ApiClient.put<unknown>('/wallet/bank-details', details)).data;
  },

  async getWithdrawals(
    query?: Record<string, string>,
    options?: RequestOptions,
  ): Promise<MaybeWrapped<Withdrawal[]>> {
    return (
      await ApiClient.get<MaybeWrapped<Withdrawal[]>>('/wallet/withdrawals', {
        ...options,
        params: query,
      })
    ).data;
  },
};
