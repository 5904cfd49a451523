import {
  customerStatusLabels,
  type Customer,
  type CustomerStatus,
} from '../../core/records/customer';
import type { CustomerFormData } from '../../sales/customers/customer-form-data';

export interface StatusLook {
  text: string;
  className: string;
}

const badgeClasses: Record<CustomerStatus, string> = {
  ACTIVE: 'badge badge-success',
  INACTIVE: 'badge badge-warning',
  ARCHIVED: 'badge badge-info',
};

const classFor = (status: string) => badgeClasses[status as CustomerStatus] ?? 'badge badge-info';

/** The list's badge: the status label; a status this client does not know shows itself. */
export function customerStatusBadge(status: string | undefined): StatusLook {
  const code = status ?? '';
  return { text: customerStatusLabels[code as CustomerStatus] ?? code, className: classFor(code) };
}

/** The detail header's chip: the status code itself, "ACTIVE" when the record has none. */
export function customerStatusChip(status: string | undefined): StatusLook {
  const code = status || 'ACTIVE';
  return { text: code, className: classFor(code) };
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
