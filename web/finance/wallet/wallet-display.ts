import { ownEntry, refText } from '../../core/records/readers';

import type { Commission, WalletEntryStatus } from './wallet-records';

export type BadgeClass = 'badge-success' | 'badge-warning' | 'badge-danger' | 'badge-info';

const statusBadges: Record<string, BadgeClass> = {
  AVAILABLE: 'badge-success',
  COMPLETED: 'badge-success',
  ON_HOLD: 'badge-warning',
  PENDING: 'badge-warning',
  REJECTED: 'badge-danger',
  WITHDRAWN: 'badge-info',
};

export function walletStatusBadge(status: WalletEntryStatus | undefined): BadgeClass {
  return ownEntry(statusBadges, status) ?? 'badge-info';
}

/** Only the last four digits of an account number are ever shown. */
export function maskAccountNumber(accountNumber: string | null | undefined): string {
  if (!accountNumber) return '—';
  return `••••${accountNumber.slice(-4)}`;
}

export function beneficiaryOf(commission: Commission): string {
  const business = commission.businessId;
  const referred = commission.referredUserId;
  return (
    (typeof business === 'object' ? refText(business, 'businessName') : undefined) ||
    (typeof referred === 'object' ? refText(referred, 'name') : undefined) ||
    'Internal Bonus'
  );
}

export function commissionCategory(commission: Commission): string {
  const plan = commission.planType ?? '';
  return commission.iteration ? `${plan} · #${commission.iteration}` : plan;
}

/** The short form of a withdrawal's id that the table shows. */
export function executionId(id: string | undefined): string {
  return (id ?? '').slice(-12);
}
