import type { Db } from './db';
import { hashPassword } from './passwords';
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
  password: string;
}

export function createUser(
  db: Db,
  businessId: string,
  fields: NewUser,
  at: string,
  passwordHash = hashPassword(fields.password),
): UserRecord {
  const { password: _, ...rest } = fields;
  return db.users.insert({
    _id: db.ids.next(),
    businessId,
    ...rest,
    email: fields.email.toLowerCase(),
    status: 'active',
    passwordHash,
    createdAt: at,
  });
}

// scrypt is slow on purpose, and every reset seeds the demo accounts again: their hashes are made
// once per process and per account, which leaves a reset of the demo shop a few milliseconds.
const demoHashes = new Map<string, string>();

/** `createUser` for an account of the demo data. */
export function createDemoUser(
  db: Db,
  businessId: string,
  fields: NewUser,
  at: string,
): UserRecord {
  const key = `${fields.email.toLowerCase()}\n${fields.password}`;
  let hash = demoHashes.get(key);
  if (hash === undefined) {
    hash = hashPassword(fields.password);
    demoHashes.set(key, hash);
  }
  return createUser(db, businessId, fields, at, hash);
}
