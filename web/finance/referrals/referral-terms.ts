import type { CommissionConfig } from '../wallet/wallet-records';

export const defaultCommissionRate = 25;
export const defaultAggregatorBonus = 2000;

export interface ReferralTerms {
  /** Per cent of a referred business's payments. */
  commissionRate: number;
  /** Naira for each aggregator who signs up. */
  aggregatorBonus: number;
}

export const defaultReferralTerms: ReferralTerms = {
  commissionRate: defaultCommissionRate,
  aggregatorBonus: defaultAggregatorBonus,
};

/** The terms now offered: the first active configuration of each kind, when it names a figure. */
export function referralTerms(configs: readonly CommissionConfig[]): ReferralTerms {
  const active = (type: string) =>
    configs.find((config) => config.referralType === type && config.isActive === true);
  const figure = (value: unknown, fallback: number) =>
    typeof value === 'number' && Number.isFinite(value) && value !== 0 ? value : fallback;
  return {
    commissionRate: figure(active('AGG_INVITE_BO')?.percentage, defaultCommissionRate),
    aggregatorBonus: figure(active('AGGREGATOR_INVITE_BONUS')?.fixedAmount, defaultAggregatorBonus),
  };
}

export type InviteKind = 'business' | 'aggregator';

const invitePaths: Record<InviteKind, string> = {
  business: '/register',
  aggregator: '/aggregator/register',
};

/** A registration link on the website that carries the referral code. */
export function inviteLink(siteBaseUrl: string, kind: InviteKind, code: string): string {
  // The code comes from the service: encoded, it can only ever be the value of `ref`.
  return `${siteBaseUrl}${invitePaths[kind]}?ref=${encodeURIComponent(code)}`;
}
