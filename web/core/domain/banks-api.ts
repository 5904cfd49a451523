import { ApiClient } from '../api/api-client';
import type { AccountResolution, Bank } from '../records/bank';

import type { MaybeWrapped } from './request-parts';

/** The bank look-ups that payouts and payment methods use. */
export const BanksApi = {
  async getBanks(): Promise<MaybeWrapped<Bank[]>> {
    return (await ApiClient.get<MaybeWrapped<Bank[]>>('/wallet/banks')).data;
  },

  async resolveAccount(accountNumber: string, bankCode: string): Promise<AccountResolution> {
    return (
      await ApiClient.get<AccountResolution>('/wallet/resolve-account', {
        params: { accountNumber, bankCode },
      })
    ).data;
  },
};
