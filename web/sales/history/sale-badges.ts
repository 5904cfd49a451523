import { saleStatus, type Sale } from '../../core/records/sale';
import { badgeOf, type BadgeLook } from '../../shell/format/status-badge';

const statusBadge = badgeOf(
  { Completed: 'success', Pending: 'warning', Cancelled: 'danger' },
  'success',
);

/** The sale's status; an empty one reads "Completed". */
export function saleStatusBadge(sale: Pick<Sale, 'status'>): BadgeLook {
  return statusBadge(saleStatus(sale));
}

/** The wire payment method in capitals, as the sale detail heads it. */
export const paymentMethodBadge: (method: string) => BadgeLook = badgeOf(
  { cash: 'success', bank: 'info', partial: 'warning', debt: 'danger' },
  'info',
  (method) => method.toUpperCase(),
);
