import {
  customerStatusLabels,
  type Customer,
  type CustomerStatus,
} from '../../core/records/customer';
import { ownEntry } from '../../core/records/readers';
import { badgeOf, type BadgeLook, type BadgeTone } from '../../shell/format/status-badge';
import type { CustomerFormData } from '../../shell/widgets/customer-form-data';

const statusTones: Record<CustomerStatus, BadgeTone> = {
  ACTIVE: 'success',
  INACTIVE: 'warning',
  ARCHIVED: 'info',
};

const listBadge = badgeOf(
  statusTones,
  'info',
  (code) => ownEntry(customerStatusLabels, code) ?? code,
);
const codeChip = badgeOf(statusTones, 'info');

/** The list's badge: the status label; a status this client does not know shows itself. */
export function customerStatusBadge(status: string | undefined): BadgeLook {
  return listBadge(status ?? '');
}

/** The detail header's chip: the status code itself, "ACTIVE" when the record has none. */
export function customerStatusChip(status: string | undefined): BadgeLook {
  return codeChip(status || 'ACTIVE');
}

/** The parts that are there, joined by ", " (a customer's location, their address line). */
export function joinPresent(...parts: (string | undefined)[]): string {
  return parts.filter((part) => part && part.trim() !== '').join(', ');
}

/** The form filled with a customer's seven fields, each missing one empty; never the status. */
export function customerFormOf(customer: Customer): CustomerFormData {
  return {
    name: customer.name ?? '',
    phone: customer.phone ?? '',
    email: customer.email ?? '',
    address: customer.address ?? '',
    city: customer.city ?? '',
    state: customer.state ?? '',
    notes: customer.notes ?? '',
  };
}
