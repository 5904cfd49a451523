import { lazyScreen } from './shell/router/lazy-screen';
import type { PageRegistry } from './shell/router/page-routes';

// Each screen's module is a chunk of its own, fetched when its page first opens.
const PosPage = lazyScreen(() => import('./sales/pos/PosPage').then((m) => m.PosPage));
const CustomersPage = lazyScreen(() =>
  import('./inventory/customers/CustomersPage').then((m) => m.CustomersPage),
);
const CustomerDetailPage = lazyScreen(() =>
  import('./inventory/customers/CustomerDetailPage').then((m) => m.CustomerDetailPage),
);
const SalesHistoryPage = lazyScreen(() =>
  import('./sales/history/SalesHistoryPage').then((m) => m.SalesHistoryPage),
);
const SaleDetailPage = lazyScreen(() =>
  import('./sales/history/SaleDetailPage').then((m) => m.SaleDetailPage),
);
const CatalogPage = lazyScreen(() =>
  import('./sales/catalog/CatalogPage').then((m) => m.CatalogPage),
);
const InvoicesPage = lazyScreen(() =>
  import('./sales/documents/InvoicesPage').then((m) => m.InvoicesPage),
);
const EstimatesPage = lazyScreen(() =>
  import('./sales/documents/EstimatesPage').then((m) => m.EstimatesPage),
);
const SuppliersPage = lazyScreen(() =>
  import('./inventory/suppliers/SuppliersPage').then((m) => m.SuppliersPage),
);
const StockListPage = lazyScreen(() =>
  import('./inventory/stock/StockListPage').then((m) => m.StockListPage),
);
const ItemDetailPage = lazyScreen(() =>
  import('./inventory/items/ItemDetailPage').then((m) => m.ItemDetailPage),
);
const CategoriesPage = lazyScreen(() =>
  import('./inventory/categories/CategoriesPage').then((m) => m.CategoriesPage),
);
const BarcodeManagementPage = lazyScreen(() =>
  import('./inventory/barcodes/BarcodeManagementPage').then((m) => m.BarcodeManagementPage),
);
const ExpiryManagementPage = lazyScreen(() =>
  import('./inventory/expiry/ExpiryManagementPage').then((m) => m.ExpiryManagementPage),
);
const BuyingAnalyticsPage = lazyScreen(() =>
  import('./inventory/analytics/BuyingAnalyticsPage').then((m) => m.BuyingAnalyticsPage),
);
const SalesAnalyticsPage = lazyScreen(() =>
  import('./inventory/analytics/SalesAnalyticsPage').then((m) => m.SalesAnalyticsPage),
);
const DashboardPage = lazyScreen(() =>
  import('./finance/dashboard/DashboardPage').then((m) => m.DashboardPage),
);
const ReportsPage = lazyScreen(() =>
  import('./finance/reports/ReportsPage').then((m) => m.ReportsPage),
);
const ReferralsPage = lazyScreen(() =>
  import('./finance/referrals/ReferralsPage').then((m) => m.ReferralsPage),
);
const WalletPage = lazyScreen(() =>
  import('./finance/wallet/WalletPage').then((m) => m.WalletPage),
);
const SettingsPage = lazyScreen(() =>
  import('./admin/settings/SettingsPage').then((m) => m.SettingsPage),
);
const BranchesPage = lazyScreen(() =>
  import('./admin/branches/BranchesPage').then((m) => m.BranchesPage),
);
const BranchDetailPage = lazyScreen(() =>
  import('./admin/branches/BranchDetailPage').then((m) => m.BranchDetailPage),
);
const StaffManagementPage = lazyScreen(() =>
  import('./admin/staff/StaffManagementPage').then((m) => m.StaffManagementPage),
);
const AuditLogsPage = lazyScreen(() =>
  import('./admin/audit/AuditLogsPage').then((m) => m.AuditLogsPage),
);
const ExpensesPage = lazyScreen(() =>
  import('./finance/expenses/ExpensesPage').then((m) => m.ExpensesPage),
);
const DebtorsPage = lazyScreen(() =>
  import('./finance/debts/DebtsPage').then((m) => m.DebtorsPage),
);
const CreditorsPage = lazyScreen(() =>
  import('./finance/debts/DebtsPage').then((m) => m.CreditorsPage),
);
const FashionPosPage = lazyScreen(() =>
  import('./fashion/pos/FashionPosPage').then((m) => m.FashionPosPage),
);
const FashionOrdersPage = lazyScreen(() =>
  import('./fashion/orders/FashionOrdersPage').then((m) => m.FashionOrdersPage),
);
const FashionStockPage = lazyScreen(() =>
  import('./fashion/stock/FashionStockPage').then((m) => m.FashionStockPage),
);
const FashionClientsPage = lazyScreen(() =>
  import('./fashion/clients/FashionClientsPage').then((m) => m.FashionClientsPage),
);

/** A text argument of a detail tab; tabs restored from storage may carry anything. */
const textParam = (value: unknown) => (typeof value === 'string' ? value : '');

/**
 * Page id → screen. Each open tab gets its own instance, so two ids served by one screen
 * (sales history and fashion sales, for example) keep separate state.
 */
export const pageRegistry: PageRegistry = {
  pages: {
    dashboard: () => <DashboardPage />,
    pos: () => <PosPage />,
    sales_history: () => <SalesHistoryPage />,
    catalog_management: () => <CatalogPage />,
    invoices: () => <InvoicesPage />,
    estimates: () => <EstimatesPage />,
    customers: () => <CustomersPage />,
    referrals: () => <ReferralsPage />,
    inventory_main: () => <StockListPage />,
    category_management: () => <CategoriesPage />,
    barcode_management: () => <BarcodeManagementPage />,
    expiry_management: () => <ExpiryManagementPage />,
    stock_analytics: () => <BuyingAnalyticsPage />,
    sales_analytics: () => <SalesAnalyticsPage />,
    suppliers: () => <SuppliersPage />,
    wallet: () => <WalletPage />,
    expenses: () => <ExpensesPage />,
    debtors: () => <DebtorsPage />,
    creditors: () => <CreditorsPage />,
    reports: () => <ReportsPage />,
    settings: () => <SettingsPage />,
    staff_permissions: () => <SettingsPage initialTab="staff" />,
    branches: () => <BranchesPage />,
    staff_management: () => <StaffManagementPage />,
    audit_logs: () => <AuditLogsPage />,
    fashion_pos: () => <FashionPosPage />,
    fashion_sales: () => <SalesHistoryPage />,
    fashion_orders: () => <FashionOrdersPage />,
    fashion_customers: () => <FashionClientsPage />,
    fashion_designs: () => <CatalogPage />,
    fashion_measurements: () => <FashionClientsPage />,
    fashion_inventory: () => <FashionStockPage />,
    fashion_analytics: () => <SalesAnalyticsPage />,
  },
  details: {
    'customer_detail:': (params) => (
      <CustomerDetailPage
        customerId={textParam(params.customerId)}
        customerName={textParam(params.customerName)}
      />
    ),
    'branch_detail:': (params) => (
      <BranchDetailPage
        branchId={textParam(params.branchId)}
        branchName={textParam(params.branchName) || undefined}
      />
    ),
    'sale_detail:': (params) => <SaleDetailPage saleId={textParam(params.saleId)} />,
    'item_detail:': (params) => (
      <ItemDetailPage itemId={textParam(params.itemId)} itemName={textParam(params.itemName)} />
    ),
  },
};
