// Records of the earnings wallet and the referral network as the service sends them.

/** Shown as a badge whose text is the value itself. */
export type WalletEntryStatus =
  'AVAILABLE' | 'COMPLETED' | 'ON_HOLD' | 'PENDING' | 'REJECTED' | 'WITHDRAWN' | (string & {});

export interface WalletBalance {
  availableBalance?: number;
  onHoldBalance?: number;
  /** Whether the service lets this user withdraw. */
  isEligible?: boolean;
  payingReferralCount?: number;
}

export interface CommissionSummary {
  totalEarned?: number;
}

export interface Commission {
  _id: string;
  amount?: number;
  /** The referred business, populated. */
  businessId?: { businessName?: string } | string | null;
  /** The referred user, populated. */
  referredUserId?: { name?: string } | string | null;
  planType?: string;
  iteration?: number;
  status?: WalletEntryStatus;
  createdAt?: string;
}

export interface Withdrawal {
  _id: string;
  amount?: number;
  status?: WalletEntryStatus;
  bankDetails?: { bankName?: string; accountNumber?: string } | null;
  createdAt?: string;
}

export type ReferralType = 'AGG_INVITE_BO' | 'AGGREGATOR_INVITE_BONUS' | (string & {});

export interface CommissionConfig {
  referralType?: ReferralType;
  isActive?: boolean;
  percentage?: number;
  fixedAmount?: number;
}
