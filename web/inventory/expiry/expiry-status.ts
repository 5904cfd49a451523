export type ExpiryRange = 'all' | 'expired' | '1w' | '2w' | '1m' | '2m' | '3m';

/** The range filter's choices, in display order; `all` sends no range. */
export const expiryRanges: readonly { value: ExpiryRange; label: string }[] = [
  { value: 'all', label: 'All' },
  { value: 'expired', label: 'Expired' },
  { value: '1w', label: 'Expiring in 1 Week' },
  { value: '2w', label: 'Expiring in 2 Weeks' },
  { value: '1m', label: 'Expiring in 1 Month' },
  { value: '2m', label: 'Expiring in 2 Months' },
  { value: '3m', label: 'Expiring in 3 Months' },
];

export interface ExpirySummary {
  totalMonitored?: number;
  expiringIn3Months?: number;
  expiringIn2Months?: number;
  expiringIn1Month?: number;
  expiringIn2Weeks?: number;
  expiringIn1Week?: number;
  expired?: number;
}

/** The summary cards in display order, each with the range a click on it selects. */
export const expirySummaryCards: readonly {
  label: string;
  count: keyof ExpirySummary;
  range: ExpiryRange;
}[] = [
  { label: 'Total Monitored', count: 'totalMonitored', range: 'all' },
  { label: 'Expiring in 3 Months', count: 'expiringIn3Months', range: '3m' },
  { label: 'Expiring in 2 Months', count: 'expiringIn2Months', range: '2m' },
  { label: 'Expiring in 1 Month', count: 'expiringIn1Month', range: '1m' },
  { label: 'Expiring in 2 Weeks', count: 'expiringIn2Weeks', range: '2w' },
  { label: 'Expiring in 1 Week', count: 'expiringIn1Week', range: '1w' },
  { label: 'Expired', count: 'expired', range: 'expired' },
];

const isDays = (days: unknown): days is number => typeof days === 'number' && Number.isFinite(days);

/** The badge of an item by the days left until its expiry date. */
export function expiryStatusBadge(days: unknown): { text: string; className: string } {
  if (!isDays(days)) return { text: 'No Date', className: 'badge badge-info' };
  if (days < 0) return { text: 'Expired', className: 'badge badge-danger' };
  if (days <= 7) return { text: 'Expiring Soon', className: 'badge badge-danger' };
  if (days <= 30) return { text: 'Expiring This Month', className: 'badge badge-warning' };
  return { text: 'OK', className: 'badge badge-success' };
}

/** "12d", "3d ago" once the date has passed, "—" without a date. */
export function daysRemainingText(days: unknown): string {
  if (!isDays(days)) return '—';
  return days < 0 ? `${Math.abs(days)}d ago` : `${days}d`;
}
