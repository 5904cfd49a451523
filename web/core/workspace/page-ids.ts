interface PageEntry {
  /** The tab's title; a page without one (the fashion menu's) shows its id as the title. */
  title?: string;
  /** No screen yet: the router shows its work-in-progress view. */
  placeholder?: true;
}

/**
 * Every page the workspace opens, one entry each. The permission table, the rail's menus, the
 * page table and the commands name pages by these ids, so a misspelt id fails the type check.
 */
const pageTable = {
  dashboard: { title: 'Dashboard' },
  pos: { title: 'POS' },
  sales_history: { title: 'Sales History' },
  billing: { title: 'Billing', placeholder: true },
  invoices: { title: 'Invoices' },
  estimates: { title: 'Estimates' },
  customers: { title: 'Customers' },
  referrals: { title: 'Referrals' },
  inventory_main: { title: 'Inventory' },
  category_management: { title: 'Categories' },
  catalog_management: { title: 'Catalog' },
  barcode_management: { title: 'Barcode Management' },
  expiry_management: { title: 'Expiry Management' },
  stock_analytics: { title: 'Buying Analytics' },
  sales_analytics: { title: 'Sales Analytics' },
  suppliers: { title: 'Suppliers' },
  requests: { title: 'Requests', placeholder: true },
  alerts: { title: 'Alerts', placeholder: true },
  wallet: { title: 'Wallet' },
  expenses: { title: 'Expenses' },
  debtors: { title: 'Debtors' },
  creditors: { title: 'Creditors' },
  reports: { title: 'Reports' },
  insights: { title: 'Insights', placeholder: true },
  settings: { title: 'Settings' },
  staff_permissions: { title: 'Staff & Permissions' },
  branches: { title: 'Branches' },
  staff_management: { title: 'Staff Management' },
  audit_logs: { title: 'Audit Logs' },
  fashion_pos: {},
  fashion_sales: {},
  fashion_orders: {},
  fashion_customers: {},
  fashion_designs: {},
  fashion_measurements: {},
  fashion_inventory: {},
  fashion_analytics: {},
} as const satisfies Readonly<Record<string, PageEntry>>;

export type PageId = keyof typeof pageTable;

const pageIds = Object.keys(pageTable) as PageId[];
const entryOf = (id: PageId): PageEntry => pageTable[id];

/** Pages that open from the navigation, the palette and the toolbar. */
export const titledPageIds: readonly PageId[] = pageIds.filter((id) => entryOf(id).title);

/** The fashion menu opens these without a title, so their tabs read as the id itself. */
export const fashionPageIds: readonly PageId[] = pageIds.filter((id) => !entryOf(id).title);

/** Titled pages without a screen yet. */
export const placeholderPageIds: readonly PageId[] = pageIds.filter(
  (id) => entryOf(id).placeholder,
);

export const tabTitles: Readonly<Partial<Record<PageId, string>>> = Object.fromEntries(
  titledPageIds.map((id) => [id, entryOf(id).title]),
);

/** A detail tab is one of these prefixes followed by the record id, so each record opens once. */
export const detailPrefixes = [
  'sale_detail:',
  'customer_detail:',
  'item_detail:',
  'branch_detail:',
] as const;

export type DetailPrefix = (typeof detailPrefixes)[number];
export type DetailTabId = `${DetailPrefix}${string}`;
/** What a tab may be opened as: a page, or a record's detail page. */
export type TabId = PageId | DetailTabId;

/** The tab id of one record's detail page; every detail tab is opened under this id. */
export function detailPageId(prefix: DetailPrefix, recordId: string): DetailTabId {
  return `${prefix}${recordId}`;
}

/** The prefix of a detail id (`sale_detail:` for `sale_detail:42`), or undefined for a plain page. */
export function detailPrefixOf(tabId: string): DetailPrefix | undefined {
  return detailPrefixes.find((prefix) => tabId.startsWith(prefix));
}

/** The page a tab id names, or undefined for a detail tab or an id no page has. */
export function pageIdOf(tabId: string): PageId | undefined {
  return Object.hasOwn(pageTable, tabId) ? (tabId as PageId) : undefined;
}

/** The default title of a tab id: its page's title, else the id itself. */
export function defaultTabTitle(tabId: string): string {
  const pageId = pageIdOf(tabId);
  return (pageId && entryOf(pageId).title) || tabId;
}
