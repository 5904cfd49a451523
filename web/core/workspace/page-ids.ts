/** Pages that open from the navigation, the palette and the toolbar. */
export const titledPageIds = [
  'dashboard',
  'pos',
  'sales_history',
  'billing',
  'invoices',
  'estimates',
  'customers',
  'referrals',
  'inventory_main',
  'category_management',
  'catalog_management',
  'barcode_management',
  'expiry_management',
  'stock_analytics',
  'sales_analytics',
  'suppliers',
  'requests',
  'alerts',
  'wallet',
  'expenses',
  'debtors',
  'creditors',
  'reports',
  'insights',
  'settings',
  'staff_permissions',
  'branches',
  'staff_management',
  'audit_logs',
] as const;

/** The fashion menu opens these without a title, so their tabs read as the id itself. */
export const fashionPageIds = [
  'fashion_pos',
  'fashion_sales',
  'fashion_orders',
  'fashion_customers',
  'fashion_designs',
  'fashion_measurements',
  'fashion_inventory',
  'fashion_analytics',
] as const;

/** Titled pages without a screen yet; the router shows its work-in-progress view for them. */
export const placeholderPageIds = ['billing', 'requests', 'alerts', 'insights'] as const;

export type TitledPageId = (typeof titledPageIds)[number];
export type FashionPageId = (typeof fashionPageIds)[number];
export type PageId = TitledPageId | FashionPageId;

export const tabTitles: Readonly<Record<TitledPageId, string>> = {
  dashboard: 'Dashboard',
  pos: 'POS',
  sales_history: 'Sales History',
  billing: 'Billing',
  invoices: 'Invoices',
  estimates: 'Estimates',
  customers: 'Customers',
  referrals: 'Referrals',
  inventory_main: 'Inventory',
  category_management: 'Categories',
  catalog_management: 'Catalog',
  barcode_management: 'Barcode Management',
  expiry_management: 'Expiry Management',
  stock_analytics: 'Buying Analytics',
  sales_analytics: 'Sales Analytics',
  suppliers: 'Suppliers',
  requests: 'Requests',
  alerts: 'Alerts',
  wallet: 'Wallet',
  expenses: 'Expenses',
  debtors: 'Debtors',
  creditors: 'Creditors',
  reports: 'Reports',
  insights: 'Insights',
  settings: 'Settings',
  staff_permissions: 'Staff & Permissions',
  branches: 'Branches',
  staff_management: 'Staff Management',
  audit_logs: 'Audit Logs',
};

/** A detail tab is one of these prefixes followed by the record id, so each record opens once. */
export const detailPrefixes = [
  'sale_detail:',
  'customer_detail:',
  'item_detail:',
  'branch_detail:',
] as const;

export type DetailPrefix = (typeof detailPrefixes)[number];

export function detailPageId(prefix: DetailPrefix, recordId: string): string {
  return `${prefix}${recordId}`;
}

/** The prefix of a detail id (`sale_detail:` for `sale_detail:42`), or undefined for a plain page. */
export function detailPrefixOf(pageId: string): DetailPrefix | undefined {
  return detailPrefixes.find((prefix) => pageId.startsWith(prefix));
}

/** The default title of a page id: its entry in `tabTitles`, else the id itself. */
export function defaultTabTitle(pageId: string): string {
  return Object.hasOwn(tabTitles, pageId) ? tabTitles[pageId as TitledPageId] : pageId;
}
