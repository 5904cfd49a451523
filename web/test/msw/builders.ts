// Small, valid records for tests; pass only the fields a test cares about.
import type { AuditLogEntry } from '../../admin/api/audit-logs-api';
import type { LoginAnswer } from '../../core/auth/auth-store';
import type { CartLine } from '../../core/counter/cart';
import type { SaleDraft } from '../../core/drafts/sale-draft';
import type { Branch } from '../../core/records/branch';
import type { BusinessProfile } from '../../core/records/business-profile';
import type { Category } from '../../core/records/category';
import type { Customer } from '../../core/records/customer';
import type { Debt } from '../../core/records/debt';
import type { InventoryItem } from '../../core/records/inventory-item';
import type { ListResponse } from '../../core/records/list-response';
import type { Sale, SaleItem, SaleRequest } from '../../core/records/sale';
import type { User } from '../../core/records/user';
import type {
  FashionCustomer,
  FashionInventoryItem,
  FashionOrder,
} from '../../fashion/api/fashion-records';
import type { DashboardStats } from '../../finance/dashboard/dashboard-stats';
import type { Expense } from '../../finance/expenses/expense';
import type { ReportRow } from '../../finance/reports/report-periods';
import type { Supplier } from '../../inventory/suppliers/supplier';

let sequence = 0;

/** A fresh id with a readable prefix: "sale-1", "item-2", … */
export function nextId(prefix: string): string {
  sequence += 1;
  return `${prefix}-${sequence}`;
}

export function buildUser(overrides: Partial<User> = {}): User {
  return {
    _id: nextId('user'),
    name: 'Ada Obi',
    ownerName: 'Ada Obi',
    businessName: 'Ada Stores',
    email: 'ada@adastores.ng',
    role: 'BUSINESS_OWNER',
    status: 'active',
    onboardingBusinessType: 'POS',
    ...overrides,
  };
}

/** A staff account as the staff list gives it: always with its id. */
export function buildStaffMember(overrides: Partial<User> = {}): User & { _id: string } {
  return {
    _id: nextId('user'),
    name: 'Bola Ade',
    email: 'bola@adastores.ng',
    phone: '08030000001',
    role: 'SHOP_ATTENDANT',
    status: 'active',
    branchId: 'branch-1',
    ...overrides,
  };
}

export function buildLoginAnswer(overrides: Partial<LoginAnswer> = {}): LoginAnswer {
  return {
    accessToken: 'access-1',
    refreshToken: 'refresh-1',
    user: buildUser({ _id: 'user-1', branchId: 'branch-1' }),
    ...overrides,
  };
}

export function buildBranch(overrides: Partial<Branch> = {}): Branch {
  return {
    _id: nextId('branch'),
    branchName: 'Yaba',
    location: 'Lagos',
    address: '12 Herbert Macaulay Way',
    email: 'yaba@adastores.ng',
    phone: '08030000000',
    status: 'active',
    ...overrides,
  };
}

export function buildCategory(overrides: Partial<Category> = {}): Category {
  return {
    _id: nextId('category'),
    name: 'Beverages',
    description: '',
    isActive: true,
    ...overrides,
  };
}

export function buildInventoryItem(overrides: Partial<InventoryItem> = {}): InventoryItem {
  return {
    _id: nextId('item'),
    name: 'Malt drink 33cl',
    branchId: 'branch-1',
    category: 'category-1',
    totalQuantity: 48,
    quantityInCarton: 2,
    quantityInPiece: 0,
    itemsPerCarton: 24,
    buyingPricePerCarton: 9000,
    sellingPricePerCarton: 10800,
    sellingPricePerPiece: 500,
    barcode: null,
    barcodeSource: null,
    ...overrides,
  };
}

export function buildSaleItem(overrides: Partial<SaleItem> = {}): SaleItem {
  return {
    itemId: 'item-1',
    name: 'Malt drink 33cl',
    quantity: 2,
    packageType: 'piece',
    sellingPrice: 500,
    discount: 0,
    ...overrides,
  };
}

export function buildSale(overrides: Partial<Sale> = {}): Sale {
  const id = overrides._id ?? nextId('sale');
  return {
    _id: id,
    invoiceNo: `INV-${id}`,
    createdAt: '2026-03-02T10:15:00.000Z',
    customerName: 'Walk-in Customer',
    customerPhone: '',
    items: [buildSaleItem()],
    totalAmount: 1000,
    totalDiscount: 0,
    globalDiscount: 0,
    paymentMethod: 'cash',
    cashierId: 'user-1',
    branchId: 'branch-1',
    status: 'Completed',
    ...overrides,
  };
}

export function buildSaleRequest(overrides: Partial<SaleRequest> = {}): SaleRequest {
  return {
    items: [
      { itemId: 'item-1', quantity: 2, packageType: 'piece', sellingPrice: 500, discount: 0 },
    ],
    paymentMethod: 'cash',
    isSplitPayment: false,
    branchId: 'branch-1',
    customerName: 'Walk-in Customer',
    customerPhone: '',
    customerEmail: '',
    globalDiscount: 0,
    customerType: 'NORMAL',
    saveAsCustomer: false,
    ...overrides,
  };
}

export function buildCustomer(overrides: Partial<Customer> = {}): Customer {
  return {
    _id: nextId('customer'),
    name: 'Chidi Eze',
    phone: '08031111111',
    email: '',
    address: '',
    city: 'Lagos',
    state: 'Lagos',
    notes: '',
    status: 'ACTIVE',
    ...overrides,
  };
}

export function buildSupplier(overrides: Partial<Supplier> = {}): Supplier {
  return {
    _id: nextId('supplier'),
    name: 'Ikeja Beverage Depot',
    category: 'Beverages',
    address: '9 Oba Akran Ave, Ikeja',
    contactPerson: 'Kemi Adeyemi',
    phone: '08052218870',
    email: '',
    ...overrides,
  };
}

export function buildDebt(overrides: Partial<Debt> = {}): Debt {
  return {
    _id: nextId('debt'),
    type: 'RECEIVABLE',
    partyName: 'Chidi Eze',
    amount: 5000,
    dateIncurred: '2026-03-01',
    dueDate: '2026-03-31',
    paidAmount: 0,
    remainingAmount: 5000,
    status: 'UNPAID',
    ...overrides,
  };
}

export function buildExpense(overrides: Partial<Expense> = {}): Expense {
  return {
    _id: nextId('expense'),
    title: 'Diesel for generator',
    amount: 38000,
    category: 'operations',
    description: '',
    date: '2026-03-05',
    branchId: { _id: 'branch-1', branchName: 'Yaba' },
    createdBy: { _id: 'user-1', name: 'Ada Obi' },
    ...overrides,
  };
}

export function buildBusinessProfile(overrides: Partial<BusinessProfile> = {}): BusinessProfile {
  return {
    website: 'adastores.ng',
    contactEmail: 'hello@adastores.ng',
    contactPhone: '08030000000',
    logo: '',
    ownerSignature: '',
    brandColors: ['#1950A0', '#1E40AF', '#3B82F6'],
    ...overrides,
  };
}

/** One page of records as the service lists them. */
export function buildListResponse<T>(
  records: T[],
  paging: { page?: number; limit?: number; total?: number } = {},
): ListResponse<T> {
  const page = paging.page ?? 1;
  const limit = paging.limit ?? 10;
  const total = paging.total ?? records.length;
  return {
    data: records,
    meta: { page, limit, total, lastPage: Math.max(1, Math.ceil(total / limit)) },
  };
}

export function buildCartLine(overrides: Partial<CartLine> = {}): CartLine {
  const itemId = overrides.itemId ?? nextId('item');
  return {
    key: `${itemId}-piece`,
    itemId,
    name: 'Malt drink 33cl',
    packageType: 'piece',
    sellingPrice: 500,
    quantity: 1,
    discount: 0,
    availableQty: 24,
    ...overrides,
  };
}

/** A cart parked at the counter. */
export function buildSaleDraft(overrides: Partial<SaleDraft> = {}): SaleDraft {
  const cart = overrides.cart ?? [buildCartLine()];
  return {
    id: nextId('draft'),
    createdAt: '2026-03-02T10:15:00.000Z',
    updatedAt: '2026-03-02T10:15:00.000Z',
    branchId: 'branch-1',
    cart,
    customerMode: 'walkin',
    selectedCustomer: null,
    customerName: '',
    customerPhone: '',
    customerEmail: '',
    saveAsCustomer: false,
    globalDiscount: 0,
    paymentMethod: 'CASH',
    splitCash: 0,
    splitBank: 0,
    amountReceived: 0,
    label: `Walk-in — ${cart.length} ${cart.length === 1 ? 'item' : 'items'}`,
    ...overrides,
  };
}

/** The dashboard's figures for one quiet day. */
export function buildDashboardStats(overrides: Partial<DashboardStats> = {}): DashboardStats {
  return {
    todaySales: 12500,
    todayProfit: 3100,
    todayCount: 4,
    itemCount: 36,
    weeklyTrends: ['Thu', 'Fri', 'Sat', 'Sun', 'Mon', 'Tue', 'Wed'].map((name, index) => ({
      name,
      total: 10000 + index * 500,
    })),
    topSellingItems: [{ id: 'item-1', name: 'Malt drink 33cl', quantitySold: 12, revenue: 6000 }],
    categoryDistribution: [
      { name: 'Beverages', value: 12 },
      { name: 'Provisions', value: 24 },
    ],
    ...overrides,
  };
}

/** The aggregated reports of a shop open since January; each period list newest first. */
export function buildAggregatedReport(overrides: Record<string, unknown> = {}) {
  const months: ReportRow[] = [
    { month: 'Mar 2026', sales: 30000, expenses: 12000, profit: 9000 },
    { month: 'Feb 2026', sales: 20000, expenses: 8000, profit: 6000 },
    { month: 'Jan 2026', sales: 10000, expenses: 4000, profit: 3000 },
  ];
  return {
    dailyData: [
      { date: '2026-03-10', sales: 1500, expenses: 500, profit: 400 },
      { date: '2026-03-09', sales: 1200, expenses: 0, profit: 350 },
    ],
    monthlyData: months,
    quarterly3Data: months,
    quarterly6Data: months,
    yearlyData: [{ year: 2026, sales: 60000, expenses: 24000, profit: 18000 }],
    paymentMethods: [
      { name: 'cash', value: 30000 },
      { name: 'bank', value: 30000 },
    ],
    expenseCategories: [
      { name: 'utility', value: 14000 },
      { name: 'salaries', value: 10000 },
    ],
    summary: {
      totalGrossSales: 60000,
      totalExpenses: 24000,
      totalNetProfit: 18000,
      salesCount: 42,
    },
    ...overrides,
  };
}

export function buildAuditLogEntry(overrides: Partial<AuditLogEntry> = {}): AuditLogEntry {
  return {
    _id: nextId('audit'),
    userId: { name: 'Ada Obi', email: 'ada@adastores.ng' },
    action: 'Created branch Yaba',
    module: 'branches',
    branch: { branchName: 'Yaba' },
    ipAddress: '10.0.0.7',
    createdAt: '2026-03-10T09:30:00.000Z',
    ...overrides,
  };
}

export function buildFashionItem(
  overrides: Partial<FashionInventoryItem> = {},
): FashionInventoryItem {
  return {
    _id: nextId('fashion-item'),
    name: 'Swiss Lace',
    category: 'fabric',
    unit: 'yards',
    quantity: 10,
    buyingPrice: 6000,
    sellingPrice: 9500,
    status: 'active',
    ...overrides,
  };
}

export function buildFashionOrder(overrides: Partial<FashionOrder> = {}): FashionOrder {
  return {
    _id: nextId('order'),
    orderNumber: 'ORD-1001',
    customerId: null,
    customerName: 'Bisi Ade',
    totalAmount: 35000,
    status: 'order_received',
    ...overrides,
  };
}

export function buildFashionCustomer(overrides: Partial<FashionCustomer> = {}): FashionCustomer {
  return {
    _id: nextId('client'),
    name: 'Funmi Adeyemi',
    phone: '08034561122',
    email: 'funmi@mail.ng',
    ...overrides,
  };
}
