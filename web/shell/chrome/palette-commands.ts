export interface PaletteCommand {
  id: string;
  label: string;
  icon: string;
  group: 'Navigation' | 'Actions';
  /** A hint only: no key is bound to it. */
  shortcut: string;
  action: 'navigate';
  target: string;
}

function navigate(
  id: string,
  label: string,
  icon: string,
  group: PaletteCommand['group'],
  target: string,
  shortcut = '',
): PaletteCommand {
  return { id, label, icon, group, shortcut, action: 'navigate', target };
}

export const paletteCommands: readonly PaletteCommand[] = [
  navigate('nav_dashboard', 'Go to Dashboard', 'Home', 'Navigation', 'dashboard'),
  navigate('nav_pos', 'Open POS', 'CreditCard', 'Navigation', 'pos'),
  navigate('nav_invoices', 'Open Invoices', 'FileText', 'Navigation', 'invoices'),
  navigate('nav_inventory', 'Open Inventory', 'Package', 'Navigation', 'inventory_main'),
  navigate('nav_reports', 'Open Reports', 'BarChart', 'Navigation', 'reports'),
  navigate('new_sale', 'New Sale', 'ShoppingCart', 'Actions', 'pos', 'Ctrl+N'),
  navigate('new_invoice', 'Create Invoice', 'PenTool', 'Actions', 'invoices'),
  navigate('new_client', 'Add Customer', 'UserPlus', 'Actions', 'customers'),
  navigate('new_expense', 'Add Expense', 'Banknote', 'Actions', 'expenses'),
];

/** Entries whose label or group contains the query, ignoring case, in table order. */
export function filterCommands(commands: readonly PaletteCommand[], query: string) {
  if (query === '') return [...commands];
  const needle = query.toLowerCase();
  return commands.filter(
    (command) =>
      command.label.toLowerCase().includes(needle) || command.group.toLowerCase().includes(needle),
  );
}
