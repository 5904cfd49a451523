import { render, screen, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { http, HttpResponse } from 'msw';

import type { Sale } from '../../core/records/sale';
import { useToastStore } from '../../core/toast/toast-store';
import { useWorkspaceStore } from '../../core/workspace/workspace-store';
import { buildSale, buildSaleItem } from '../../test/msw/builders';
import { failWith } from '../../test/msw/handlers/errors';
import { apiUrl, server, startMockService } from '../../test/msw/server';
import { resetShellStores, signIn } from '../../test/shell-fixtures';

import { SaleDetailPage } from './SaleDetailPage';

startMockService();

function renderDetail(sale: Sale, wrapped = true) {
  server.use(
    http.get(apiUrl(`/sales/${sale._id}`), () =>
      HttpResponse.json(wrapped ? { data: sale } : sale),
    ),
  );
  render(<SaleDetailPage saleId={sale._id} />);
  return userEvent.setup();
}

const card = (label: string) =>
  screen.getByText(label, { selector: '.finance-card-label' }).nextElementSibling?.textContent;
const total = (label: string) =>
  screen.getByText(label, { selector: '.sale-detail-total span' }).nextElementSibling?.textContent;

beforeEach(() => {
  resetShellStores();
  useToastStore.setState({ toasts: [] });
  signIn('BUSINESS_OWNER');
});

describe('the sale detail', () => {
  it('shows the populated branch and cashier, the lines and the partial payment', async () => {
    renderDetail(
      buildSale({
        _id: 'abc0123456789def1e4f5a6b',
        invoiceNo: '',
        paymentMethod: 'partial',
        branchId: { _id: 'b', branchName: 'Yaba', location: 'Lagos' } as never,
        cashierId: { _id: 'u', name: 'Folasade Adebayo' } as never,
        items: [
          buildSaleItem({ name: 'Rice 5kg', quantity: 2, sellingPrice: 9500, discount: 500 }),
          buildSaleItem({
            name: undefined,
            itemId: 'i2',
            packageType: undefined,
            quantity: 0.25,
            sellingPrice: 1000,
          }),
        ],
        // Without a whole-sale discount on record, the service's discount total shows.
        globalDiscount: undefined,
        totalDiscount: 500,
        totalAmount: 18750,
        amountPaid: 5000,
        balanceAmount: 13750,
      }),
      false,
    );
    expect(await screen.findByRole('heading', { name: 'Order 1E4F5A6B' })).toBeInTheDocument();
    expect(screen.getByText('PARTIAL')).toHaveClass('badge-warning');
    expect([card('Customer'), card('Branch'), card('Cashier')]).toEqual([
      'Walk-in Customer',
      'Yaba',
      'Folasade Adebayo',
    ]);
    const lines = screen
      .getAllByRole('row')
      .slice(1)
      .map((row) =>
        within(row)
          .getAllByRole('cell')
          .map((cell) => cell.textContent),
      );
    expect(lines).toEqual([
      ['Rice 5kg', 'piece', '2', '₦9,500', '-₦500', '₦18,500'],
      ['Item', '—', '0.25', '₦1,000', '—', '₦250'],
    ]);
    expect([total('Subtotal'), total('Discount'), total('Total')]).toEqual([
      '₦19,250',
      '-₦500',
      '₦18,750',
    ]);
    expect([total('Amount Paid'), total('Balance Owed')]).toEqual(['₦5,000', '₦13,750']);
  });

  it('names the recorded salesperson when the cashier is only an id, and the split parts', async () => {
    renderDetail(
      buildSale({
        _id: 's1',
        invoiceNo: 'RCT-7',
        cashierId: 'user-9',
        salesperson: 'Bola Ade',
        branchId: 'branch-1',
        paymentMethod: 'bank',
        isSplitPayment: true,
        splitPayment: { cash: 400, bank: 600 },
      }),
    );
    await screen.findByRole('heading', { name: 'Order RCT-7' });
    expect([card('Branch'), card('Cashier')]).toEqual(['—', 'Bola Ade']);
    expect([total('Cash'), total('Bank')]).toEqual(['₦400', '₦600']);
    expect(screen.queryByText('Discount', { selector: '.sale-detail-total span' })).toBeNull();
  });

  it('goes back to the history and prints from the receipt', async () => {
    const user = renderDetail(buildSale({ _id: 's1', invoiceNo: 'RCT-7' }));
    await user.click(await screen.findByRole('button', { name: 'Print Receipt' }));
    expect(screen.getByRole('dialog', { name: 'Receipt' })).toBeInTheDocument();
    await user.click(screen.getByRole('button', { name: 'Back' }));
    expect(useWorkspaceStore.getState().activeTabId).toBe('sales_history');
  });

  it('says the order was not found when it cannot be loaded', async () => {
    vi.spyOn(console, 'error').mockImplementation(() => {});
    server.use(failWith('get', '/sales/gone', 404, { message: 'Sale not found' }));
    render(<SaleDetailPage saleId="gone" />);
    expect(await screen.findByText('Order not found.')).toBeInTheDocument();
    expect(useToastStore.getState().toasts.map((t) => t.message)).toContain(
      'Failed to load order details.',
    );
  });
});
