import { detailPrefixOf, type DetailPrefix, type PageId } from '../workspace/page-ids';

import type { UserRole } from './roles';

export interface PermissionEntry {
  key: CataloguePermissionKey;
  label: string;
}

/** What the staff permission editor offers, group by group. */
export const permissionCatalogue = [
  {
    label: 'Reports & Analytics',
    permissions: [
      { key: 'view_reports', label: 'View Reports' },
      { key: 'view_analytics', label: 'View Analytics' },
    ],
  },
  {
    label: 'Inventory',
    permissions: [
      { key: 'view_inventory', label: 'View Inventory' },
      { key: 'manage_inventory', label: 'Manage Inventory' },
      { key: 'view_expiry', label: 'View Expiry Tracking' },
      { key: 'manage_expiry', label: 'Manage Expiry Tracking' },
    ],
  },
  {
    label: 'Sales & POS',
    permissions: [
      { key: 'create_sales', label: 'Create Sales (POS)' },
      { key: 'view_sales_history', label: 'View Sales History' },
      { key: 'process_refund', label: 'Process Refunds' },
    ],
  },
  {
    label: 'Finance',
    permissions: [
      { key: 'view_expenses', label: 'View Expenses' },
      { key: 'manage_expenses', label: 'Manage Expenses' },
      { key: 'view_debtors', label: 'View Debtors' },
      { key: 'manage_debtors', label: 'Manage Debtors' },
    ],
  },
  {
    label: 'Documents',
    permissions: [
      { key: 'view_invoices', label: 'View Invoices' },
      { key: 'manage_invoices', label: 'Manage Invoices' },
      { key: 'view_estimates', label: 'View Estimates' },
      { key: 'manage_estimates', label: 'Manage Estimates' },
    ],
  },
  {
    label: 'Clients & Catalog',
    permissions: [
      { key: 'view_clients', label: 'View Clients' },
      { key: 'manage_clients', label: 'Manage Clients' },
      { key: 'view_catalog', label: 'View Catalog' },
      { key: 'manage_catalog', label: 'Manage Catalog' },
    ],
  },
  {
    label: 'Suppliers',
    permissions: [
      { key: 'view_suppliers', label: 'View Suppliers' },
      { key: 'manage_suppliers', label: 'Manage Suppliers' },
    ],
  },
  {
    label: 'Customers',
    permissions: [
      { key: 'view_customers', label: 'View Customers' },
      { key: 'manage_customers', label: 'Manage Customers' },
    ],
  },
] as const satisfies readonly {
  label: string;
  permissions: readonly { key: string; label: string }[];
}[];

export type CataloguePermissionKey =
  (typeof permissionCatalogue)[number]['permissions'][number]['key'];

/** Page keys of the fashion pages; the editor never offers them, only the service grants them. */
export const fashionPermissionKeys = [
  'manage_fashion_orders',
  'view_fashion_customers',
  'manage_fashion_designs',
  'view_fashion_measurements',
  'view_fashion_analytics',
] as const;

export type FashionPermissionKey = (typeof fashionPermissionKeys)[number];
export type PermissionKey = CataloguePermissionKey | FashionPermissionKey;

export const cataloguePermissionKeys: readonly CataloguePermissionKey[] =
  permissionCatalogue.flatMap((group) => group.permissions.map((entry) => entry.key));

export const permissionKeys: readonly PermissionKey[] = [
  ...cataloguePermissionKeys,
  ...fashionPermissionKeys,
];

/** A page, or every detail tab of one prefix: what the access tables list. */
type GatedPage = PageId | DetailPrefix;

/** The key each page needs; detail ids are listed by their prefix. Pages not listed need none. */
export const pagePermissions: Readonly<Partial<Record<GatedPage, PermissionKey>>> = {
  pos: 'create_sales',
  fashion_pos: 'create_sales',
  sales_history: 'view_sales_history',
  fashion_sales: 'view_sales_history',
  'sale_detail:': 'view_sales_history',
  customers: 'view_customers',
  'customer_detail:': 'view_customers',
  inventory_main: 'view_inventory',
  'item_detail:': 'view_inventory',
  category_management: 'view_inventory',
  barcode_management: 'view_inventory',
  fashion_inventory: 'view_inventory',
  expiry_management: 'view_expiry',
  stock_analytics: 'view_analytics',
  sales_analytics: 'view_analytics',
  suppliers: 'view_suppliers',
  expenses: 'view_expenses',
  debtors: 'view_debtors',
  creditors: 'view_debtors',
  reports: 'view_reports',
  catalog_management: 'view_catalog',
  invoices: 'view_invoices',
  estimates: 'view_estimates',
  fashion_orders: 'manage_fashion_orders',
  fashion_customers: 'view_fashion_customers',
  fashion_measurements: 'view_fashion_measurements',
  fashion_designs: 'manage_fashion_designs',
  fashion_analytics: 'view_fashion_analytics',
};

/** The key a page or detail tab needs, or undefined when it needs none. */
export function pagePermissionFor(tabId: string): PermissionKey | undefined {
  const lookup = gatedPageOf(tabId);
  return Object.hasOwn(pagePermissions, lookup) ? pagePermissions[lookup as GatedPage] : undefined;
}

/** The entry a tab id is listed under: its detail prefix, else the id itself. */
function gatedPageOf(tabId: string): string {
  return detailPrefixOf(tabId) ?? tabId;
}

/** Pages for the business's owner only: they need one of these roles rather than a key. */
export const businessManagementPages = [
  'branches',
  'branch_detail:',
  'staff_management',
  'staff_permissions',
  'audit_logs',
] as const satisfies readonly GatedPage[];

export const businessManagementRoles: readonly UserRole[] = ['BUSINESS_OWNER', 'SUPER_ADMIN'];

export function isBusinessManagementPage(tabId: string): boolean {
  return (businessManagementPages as readonly string[]).includes(gatedPageOf(tabId));
}
