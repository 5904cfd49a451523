import type { Db } from './db';
import type {
  BranchRecord,
  BusinessProfile,
  BusinessRecord,
  BusinessType,
  PermissionMap,
  UserRecord,
  UserRole,
} from './records';

export const defaultBrandColors = ['#1950A0', '#1E40AF', '#3B82F6'];

export interface NewBusiness {
  name: string;
  email: string;
  phone: string;
  address: string;
  businessType: BusinessType;
  profile?: Partial<BusinessProfile>;
}

export function createBusiness(db: Db, fields: NewBusiness, at: string): BusinessRecord {
  const { profile, ...rest } = fields;
  return db.businesses.insert({
    _id: db.ids.next(),
    ...rest,
    profile: {
      website: '',
      contactEmail: fields.email,
      contactPhone: fields.phone,
      logo: '',
      ownerSignature: '',
      brandColors: [...defaultBrandColors],
      ...profile,
    },
    receiptSequence: {},
    createdAt: at,
  });
}

export function createBranch(
  db: Db,
  businessId: string,
  fields: Omit<BranchRecord, '_id' | 'businessId' | 'status' | 'createdAt'>,
  at: string,
): BranchRecord {
  return db.branches.insert({
    _id: db.ids.next(),
    businessId,
    ...fields,
    status: 'active',
    createdAt: at,
  });
}

export interface NewUser {
  name: string;
  email: string;
  phone: string;
  role: UserRole;
  branchId: string | null;
  customPermissions: PermissionMap;
  /** The password as the service's `Passwords` stores it. */
  passwordHash: string;
}

export function createUser(db: Db, businessId: string, fields: NewUser, at: string): UserRecord {
  return db.users.insert({
    _id: db.ids.next(),
    businessId,
    ...fields,
    email: fields.email.toLowerCase(),
    status: 'active',
    createdAt: at,
  });
}
