export type CustomerStatus = 'ACTIVE' | 'INACTIVE' | 'ARCHIVED';

export const customerStatusLabels: Record<CustomerStatus, string> = {
  ACTIVE: 'Active',
  INACTIVE: 'Inactive',
  ARCHIVED: 'Archived',
};

export interface Customer {
  _id: string;
  name: string;
  phone?: string;
  email?: string;
  address?: string;
  city?: string;
  state?: string;
  notes?: string;
  status?: CustomerStatus;
}

/** The editable fields of a customer, as the create and update requests send them. */
export type CustomerInput = Pick<Customer, 'name'> &
  Partial<Pick<Customer, 'phone' | 'email' | 'address' | 'city' | 'state' | 'notes'>>;
