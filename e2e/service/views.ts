// What the service sends for each record: internal fields stripped, references filled in the way
// the real service populates them (readers accept an id or a record).

import type { Db } from './db';
import type {
  BranchRecord,
  CatalogItemRecord,
  CategoryRecord,
  CustomerRecord,
  DebtRecord,
  ExpenseRecord,
  InventoryRecord,
  SaleRecord,
  SupplierRecord,
  UserRecord,
} from './records';

/** The record as the service sends it: which business owns it stays inside. */
export function withoutBusiness<T extends { businessId: string }>(
  record: T,
): Omit<T, 'businessId'> {
  const { businessId: _businessId, ...rest } = record;
  return rest;
}

export function branchView(branch: BranchRecord) {
  return withoutBusiness(branch);
}

export function branchRef(db: Db, branchId: string | null) {
  const branch = branchId ? db.branches.get(branchId) : undefined;
  return branch
    ? { _id: branch._id, branchName: branch.branchName, location: branch.location }
    : branchId;
}

function userRef(db: Db, userId: string) {
  const user = db.users.get(userId);
  return user ? { _id: user._id, name: user.name, email: user.email } : userId;
}

export function categoryView(category: CategoryRecord) {
  return withoutBusiness(category);
}

export function itemView(db: Db, item: InventoryRecord) {
  const category = item.category ? db.categories.get(item.category) : undefined;
  return {
    ...withoutBusiness(item),
    category: category ? { _id: category._id, name: category.name } : item.category,
    branchId: branchRef(db, item.branchId),
  };
}

export function saleView(db: Db, sale: SaleRecord) {
  const { debtId: _debtId, ...rest } = withoutBusiness(sale);
  return {
    ...rest,
    items: sale.items.map(({ pieces: _pieces, buyingPricePerPiece: _cost, ...line }) => line),
    branchId: branchRef(db, sale.branchId),
    cashierId: userRef(db, sale.cashierId),
  };
}

export function catalogItemView(item: CatalogItemRecord) {
  return withoutBusiness(item);
}

export function customerView(customer: CustomerRecord) {
  return withoutBusiness(customer);
}

export function supplierView(supplier: SupplierRecord) {
  return withoutBusiness(supplier);
}

export function debtView(debt: DebtRecord) {
  const { entries, ...rest } = withoutBusiness(debt);
  return { ...rest, history: entries };
}

export function expenseView(db: Db, expense: ExpenseRecord) {
  return {
    ...withoutBusiness(expense),
    branchId: branchRef(db, expense.branchId),
    createdBy: userRef(db, expense.createdBy),
  };
}

/** A user as the sign-in answer and the staff list give it; never the password hash. */
export function userView(db: Db, user: UserRecord, options: { populateBranch?: boolean } = {}) {
  const business = db.businesses.get(user.businessId);
  const branches = db.branches.where((branch) => branch.businessId === user.businessId);
  const ownBranch = user.branchId ? db.branches.get(user.branchId) : undefined;
  const isOwner = user.role === 'BUSINESS_OWNER';
  return {
    _id: user._id,
    name: user.name,
    firstName: user.name.split(/\s+/)[0] ?? user.name,
    ...(isOwner ? { ownerName: user.name } : {}),
    businessName: business?.name ?? '',
    email: user.email,
    phone: user.phone,
    role: user.role,
    status: user.status,
    branchId: options.populateBranch ? branchRef(db, user.branchId) : user.branchId,
    branchName: ownBranch?.branchName ?? '',
    branchAddress: ownBranch?.address ?? '',
    customPermissions: { ...user.customPermissions },
    business: {
      name: business?.name ?? '',
      phone: business?.phone ?? '',
      email: business?.email ?? '',
      branches: branches.map((branch) => ({
        _id: branch._id,
        id: branch._id,
        name: branch.branchName,
        location: branch.location,
        address: branch.address,
        phone: branch.phone,
        email: branch.email,
      })),
    },
    onboardingBusinessType: business?.businessType ?? 'POS',
    bankDetails: db.wallets.get(user._id)?.bankDetails ?? null,
    createdAt: user.createdAt,
  };
}
