// The records the stand-in keeps in memory. Field names are the wire names the front end reads;
// `businessId` scopes every record to one business account and never leaves the service.

export type UserRole =
  | 'SUPER_ADMIN'
  | 'SUPPORT_ADMIN'
  | 'FINANCE_ADMIN'
  | 'BUSINESS_OWNER'
  | 'BRANCH_MANAGER'
  | 'SHOP_ATTENDANT'
  | 'AGGREGATOR';

export type BusinessType = 'POS' | 'CORPORATE' | 'FASHION';
export type PackageType = 'carton' | 'roll' | 'pack' | 'piece';
export type PaymentMethod = 'cash' | 'bank' | 'partial' | 'debt' | 'family_wallet';
export type BarcodeSource = 'MANUFACTURER' | 'NORVANE_GENERATED' | null;
export type CustomerStatus = 'ACTIVE' | 'INACTIVE' | 'ARCHIVED';
export type DebtType = 'RECEIVABLE' | 'PAYABLE';
export type DebtStatus = 'UNPAID' | 'PARTIALLY_PAID' | 'PAID';
export type AdjustmentType = 'increase' | 'decrease' | 'reset';

export const packageTypes: readonly PackageType[] = ['carton', 'roll', 'pack', 'piece'];
export const paymentMethods: readonly PaymentMethod[] = ['cash', 'bank', 'partial', 'debt'];
export const customerStatuses: readonly CustomerStatus[] = ['ACTIVE', 'INACTIVE', 'ARCHIVED'];
export const debtTypes: readonly DebtType[] = ['RECEIVABLE', 'PAYABLE'];
export const debtStatuses: readonly DebtStatus[] = ['UNPAID', 'PARTIALLY_PAID', 'PAID'];
export const adjustmentTypes: readonly AdjustmentType[] = ['increase', 'decrease', 'reset'];
export const businessTypes: readonly BusinessType[] = ['POS', 'CORPORATE', 'FASHION'];
export const expenseCategories = [
  'utility',
  'operations',
  'maintenance',
  'welfare',
  'salaries',
  'marketing',
  'equipment',
  'other',
] as const;
export type ExpenseCategory = (typeof expenseCategories)[number];

export type PermissionMap = Record<string, boolean>;

export interface BusinessProfile {
  website: string;
  contactEmail: string;
  contactPhone: string;
  logo: string;
  ownerSignature: string;
  brandColors: string[];
}

export interface BusinessRecord {
  _id: string;
  name: string;
  email: string;
  phone: string;
  address: string;
  businessType: BusinessType;
  profile: BusinessProfile;
  /** Last receipt number issued per calendar day (yyyy-mm-dd → sequence). */
  receiptSequence: Record<string, number>;
  createdAt: string;
}

export interface UserRecord {
  _id: string;
  businessId: string;
  name: string;
  email: string;
  phone: string;
  role: UserRole;
  status: 'active' | 'disabled';
  /** Null: the user works in every branch. */
  branchId: string | null;
  customPermissions: PermissionMap;
  passwordHash: string;
  createdAt: string;
}

export interface BranchRecord {
  _id: string;
  businessId: string;
  branchName: string;
  location: string;
  address: string;
  email: string;
  phone: string;
  status: 'active' | 'suspended';
  createdAt: string;
}

export interface CategoryRecord {
  _id: string;
  businessId: string;
  name: string;
  description: string;
  isActive: boolean;
  createdAt: string;
}

export interface UnitCounts {
  quantityInCarton: number;
  quantityInRoll: number;
  quantityInPack: number;
  quantityInPiece: number;
  itemsPerCarton: number;
  itemsPerRoll: number;
  itemsPerPack: number;
  itemsPerBox: number;
  totalQuantity: number;
}

export interface UnitPrices {
  buyingPricePerCarton: number;
  buyingPricePerRoll: number;
  buyingPricePerPack: number;
  buyingPricePerBox: number;
  buyingPricePerPiece: number;
  sellingPricePerCarton: number;
  sellingPricePerRoll: number;
  sellingPricePerPack: number;
  sellingPricePerBox: number;
  sellingPricePerPiece: number;
}

export interface InventoryRecord extends UnitCounts, UnitPrices {
  _id: string;
  businessId: string;
  name: string;
  branchId: string;
  category: string | null;
  size: string;
  barcode: string | null;
  barcodeSource: BarcodeSource;
  expiryDate: string | null;
  batchNumber: string;
  currency: string;
  createdAt: string;
  updatedAt: string;
}

export interface SaleLineRecord {
  itemId: string;
  name: string;
  quantity: number;
  packageType: PackageType;
  sellingPrice: number;
  discount: number;
  category: string;
  /** Pieces taken from stock, kept so analytics and profit need no unit lookups. */
  pieces: number;
  buyingPricePerPiece: number;
}

export interface SaleRecord {
  _id: string;
  businessId: string;
  invoiceNo: string;
  createdAt: string;
  customerId: string | null;
  customerName: string;
  customerPhone: string;
  customerEmail: string;
  customerType: string;
  items: SaleLineRecord[];
  subtotal: number;
  totalDiscount: number;
  globalDiscount: number;
  totalAmount: number;
  paymentMethod: PaymentMethod;
  amountPaid: number;
  balanceAmount: number;
  isSplitPayment: boolean;
  splitPayment: { cash: number; bank: number } | null;
  cashierId: string;
  salesperson: string;
  branchId: string;
  status: 'Completed' | 'Pending' | 'Cancelled';
  /** The receivable opened for the unpaid part of a partial or debt sale. */
  debtId: string | null;
}

export interface CustomerRecord {
  _id: string;
  businessId: string;
  name: string;
  phone: string;
  email: string;
  address: string;
  city: string;
  state: string;
  notes: string;
  status: CustomerStatus;
  createdAt: string;
}

export interface SupplierRecord {
  _id: string;
  businessId: string;
  name: string;
  /** Free text such as the product line. */
  category: string;
  address: string;
  contactPerson: string;
  phone: string;
  email: string;
  createdAt: string;
}

export interface DebtEntryRecord {
  kind: 'repayment' | 'addition';
  amount: number;
  date: string;
  note?: string;
  recordedAt: string;
}

export interface DebtRecord {
  _id: string;
  businessId: string;
  type: DebtType;
  partyName: string;
  amount: number;
  paidAmount: number;
  remainingAmount: number;
  status: DebtStatus;
  dateIncurred: string;
  dueDate: string;
  note?: string;
  saleId: string | null;
  entries: DebtEntryRecord[];
  createdAt: string;
  updatedAt: string;
}

export interface ExpenseRecord {
  _id: string;
  businessId: string;
  title: string;
  amount: number;
  category: ExpenseCategory;
  description: string;
  date: string;
  branchId: string;
  createdBy: string;
  createdAt: string;
}

export interface AdjustmentRecord {
  _id: string;
  businessId: string;
  itemId: string;
  adjustmentType: AdjustmentType;
  quantity: number;
  previousQuantity: number;
  updatedQuantity: number;
  reason: string;
  notes: string;
  updatedBy: string;
  createdAt: string;
}

export type CatalogItemType = 'product' | 'service';
export const catalogItemTypes: readonly CatalogItemType[] = ['product', 'service'];

/** A product or service the business offers, with its list price. */
export interface CatalogItemRecord {
  _id: string;
  businessId: string;
  name: string;
  description: string;
  price: number;
  type: CatalogItemType;
  unit: string;
  currency: string;
  createdAt: string;
}

/** Invoices and estimates: documents the application names itself and never reads back. */
export interface DocumentRecord {
  id: string;
  businessId: string;
  fields: Record<string, unknown>;
  receivedAt: string;
}

/** An image stored by the upload path and served back from its public address. */
export interface UploadRecord {
  _id: string;
  businessId: string;
  contentType: string;
  bytes: Buffer;
  fileName: string;
  createdAt: string;
}

export const paymentMethodTypes = [
  'nigerian_bank',
  'international_bank',
  'tag_payment',
  'wallet',
  'custom',
] as const;
export type PaymentMethodType = (typeof paymentMethodTypes)[number];

export interface PaymentMethodRecord {
  _id: string;
  businessId: string;
  type: PaymentMethodType;
  label: string;
  currency: string;
  isDefault: boolean;
  fields: Record<string, string>;
  createdAt: string;
}

export interface BankRecord {
  code: string;
  name: string;
}

export interface BankDetailsRecord {
  bankName: string;
  bankCode: string;
  accountNumber: string;
  accountName: string;
}

/** A user's earnings wallet; its `_id` is the user's. Balances are worked out from the entries. */
export interface WalletRecord {
  _id: string;
  businessId: string;
  referralCode: string;
  bankDetails: BankDetailsRecord | null;
}

export type WalletEntryStatus =
  'AVAILABLE' | 'ON_HOLD' | 'PENDING' | 'COMPLETED' | 'REJECTED' | 'WITHDRAWN';

export interface WithdrawalRecord {
  _id: string;
  userId: string;
  amount: number;
  status: WalletEntryStatus;
  bankDetails: { bankName: string; accountNumber: string };
  createdAt: string;
}

/** Someone who signed up with a user's referral code; `ACTIVE` ones pay for a plan. */
export interface ReferralRecord {
  _id: string;
  referrerId: string;
  name: string;
  /** The business a referred owner registered; empty for an aggregator. */
  businessName: string;
  email: string;
  role: UserRole;
  status: 'ACTIVE' | 'PENDING';
  createdAt: string;
}

export interface CommissionRecord {
  _id: string;
  userId: string;
  /** The referral that earned it; null for a bonus of the service's own. */
  referralId: string | null;
  amount: number;
  planType: string;
  iteration: number;
  status: WalletEntryStatus;
  createdAt: string;
}

export interface CommissionConfigRecord {
  referralType: 'AGG_INVITE_BO' | 'AGGREGATOR_INVITE_BONUS';
  isActive: boolean;
  percentage: number;
  fixedAmount: number;
}
/** One change a signed-in user made, as the audit log keeps it: who, where and from which address. */
export interface AuditRecord {
  _id: string;
  businessId: string;
  /** Null for the service's own changes. */
  userId: string | null;
  /** Kept as they were, so that a removed member's changes stay attributed. */
  userName: string;
  userEmail: string;
  action: string;
  module: string;
  branchId: string | null;
  branchName: string;
  ipAddress: string;
  createdAt: string;
}
