import { act, render, screen, waitFor, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';

import { useAuthStore } from '../../core/auth/auth-store';
import { BranchesApi } from '../../core/domain/branches-api';
import { CategoriesApi } from '../../core/domain/categories-api';
import { InventoryApi } from '../../core/domain/inventory-api';
import { resolveBranchId } from '../../core/domain/resolve-branch-id';
import {
  draftInMemoryMessage,
  draftNotSavedMessage,
  soldDraftKeptMessage,
  useDraftStore,
} from '../../core/drafts/draft-store';
import { setCurrentOwner } from '../../core/offline/business-owner';
import { submitSale } from '../../core/offline/offline-sales-queue';
import type { InventoryItem } from '../../core/records/inventory-item';
import type { ListResponse } from '../../core/records/list-response';
import type { Sale } from '../../core/records/sale';
import { useToastStore } from '../../core/toast/toast-store';
import { sendPageCommand } from '../../shell/chrome/page-commands';
import { deferred, errorAnswer } from '../../test/answers';
import { testOwner } from '../../test/business-session';

import { PosPage } from './PosPage';
import { checkoutMessages } from './payment-checks';

vi.mock('../../core/domain/inventory-api', () => ({
  InventoryApi: { getItems: vi.fn(), findByBarcode: vi.fn() },
}));
vi.mock('../../core/domain/branches-api', () => ({ BranchesApi: { getBranches: vi.fn() } }));
vi.mock('../../core/domain/categories-api', () => ({
  CategoriesApi: { getBusinessCategories: vi.fn() },
}));
vi.mock('../../core/domain/customers-api', () => ({
  CustomersApi: { getCustomers: vi.fn(), createCustomer: vi.fn() },
}));
vi.mock('../../core/domain/resolve-branch-id', () => ({ resolveBranchId: vi.fn() }));
vi.mock('../../core/offline/offline-sales-queue', () => ({ submitSale: vi.fn() }));
// The session's expiry is announced by the API client; here the test announces it.
const expiry = vi.hoisted(() => ({ listeners: new Set<() => void>() }));
vi.mock('../../core/auth/auth-store', async (importOriginal) => ({
  ...(await importOriginal<typeof import('../../core/auth/auth-store')>()),
  onSessionExpiry: (listener: () => void) => {
    expiry.listeners.add(listener);
    return () => expiry.listeners.delete(listener);
  },
}));
const expireSession = () => act(() => expiry.listeners.forEach((listener) => listener()));

const milk: InventoryItem = { _id: 'milk', name: 'Peak Milk', sellingPricePerPiece: 300 };
const rice: InventoryItem = { _id: 'rice', name: 'Rice 50kg', sellingPricePerPiece: 1000 };
const soap: InventoryItem = {
  _id: 'soap',
  name: 'Soap',
  sellingPricePerCarton: 5000,
  quantityInCarton: 2,
  sellingPricePerPiece: 250,
};

const listOf = (data: InventoryItem[]): ListResponse<InventoryItem> => ({
  data,
  meta: { page: 1, limit: 60, total: data.length, lastPage: 1 },
});

const toasts = () => useToastStore.getState().toasts.map((entry) => entry.message);

function cartLines() {
  const cart = screen.getByRole('region', { name: 'Cart' });
  return within(cart)
    .queryAllByRole('textbox', { name: /^Quantity of/ })
    .map((field) => [field.getAttribute('aria-label'), (field as HTMLInputElement).value]);
}

async function renderPos() {
  const user = userEvent.setup();
  render(<PosPage />);
  await screen.findByText('Peak Milk');
  return user;
}

async function addFromGrid(user: ReturnType<typeof userEvent.setup>, label: string) {
  await user.click(screen.getAllByRole('button', { name: label })[0] as HTMLElement);
}

beforeEach(() => {
  vi.resetAllMocks();
  useAuthStore.setState({
    user: { _id: 'u1', name: 'Tunde', role: 'SHOP_ATTENDANT', branchId: 'b1' },
  });
  // Parked carts are kept per business: one is signed in.
  setCurrentOwner(testOwner);
  useDraftStore.setState({ drafts: [] });
  useToastStore.setState({ toasts: [] });
  vi.mocked(resolveBranchId).mockResolvedValue('b1');
  vi.mocked(BranchesApi.getBranches).mockResolvedValue([{ _id: 'b1', branchName: 'Yaba' }]);
  vi.mocked(CategoriesApi.getBusinessCategories).mockResolvedValue([]);
  vi.mocked(InventoryApi.getItems).mockResolvedValue(listOf([milk, rice, soap]));
});

describe('barcode scanning', () => {
  it('adds items scanned in quick succession in scan order, one lookup at a time', async () => {
    const first = deferred<InventoryItem>();
    const second = deferred<InventoryItem>();
    vi.mocked(InventoryApi.findByBarcode)
      .mockReturnValueOnce(first.promise)
      .mockReturnValueOnce(second.promise);
    const user = await renderPos();
    const field = screen.getByRole('textbox', { name: 'Scan or enter barcode' });

    await user.type(field, '6001{Enter}6002{Enter}');
    expect(field).toHaveValue('');
    expect(InventoryApi.findByBarcode).toHaveBeenCalledTimes(1);
    expect(InventoryApi.findByBarcode).toHaveBeenLastCalledWith('6001');

    await act(async () => first.resolve(milk));
    await waitFor(() => expect(InventoryApi.findByBarcode).toHaveBeenLastCalledWith('6002'));
    await act(async () => second.resolve(rice));

    await waitFor(() =>
      expect(cartLines()).toEqual([
        ['Quantity of Peak Milk (piece)', '1'],
        ['Quantity of Rice 50kg (piece)', '1'],
      ]),
    );
    expect(toasts()).toEqual(['Added Peak Milk', 'Added Rice 50kg']);
    expect(field).toHaveFocus();
  });

  it('says so when a code is unknown and leaves the cart as it was', async () => {
    vi.mocked(InventoryApi.findByBarcode).mockRejectedValue(errorAnswer(404, 'No item'));
    const user = await renderPos();
    await addFromGrid(user, 'Piece: ₦300');

    await user.type(
      screen.getByRole('textbox', { name: 'Scan or enter barcode' }),
      'nope 1{Enter}',
    );

    await waitFor(() => expect(toasts()).toContain('No item found for barcode "nope 1".'));
    expect(cartLines()).toEqual([['Quantity of Peak Milk (piece)', '1']]);
  });

  it('reports any other lookup failure plainly', async () => {
    vi.mocked(InventoryApi.findByBarcode).mockRejectedValue(errorAnswer(500));
    const user = await renderPos();
    await user.type(screen.getByRole('textbox', { name: 'Scan or enter barcode' }), '1{Enter}');
    await waitFor(() => expect(toasts()).toContain('Barcode lookup failed.'));
  });

  it('ignores a blank scan and keeps what the field held', async () => {
    const user = await renderPos();
    const field = screen.getByRole('textbox', { name: 'Scan or enter barcode' });
    await user.type(field, '   {Enter}');
    expect(field).toHaveValue('   ');
    expect(InventoryApi.findByBarcode).not.toHaveBeenCalled();
  });

  it('shows an item with several units in the grid instead of guessing one', async () => {
    vi.mocked(InventoryApi.findByBarcode).mockResolvedValue(soap);
    const user = await renderPos();
    await user.type(screen.getByRole('textbox', { name: 'Scan or enter barcode' }), '77{Enter}');
    await waitFor(() => expect(toasts()).toContain('Soap has multiple units — pick one below.'));
    expect(screen.getByRole('searchbox', { name: 'Search products' })).toHaveValue('Soap');
    expect(cartLines()).toEqual([]);
  });
});

describe('the grid', () => {
  it('shows only the answer to the newest search when an older one comes late', async () => {
    const user = await renderPos();
    const late = deferred<ListResponse<InventoryItem>>();
    vi.mocked(InventoryApi.getItems)
      .mockReturnValueOnce(late.promise)
      .mockResolvedValueOnce(listOf([rice]));
    const search = screen.getByRole('searchbox', { name: 'Search products' });

    await user.type(search, 'm');
    await waitFor(() => expect(InventoryApi.getItems).toHaveBeenCalledTimes(2));
    await user.type(search, 'x');
    await waitFor(() => expect(InventoryApi.getItems).toHaveBeenCalledTimes(3));
    await screen.findByText('Rice 50kg');
    await act(async () => late.resolve(listOf([milk])));

    expect(screen.queryByText('Peak Milk')).toBeNull();
    expect(InventoryApi.getItems).toHaveBeenLastCalledWith({
      branchId: 'b1',
      search: 'mx',
      limit: 60,
    });
  });
});

describe('while the grid loads', () => {
  it('shows its note, and a unit of the cards under the note adds nothing', async () => {
    const user = await renderPos();
    const answer = deferred<ListResponse<InventoryItem>>();
    vi.mocked(InventoryApi.getItems).mockReturnValueOnce(answer.promise);
    await user.type(screen.getByRole('searchbox', { name: 'Search products' }), 'r');
    await screen.findByText('Loading inventory…');

    await addFromGrid(user, 'Piece: ₦300');
    expect(cartLines()).toEqual([]);

    await act(async () => answer.resolve(listOf([milk])));
    expect(screen.queryByText('Loading inventory…')).toBeNull();
    await addFromGrid(user, 'Piece: ₦300');
    expect(cartLines()).toEqual([['Quantity of Peak Milk (piece)', '1']]);
  });
});

describe('discounts', () => {
  it('refuses a negative whole-sale discount instead of raising the total', async () => {
    const user = await renderPos();
    await addFromGrid(user, 'Piece: ₦1,000');
    await user.click(screen.getByRole('button', { name: /Subtotal/ }));
    await user.type(screen.getByRole('spinbutton', { name: 'Global Discount' }), '{Backspace}-50');

    expect(screen.getByRole('alert')).toHaveTextContent(checkoutMessages.negativeDiscount);
    expect(screen.getByTestId('pos-total')).toHaveTextContent('₦1,000');
    await user.click(screen.getByRole('button', { name: 'CHECKOUT & PRINT' }));
    expect(toasts()).toContain(checkoutMessages.negativeDiscount);
    expect(submitSale).not.toHaveBeenCalled();
  });
});

describe('parked sales', () => {
  async function parkOne(user: ReturnType<typeof userEvent.setup>) {
    await addFromGrid(user, 'Piece: ₦300');
    await user.click(screen.getByRole('button', { name: 'Save as Draft' }));
    expect(cartLines()).toEqual([]);
    return useDraftStore.getState().drafts[0]?.id;
  }

  async function resume(
    user: ReturnType<typeof userEvent.setup>,
    button: 'Continue' | 'Save & Print',
  ) {
    await user.click(screen.getByRole('button', { name: /^Drafts/ }));
    const dialog = screen.getByRole('dialog', { name: 'Saved Drafts' });
    await user.click(within(dialog).getAllByRole('button', { name: button })[0] as HTMLElement);
  }

  it('keeps a resumed draft until its sale is recorded, also through a failed checkout', async () => {
    const user = await renderPos();
    const id = await parkOne(user);
    expect(screen.getByRole('button', { name: 'Drafts (1)' })).toBeInTheDocument();

    await resume(user, 'Continue');
    expect(cartLines()).toEqual([['Quantity of Peak Milk (piece)', '1']]);
    expect(useDraftStore.getState().drafts.map((d) => d.id)).toEqual([id]);

    vi.mocked(submitSale).mockRejectedValueOnce(
      errorAnswer(422, 'Insufficient stock for Peak Milk'),
    );
    await user.click(screen.getByRole('button', { name: 'CHECKOUT & PRINT' }));
    await waitFor(() => expect(toasts()).toContain('Insufficient stock for Peak Milk'));
    expect(cartLines()).toHaveLength(1);
    expect(useDraftStore.getState().drafts).toHaveLength(1);

    vi.mocked(submitSale).mockResolvedValueOnce({
      pending: false,
      sale: { _id: 's1', invoiceNo: 'RCT-1', totalAmount: 300, items: [] } as Sale,
    });
    await user.click(screen.getByRole('button', { name: 'CHECKOUT & PRINT' }));
    await screen.findByRole('dialog', { name: 'Receipt' });
    expect(useDraftStore.getState().drafts).toEqual([]);
    expect(toasts()).toContain('Sale completed.');
    expect(cartLines()).toEqual([]);
  });

  it('replaces a resumed draft when it is parked again', async () => {
    const user = await renderPos();
    const id = await parkOne(user);
    await resume(user, 'Continue');
    await addFromGrid(user, 'Piece: ₦1,000');
    await user.click(screen.getByRole('button', { name: 'Save as Draft' }));

    const { drafts } = useDraftStore.getState();
    expect(drafts).toHaveLength(1);
    expect(drafts[0]).toMatchObject({ id, label: 'Walk-in — 2 items' });
  });

  it('keeps the draft when Save & Print is refused by a check, with its cart on screen', async () => {
    const user = await renderPos();
    await addFromGrid(user, 'Piece: ₦300');
    await user.click(screen.getByRole('button', { name: 'DEBT' }));
    await user.click(screen.getByRole('button', { name: 'Save as Draft' }));

    await resume(user, 'Save & Print');
    expect(toasts()).toContain(checkoutMessages.customerRequired);
    expect(submitSale).not.toHaveBeenCalled();
    expect(useDraftStore.getState().drafts).toHaveLength(1);
    expect(cartLines()).toHaveLength(1);
    expect(screen.getByRole('button', { name: 'DEBT' })).toHaveAttribute('aria-pressed', 'true');
  });

  it('checks out a draft with Save & Print on the draft values, not the cart it replaces', async () => {
    vi.mocked(submitSale).mockImplementation(async (request) => ({
      pending: true,
      sale: { _id: 'PENDING-1', invoiceNo: 'PENDING-1', ...request, totalAmount: 300 } as Sale,
    }));
    const user = await renderPos();
    await parkOne(user);
    await addFromGrid(user, 'Piece: ₦1,000');

    await resume(user, 'Save & Print');
    await screen.findByRole('dialog', { name: 'Receipt' });
    expect(vi.mocked(submitSale).mock.calls[0]?.[0].items).toEqual([
      { itemId: 'milk', quantity: 1, packageType: 'piece', sellingPrice: 300, discount: 0 },
    ]);
    expect(screen.getByText('⚠ PENDING SYNC — will upload once back online')).toBeInTheDocument();
    expect(toasts()).not.toContain('Sale completed.');
    expect(useDraftStore.getState().drafts).toEqual([]);
  });

  it('deletes a draft once the deletion is confirmed', async () => {
    const user = await renderPos();
    await parkOne(user);
    await user.click(screen.getByRole('button', { name: /^Drafts/ }));
    await user.click(screen.getByRole('button', { name: 'Delete' }));
    const confirm = screen.getByRole('dialog', { name: 'Delete draft' });
    await user.click(within(confirm).getByRole('button', { name: 'Cancel' }));
    expect(useDraftStore.getState().drafts).toHaveLength(1);

    await user.click(screen.getByRole('button', { name: 'Delete' }));
    await user.click(
      within(screen.getByRole('dialog', { name: 'Delete draft' })).getByRole('button', {
        name: 'Delete',
      }),
    );
    expect(useDraftStore.getState().drafts).toEqual([]);
    expect(toasts()).toContain('Draft deleted.');
    expect(
      screen.getByText(
        'No saved drafts. Use "Save as Draft" from the cart to park a sale for later.',
      ),
    ).toBeInTheDocument();
  });
});

const recorded = (total: number) => ({
  pending: false as const,
  sale: { _id: 's1', invoiceNo: 'RCT-1', totalAmount: total, items: [] } as Sale,
});

describe('one sale per cart', () => {
  it('locks the cart while the checkout is answered; a scan meanwhile joins the next cart', async () => {
    const answer = deferred<Awaited<ReturnType<typeof submitSale>>>();
    vi.mocked(submitSale).mockReturnValueOnce(answer.promise);
    vi.mocked(InventoryApi.findByBarcode).mockResolvedValue(rice);
    const user = await renderPos();
    await addFromGrid(user, 'Piece: ₦300');
    await user.click(screen.getByRole('button', { name: 'CHECKOUT & PRINT' }));

    expect(screen.getByRole('button', { name: 'PROCESSING…' })).toBeDisabled();
    for (const name of [
      'Save as Draft',
      'New Transaction',
      'Drafts',
      'Increase Peak Milk by 0.25',
      'Remove Peak Milk',
    ]) {
      expect(screen.getByRole('button', { name })).toBeDisabled();
    }
    expect(screen.getByRole('textbox', { name: 'Quantity of Peak Milk (piece)' })).toBeDisabled();
    expect(screen.getAllByRole('button', { name: 'Piece: ₦1,000' })[0]).toBeDisabled();
    expect(sendPageCommand('newSale')).toBe(false);

    await user.type(screen.getByRole('textbox', { name: 'Scan or enter barcode' }), '6002{Enter}');
    await waitFor(() => expect(InventoryApi.findByBarcode).toHaveBeenCalledWith('6002'));
    expect(cartLines()).toEqual([['Quantity of Peak Milk (piece)', '1']]);
    expect(submitSale).toHaveBeenCalledTimes(1);

    await act(async () => answer.resolve(recorded(300)));
    await screen.findByRole('dialog', { name: 'Receipt' });
    await waitFor(() => expect(cartLines()).toEqual([['Quantity of Rice 50kg (piece)', '1']]));
    expect(useDraftStore.getState().drafts).toEqual([]);

    act(() => expect(sendPageCommand('newSale')).toBe(true));
    expect(cartLines()).toEqual([]);
  });
});

describe('a sign-out forced by an expired session', () => {
  it('parks the cart with everything typed, and parks nothing from an empty counter', async () => {
    const user = await renderPos();
    expireSession();
    expect(useDraftStore.getState().drafts).toEqual([]);

    await addFromGrid(user, 'Piece: ₦300');
    await user.click(screen.getByRole('button', { name: /Subtotal/ }));
    await user.type(screen.getByRole('textbox', { name: 'Customer Name' }), 'Bola');
    expireSession();

    expect(useDraftStore.getState().drafts).toEqual([
      expect.objectContaining({ branchId: 'b1', customerName: 'Bola', label: 'Bola — 1 item' }),
    ]);
    expect(toasts()).toContain('Saved as draft.');
  });

  it.each([
    ['refused', () => Promise.reject(errorAnswer(401, 'Unauthorized')), 1],
    ['recorded', () => Promise.resolve(recorded(300)), 0],
  ])(
    'during a checkout keeps the parked cart only when the sale is %s',
    async (_outcome, settle, left) => {
      const answer = deferred<Awaited<ReturnType<typeof submitSale>>>();
      vi.mocked(submitSale).mockReturnValueOnce(answer.promise);
      const user = await renderPos();
      await addFromGrid(user, 'Piece: ₦300');
      await user.click(screen.getByRole('button', { name: 'CHECKOUT & PRINT' }));
      expireSession();
      expect(useDraftStore.getState().drafts).toHaveLength(1);

      await act(async () => settle().then(answer.resolve, answer.reject));
      await screen.findByRole('button', { name: 'CHECKOUT & PRINT' });
      expect(useDraftStore.getState().drafts).toHaveLength(left);
      // The sign-in card says why the sale did not go through.
      expect(toasts()).not.toContain('Unauthorized');
    },
  );
});

describe('on a full storage', () => {
  function fillStorage() {
    vi.spyOn(console, 'error').mockImplementation(() => {});
    vi.spyOn(Storage.prototype, 'setItem').mockImplementation(() => {
      throw new DOMException('The quota has been exceeded.', 'QuotaExceededError');
    });
  }

  it('says a draft could not be saved and keeps the cart on the counter', async () => {
    const user = await renderPos();
    await addFromGrid(user, 'Piece: ₦300');
    fillStorage();
    await user.click(screen.getByRole('button', { name: 'Save as Draft' }));
    expect(toasts()).toEqual([draftNotSavedMessage]);
    expect(cartLines()).toEqual([['Quantity of Peak Milk (piece)', '1']]);
    expect(useDraftStore.getState().drafts).toEqual([]);
    expect(screen.getByRole('button', { name: 'Drafts' })).toBeInTheDocument();
  });

  it('shows the sale of a resumed draft as recorded though its parked copy stays stored', async () => {
    vi.mocked(submitSale).mockResolvedValue(recorded(300));
    const user = await renderPos();
    await addFromGrid(user, 'Piece: ₦300');
    await user.click(screen.getByRole('button', { name: 'Save as Draft' }));
    fillStorage();
    await user.click(screen.getByRole('button', { name: /^Drafts/ }));
    await user.click(screen.getByRole('button', { name: 'Continue' }));
    await user.click(screen.getByRole('button', { name: 'CHECKOUT & PRINT' }));

    await screen.findByRole('dialog', { name: 'Receipt' });
    expect(toasts()).toEqual(expect.arrayContaining(['Sale completed.', soldDraftKeptMessage]));
    expect(toasts()).not.toContain('Checkout failed.');
    expect(cartLines()).toEqual([]);
    expect(useDraftStore.getState().drafts).toEqual([]);
    expect(submitSale).toHaveBeenCalledTimes(1);
  });

  it('parks the cart of an expired session for this run, and says so', async () => {
    const user = await renderPos();
    await addFromGrid(user, 'Piece: ₦300');
    fillStorage();
    expireSession();
    expect(useDraftStore.getState().drafts).toEqual([
      expect.objectContaining({ label: 'Walk-in — 1 item' }),
    ]);
    expect(toasts()).toEqual([draftInMemoryMessage]);
  });
});
