import type { UserRole } from '../access/roles';

import type { Branch, BranchRef } from './branch';

export type BusinessType = 'POS' | 'CORPORATE' | 'FASHION';

export interface BankDetails {
  bankName?: string;
  bankCode?: string;
  accountNumber?: string;
  accountName?: string;
}

export interface UserBusiness {
  name?: string;
  phone?: string;
  email?: string;
  branches?: BranchRef[];
}

/** A user account: the signed-in user, or a staff member. Any field may be absent. */
export interface User {
  _id?: string;
  name?: string;
  firstName?: string;
  ownerName?: string;
  businessName?: string;
  email?: string;
  phone?: string;
  role?: UserRole;
  /** "active", or another value for a disabled account. */
  status?: string;
  customPermissions?: Record<string, boolean>;
  /** The user's own branch; staff records may carry the branch filled in. */
  branchId?: string | Branch;
  branchName?: string;
  branchAddress?: string;
  business?: UserBusiness;
  onboardingBusinessType?: BusinessType;
  bankDetails?: BankDetails;
}
