import { render, screen, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';

import { useAuthStore } from '../../core/auth/auth-store';
import type { Sale } from '../../core/records/sale';

import { ReceiptModal } from './ReceiptModal';

const pendingSale = {
  _id: 'PENDING-1750000000000',
  invoiceNo: 'PENDING-1750000000000',
  createdAt: '2026-03-01T10:00:00.000Z',
  customerName: 'Walk-in Customer',
  items: [
    {
      itemId: 'r',
      name: 'Rice',
      packageType: 'carton',
      quantity: 2,
      sellingPrice: 500,
      discount: 0,
    },
    {
      itemId: 'b',
      name: 'Beans',
      packageType: 'piece',
      quantity: 1,
      sellingPrice: 300,
      discount: 0,
    },
  ],
  globalDiscount: 100,
  totalAmount: 1200,
  paymentMethod: 'cash',
  isSplitPayment: false,
} as Sale;

function renderReceipt(sale: Sale | null, onClose = vi.fn()) {
  render(<ReceiptModal sale={sale} onClose={onClose} />);
  return onClose;
}

describe('ReceiptModal', () => {
  beforeEach(() => {
    useAuthStore.setState({ user: null, businessProfile: null });
  });

  it('shows nothing without a sale', () => {
    renderReceipt(null);
    expect(screen.queryByRole('dialog')).toBeNull();
  });

  it('prints a sale kept offline with its pending notice left off the paper', () => {
    renderReceipt(pendingSale);
    const banner = screen.getByText('⚠ PENDING SYNC — will upload once back online');
    expect(banner).toHaveClass('no-print');
    expect(screen.getByText('PENDING-1750000000000')).toBeInTheDocument();
    expect(screen.getByText('Total Discount').parentElement).toHaveTextContent('-₦100');
    expect(screen.getByText('TOTAL').parentElement).toHaveTextContent('₦1,200');
    expect(screen.getByText('Paid via cash')).toBeInTheDocument();
    expect(screen.getByText('Walk-in Customer')).toBeInTheDocument();
    const rice = screen.getByText('Rice').closest('tr');
    expect(rice).not.toBeNull();
    expect(within(rice as HTMLElement).getAllByText('₦1,000')).toHaveLength(1);
  });

  it('reaches the paper: nothing around the card is left out of the print', () => {
    renderReceipt(pendingSale);
    const card = document.querySelector('.receipt-modal-content');
    expect(card).not.toBeNull();
    for (let node = card?.parentElement; node; node = node.parentElement) {
      expect(node).not.toHaveClass('no-print');
    }
    expect(card?.querySelector('.printable-receipt')).not.toBeNull();
  });

  it('heads the receipt with fixed texts when the user has no business details', () => {
    renderReceipt(pendingSale);
    expect(screen.getByText('MY BUSINESS')).toBeInTheDocument();
    expect(screen.getByText('Business Address')).toBeInTheDocument();
    expect(screen.getByText('Tel: N/A')).toBeInTheDocument();
    expect(screen.queryByText(/Email:/)).toBeNull();
    expect(screen.getByText('Served By: Cashier')).toBeInTheDocument();
  });

  it('prints the application logo with a hint until the business uploads its own', () => {
    renderReceipt(pendingSale);
    expect(screen.getByAltText('Logo').getAttribute('src')).toMatch(/logo/);
    expect(
      screen.getByText('Upload your logo in Settings to use your custom receipt branding.'),
    ).toHaveClass('no-print');
  });

  it('prints the business logo when the profile has one', () => {
    useAuthStore.setState({ businessProfile: { logo: 'https://cdn.example/shop.png' } });
    renderReceipt(pendingSale);
    expect(screen.getByAltText('Logo')).toHaveAttribute('src', 'https://cdn.example/shop.png');
    expect(screen.queryByText(/Upload your logo/)).toBeNull();
  });

  it.each<[string, Partial<Sale>, string, [string, string][]]>([
    [
      'partial',
      { paymentMethod: 'partial', amountPaid: 500 },
      'Partial Paid',
      [
        ['Paid', '₦500'],
        ['Balance', '₦700'],
      ],
    ],
    [
      'debt',
      { paymentMethod: 'debt' },
      'Recorded as Debt',
      [
        ['Paid so far', '₦0'],
        ['Balance', '₦1,200'],
      ],
    ],
  ])('shows what a pending %s sale still owes', (_mode, fields, title, rows) => {
    renderReceipt({ ...pendingSale, ...fields });
    const block = screen.getByText(title).parentElement as HTMLElement;
    for (const [label, amount] of rows) {
      expect(within(block).getByText(label).parentElement).toHaveTextContent(amount);
    }
  });

  it('shows both parts of a split payment beside the bank method', () => {
    renderReceipt({
      ...pendingSale,
      _id: 's1',
      paymentMethod: 'bank',
      isSplitPayment: true,
      splitPayment: { cash: 700, bank: 500 },
    });
    expect(screen.getByText('Paid via bank')).toBeInTheDocument();
    expect(screen.getByText('Cash: ₦700')).toBeInTheDocument();
    expect(screen.getByText('Bank: ₦500')).toBeInTheDocument();
    expect(screen.queryByText(/PENDING SYNC/)).toBeNull();
  });

  it('prints through the web view and closes on request', async () => {
    const print = vi.spyOn(window, 'print').mockImplementation(() => {});
    const onClose = renderReceipt(pendingSale);
    await userEvent.click(screen.getByRole('button', { name: 'Print Receipt' }));
    expect(print).toHaveBeenCalledOnce();
    await userEvent.click(screen.getByRole('button', { name: 'Close' }));
    expect(onClose).toHaveBeenCalledOnce();
  });
});
