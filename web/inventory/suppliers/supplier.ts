/** A business's supplier as the service keeps it; every field but `name` may be empty. */
export interface Supplier {
  _id: string;
  name: string;
  /** Free text, such as a product line. */
  category?: string;
  address?: string;
  contactPerson?: string;
  phone?: string;
  email?: string;
}

/** The supplier form's model: the whole body of a create or an update. */
export interface SupplierFormData {
  name: string;
  category: string;
  address: string;
  contactPerson: string;
  phone: string;
  email: string;
}

export const emptySupplierForm: SupplierFormData = {
  name: '',
  category: '',
  address: '',
  contactPerson: '',
  phone: '',
  email: '',
};

export const supplierPageSizes = [10, 20, 50];

/** The form filled with a supplier's fields, each missing one empty. */
export function supplierFormOf(supplier: Supplier): SupplierFormData {
  return {
    name: supplier.name ?? '',
    category: supplier.category ?? '',
    address: supplier.address ?? '',
    contactPerson: supplier.contactPerson ?? '',
    phone: supplier.phone ?? '',
    email: supplier.email ?? '',
  };
}
