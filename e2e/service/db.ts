import type {
  FashionCustomerRecord,
  FashionItemRecord,
  FashionOrderRecord,
  FashionSaleRecord,
  MeasurementRecord,
} from './fashion-records';
import type {
  AdjustmentRecord,
  BankRecord,
  AuditRecord,
  BranchRecord,
  BusinessRecord,
  CatalogItemRecord,
  CategoryRecord,
  CommissionConfigRecord,
  CommissionRecord,
  CustomerRecord,
  DebtRecord,
  DocumentRecord,
  ExpenseRecord,
  InventoryRecord,
  PaymentMethodRecord,
  ReferralRecord,
  SaleRecord,
  SupplierRecord,
  UploadRecord,
  UserRecord,
  WalletRecord,
  WithdrawalRecord,
} from './records';

/** Records of one kind, in insertion order, found by id. */
export class Table<T extends { _id: string }> {
  private readonly rows = new Map<string, T>();

  insert(row: T): T {
    this.rows.set(row._id, row);
    return row;
  }

  get(id: string): T | undefined {
    return this.rows.get(id);
  }

  delete(id: string): boolean {
    return this.rows.delete(id);
  }

  all(): T[] {
    return [...this.rows.values()];
  }

  where(test: (row: T) => boolean): T[] {
    return this.all().filter(test);
  }

  /** A record of the given business, or undefined: other businesses' ids look like unknown ids. */
  owned(id: string, businessId: string): T | undefined {
    const row = this.rows.get(id) as (T & { businessId?: string }) | undefined;
    return row && row.businessId === businessId ? row : undefined;
  }
}

/** Ids shaped like the service's 24-hex-digit record ids, drawn in sequence so runs repeat. */
export class IdSource {
  private counter = 0;
  private readonly prefix: string;

  constructor(seed: number) {
    this.prefix = (seed >>> 0).toString(16).padStart(8, '0').slice(-8);
  }

  next(): string {
    this.counter += 1;
    return this.prefix + this.counter.toString(16).padStart(16, '0');
  }
}

export class Db {
  readonly businesses = new Table<BusinessRecord>();
  readonly users = new Table<UserRecord>();
  readonly branches = new Table<BranchRecord>();
  readonly categories = new Table<CategoryRecord>();
  readonly items = new Table<InventoryRecord>();
  readonly customers = new Table<CustomerRecord>();
  readonly suppliers = new Table<SupplierRecord>();
  readonly sales = new Table<SaleRecord>();
  readonly debts = new Table<DebtRecord>();
  readonly expenses = new Table<ExpenseRecord>();
  readonly adjustments = new Table<AdjustmentRecord>();
  readonly auditLogs = new Table<AuditRecord>();
  readonly catalog = new Table<CatalogItemRecord>();
  /** Keyed by business id and the document's own id, so two shops may both hold INV-7. */
  readonly invoices = new Map<string, DocumentRecord>();
  readonly estimates = new Map<string, DocumentRecord>();
  readonly uploads = new Table<UploadRecord>();
  readonly paymentMethods = new Table<PaymentMethodRecord>();
  readonly wallets = new Table<WalletRecord>();
  readonly withdrawals = new Table<WithdrawalRecord>();
  readonly referrals = new Table<ReferralRecord>();
  readonly commissions = new Table<CommissionRecord>();
  readonly commissionConfigs: CommissionConfigRecord[] = [];
  readonly fashionItems = new Table<FashionItemRecord>();
  readonly fashionSales = new Table<FashionSaleRecord>();
  readonly fashionCustomers = new Table<FashionCustomerRecord>();
  readonly fashionOrders = new Table<FashionOrderRecord>();
  readonly measurements = new Table<MeasurementRecord>();
  readonly banks: BankRecord[] = [];
  /** Account holders' names by bank code and account number, as account resolution finds them. */
  readonly bankAccounts = new Map<string, string>();
  readonly ids: IdSource;

  constructor(seed: number) {
    this.ids = new IdSource(seed);
  }

  findUserByEmail(email: string): UserRecord | undefined {
    const wanted = email.trim().toLowerCase();
    return this.users.all().find((user) => user.email.toLowerCase() === wanted);
  }
}

export type DocumentCollection = 'invoices' | 'estimates';

export function documentKey(businessId: string, id: string): string {
  return `${businessId}:${id}`;
}
