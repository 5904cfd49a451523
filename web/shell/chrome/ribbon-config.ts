import type { PageCommand } from './page-commands';

export const comingSoonMessage = 'Feature coming soon in the next update!';

export type RibbonAction =
  | { kind: 'comingSoon' }
  | { kind: 'sync' }
  | { kind: 'open'; pageId: string }
  | { kind: 'message'; text: string }
  /** Asks the page to act, then says what was done; nothing is said when the page refuses. */
  | { kind: 'command'; command: PageCommand; text: string }
  | { kind: 'none' };

export interface RibbonButton {
  label: string;
  icon: string;
  action: RibbonAction;
}

export interface RibbonGroup {
  label: string;
  buttons: RibbonButton[];
}

const comingSoon: RibbonAction = { kind: 'comingSoon' };
const sync: RibbonAction = { kind: 'sync' };

const ribbons: Readonly<Record<string, RibbonGroup[]>> = {
  dashboard: [
    {
      label: 'View',
      buttons: [
        { label: 'Today', icon: 'Calendar', action: comingSoon },
        { label: 'This Week', icon: 'Calendar', action: comingSoon },
        { label: 'This Month', icon: 'Calendar', action: comingSoon },
      ],
    },
    { label: 'Action', buttons: [{ label: 'Refresh', icon: 'RefreshCw', action: sync }] },
  ],
  pos: [
    {
      label: 'Actions',
      buttons: [
        {
          label: 'New Sale',
          icon: 'ShoppingCart',
          action: { kind: 'command', command: 'newSale', text: 'Cart cleared for a new sale.' },
        },
        { label: 'Refund', icon: 'Undo', action: { kind: 'open', pageId: 'sales_history' } },
        {
          label: 'Print Receipts',
          icon: 'Printer',
          action: { kind: 'open', pageId: 'sales_history' },
        },
      ],
    },
    {
      label: 'Drawer',
      buttons: [
        {
          label: 'Open Drawer',
          icon: 'LockOpen',
          action: { kind: 'message', text: 'Drawer open command sent to printer/hub.' },
        },
      ],
    },
  ],
  invoices: [
    {
      label: 'Actions',
      buttons: [
        { label: 'Generate Invoice', icon: 'FileText', action: comingSoon },
        { label: 'Email Receipt', icon: 'Mail', action: comingSoon },
        { label: 'Export PDF', icon: 'Download', action: comingSoon },
      ],
    },
  ],
  inventory_main: [
    {
      label: 'Manage',
      buttons: [
        { label: 'Add Item', icon: 'Plus', action: { kind: 'none' } },
        { label: 'Update Stock', icon: 'PenLine', action: comingSoon },
        { label: 'Import CSV', icon: 'FileSpreadsheet', action: comingSoon },
      ],
    },
    {
      label: 'Filter',
      buttons: [{ label: 'Low Stock Only', icon: 'TriangleAlert', action: comingSoon }],
    },
  ],
};

const defaultRibbon: RibbonGroup[] = [
  {
    label: 'General',
    buttons: [
      { label: 'Refresh Data', icon: 'RefreshCw', action: sync },
      { label: 'Export', icon: 'Download', action: comingSoon },
    ],
  },
];

/** Chosen by the exact tab id: detail tabs and unlisted pages get the general ribbon. */
export function ribbonFor(activeTabId: string): RibbonGroup[] {
  return ribbons[activeTabId] ?? defaultRibbon;
}
