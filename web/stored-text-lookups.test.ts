import { staffRoleLabel } from './admin/staff/staff-form';
import { paymentMethodLabel, type SaleStatus } from './core/records/sale';
import { debtStatusBadge } from './finance/debts/debt-display';
import { walletStatusBadge } from './finance/wallet/wallet-display';
import { barcodeSourceLabel } from './inventory/barcodes/barcode-source';
import { customerStatusBadge, customerStatusChip } from './inventory/customers/customer-display';
import { catalogTypeBadge } from './sales/catalog/catalog-item';
import { estimateStatusBadge, invoiceStatusBadge } from './sales/documents/document-kinds';
import { paymentMethodBadge, saleStatusBadge } from './sales/history/sale-badges';

// Statuses, roles, types and sources arrive as stored text. Names every object inherits must be
// looked up like any other unknown value: shown as they came, never as what the prototype holds
// ("__proto__" brought the customers page down; "toString" gave an empty badge).
const inheritedNames = ['__proto__', 'constructor', 'toString', 'hasOwnProperty', 'valueOf'];

type Look = { text: string; className: string };

const badges: [string, (value: string) => Look, string][] = [
  ['customerStatusBadge', customerStatusBadge, 'badge badge-info'],
  ['customerStatusChip', customerStatusChip, 'badge badge-info'],
  ['invoiceStatusBadge', invoiceStatusBadge, 'badge badge-info'],
  ['estimateStatusBadge', estimateStatusBadge, 'badge badge-info'],
  ['paymentMethodBadge', (value) => paymentMethodBadge(value), 'badge badge-info'],
  [
    'saleStatusBadge',
    (status) => saleStatusBadge({ status: status as SaleStatus }),
    'badge badge-success',
  ],
  [
    'debtStatusBadge',
    (status) => {
      const look = debtStatusBadge(status);
      return { text: look.label, className: look.className };
    },
    'badge-info',
  ],
  [
    'walletStatusBadge',
    (status) => ({ text: status, className: walletStatusBadge(status) }),
    'badge-info',
  ],
];

describe('lookups of stored text', () => {
  describe.each(badges)('%s', (_name, badge, unknownClass) => {
    it.each(inheritedNames)('shows %j as it came, as an unknown value', (value) => {
      const look = badge(value);
      expect(look.className).toBe(unknownClass);
      expect(look.text.toLowerCase()).toBe(value.toLowerCase());
    });
  });

  it.each(inheritedNames)('labels %j as it came, or as nothing known', (value) => {
    expect(paymentMethodLabel(value)).toBe(value);
    expect(staffRoleLabel(value)).toBe(value.replaceAll('_', ' '));
    expect(barcodeSourceLabel(value)).toBe('—');
    expect(catalogTypeBadge(value)).toEqual({
      text: value.charAt(0).toUpperCase() + value.slice(1),
      className: 'badge badge-success',
    });
  });

  it('still knows its own entries', () => {
    expect(customerStatusBadge('ARCHIVED')).toEqual({
      text: 'Archived',
      className: 'badge badge-info',
    });
    expect(debtStatusBadge('PAID')).toEqual({ label: 'Paid', className: 'badge-success' });
    expect(walletStatusBadge('REJECTED')).toBe('badge-danger');
    expect(paymentMethodLabel('family_wallet')).toBe('Family Wallet');
    expect(barcodeSourceLabel('MANUFACTURER')).toBe('Manufacturer');
  });
});
