import { pageIdOf, type PageId } from '../../core/workspace/page-ids';

import type { PageCommand } from './page-commands';

export const comingSoonMessage = 'Feature coming soon in the next update!';

export type CommandAction =
  | { kind: 'open'; pageId: PageId }
  | { kind: 'comingSoon' }
  | { kind: 'sync' }
  | { kind: 'message'; text: string }
  /** Asks the page to act, then says what was done; nothing is said when the page refuses. */
  | { kind: 'page'; command: PageCommand; text: string }
  | { kind: 'none' };

export interface Command {
  label: string;
  icon: string;
  action: CommandAction;
  /** The palette shows it as a hint only: no key is bound to it. */
  shortcut?: string;
}

const open = (pageId: PageId): CommandAction => ({ kind: 'open', pageId });
const comingSoon: CommandAction = { kind: 'comingSoon' };
const sync: CommandAction = { kind: 'sync' };

/** Every command of the chrome: the palette, the quick-action button and the ribbon run these. */
const registry = {
  nav_dashboard: { label: 'Go to Dashboard', icon: 'Home', action: open('dashboard') },
  nav_pos: { label: 'Open POS', icon: 'CreditCard', action: open('pos') },
  nav_invoices: { label: 'Open Invoices', icon: 'FileText', action: open('invoices') },
  nav_inventory: { label: 'Open Inventory', icon: 'Package', action: open('inventory_main') },
  nav_reports: { label: 'Open Reports', icon: 'BarChart', action: open('reports') },
  new_sale: { label: 'New Sale', icon: 'ShoppingCart', action: open('pos'), shortcut: 'Ctrl+N' },
  new_invoice: { label: 'Create Invoice', icon: 'PenTool', action: open('invoices') },
  new_client: { label: 'Add Customer', icon: 'UserPlus', action: open('customers') },
  new_expense: { label: 'Add Expense', icon: 'Banknote', action: open('expenses') },
  open_stock_list: { label: 'Add Item', icon: 'Package', action: open('inventory_main') },
  open_customers: { label: 'New Customer', icon: 'Users', action: open('customers') },
  open_invoices: { label: 'New Invoice', icon: 'FileText', action: open('invoices') },
  show_today: { label: 'Today', icon: 'Calendar', action: comingSoon },
  show_this_week: { label: 'This Week', icon: 'Calendar', action: comingSoon },
  show_this_month: { label: 'This Month', icon: 'Calendar', action: comingSoon },
  refresh: { label: 'Refresh', icon: 'RefreshCw', action: sync },
  clear_cart: {
    label: 'New Sale',
    icon: 'ShoppingCart',
    action: { kind: 'page', command: 'newSale', text: 'Cart cleared for a new sale.' },
  },
  refund: { label: 'Refund', icon: 'Undo', action: open('sales_history') },
  print_receipts: { label: 'Print Receipts', icon: 'Printer', action: open('sales_history') },
  open_drawer: {
    label: 'Open Drawer',
    icon: 'LockOpen',
    action: { kind: 'message', text: 'Drawer open command sent to printer/hub.' },
  },
  generate_invoice: { label: 'Generate Invoice', icon: 'FileText', action: comingSoon },
  email_receipt: { label: 'Email Receipt', icon: 'Mail', action: comingSoon },
  export_pdf: { label: 'Export PDF', icon: 'Download', action: comingSoon },
  add_item: { label: 'Add Item', icon: 'Plus', action: { kind: 'none' } },
  update_stock: { label: 'Update Stock', icon: 'PenLine', action: comingSoon },
  import_csv: { label: 'Import CSV', icon: 'FileSpreadsheet', action: comingSoon },
  low_stock_only: { label: 'Low Stock Only', icon: 'TriangleAlert', action: comingSoon },
  refresh_data: { label: 'Refresh Data', icon: 'RefreshCw', action: sync },
  export: { label: 'Export', icon: 'Download', action: comingSoon },
} satisfies Readonly<Record<string, Command>>;

export type CommandId = keyof typeof registry;

export const commands: Readonly<Record<CommandId, Command>> = registry;

// Where each command shows, in the order it shows there.

export interface PaletteEntry {
  id: CommandId;
  group: 'Navigation' | 'Actions';
}

export const paletteEntries: readonly PaletteEntry[] = [
  { id: 'nav_dashboard', group: 'Navigation' },
  { id: 'nav_pos', group: 'Navigation' },
  { id: 'nav_invoices', group: 'Navigation' },
  { id: 'nav_inventory', group: 'Navigation' },
  { id: 'nav_reports', group: 'Navigation' },
  { id: 'new_sale', group: 'Actions' },
  { id: 'new_invoice', group: 'Actions' },
  { id: 'new_client', group: 'Actions' },
  { id: 'new_expense', group: 'Actions' },
];

/** Entries whose command's label or whose group contains the query, ignoring case, in order. */
export function filterPalette(entries: readonly PaletteEntry[], query: string): PaletteEntry[] {
  if (query === '') return [...entries];
  const needle = query.toLowerCase();
  return entries.filter(
    (entry) =>
      commands[entry.id].label.toLowerCase().includes(needle) ||
      entry.group.toLowerCase().includes(needle),
  );
}

export const quickActions: readonly CommandId[] = [
  'new_expense',
  'open_stock_list',
  'open_customers',
  'open_invoices',
  'new_sale',
];

export interface RibbonGroup {
  label: string;
  commands: readonly CommandId[];
}

const ribbons: Readonly<Partial<Record<PageId, readonly RibbonGroup[]>>> = {
  dashboard: [
    { label: 'View', commands: ['show_today', 'show_this_week', 'show_this_month'] },
    { label: 'Action', commands: ['refresh'] },
  ],
  pos: [
    { label: 'Actions', commands: ['clear_cart', 'refund', 'print_receipts'] },
    { label: 'Drawer', commands: ['open_drawer'] },
  ],
  invoices: [{ label: 'Actions', commands: ['generate_invoice', 'email_receipt', 'export_pdf'] }],
  inventory_main: [
    { label: 'Manage', commands: ['add_item', 'update_stock', 'import_csv'] },
    { label: 'Filter', commands: ['low_stock_only'] },
  ],
};

const defaultRibbon: readonly RibbonGroup[] = [
  { label: 'General', commands: ['refresh_data', 'export'] },
];

/** Chosen by the exact tab id: detail tabs and unlisted pages get the general ribbon. */
export function ribbonFor(activeTabId: string): readonly RibbonGroup[] {
  const pageId = pageIdOf(activeTabId);
  return (pageId && ribbons[pageId]) || defaultRibbon;
}
