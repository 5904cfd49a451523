import type { UserRole } from '../../core/access/roles';
import { ApiClient } from '../../core/api/api-client';
import type { MaybeWrapped } from '../../core/domain/request-parts';

/** One who signed up with the user's referral code. */
export interface Referral {
  _id: string;
  name?: string;
  email?: string;
  role?: UserRole | (string & {});
  status?: string;
  createdAt?: string;
}

/** Who signed up with the user's referral code, and the code itself. */
export const ReferralsApi = {
  async getList(): Promise<MaybeWrapped<Referral[]>> {
    return (await ApiClient.get<MaybeWrapped<Referral[]>>('/referrals/list')).data;
  },

  async getCode(): Promise<{ code?: string }> {
    return (await ApiClient.get<{ code?: string }>('/referrals/code')).data;
  },
};
