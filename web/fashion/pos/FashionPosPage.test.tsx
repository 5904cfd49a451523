import { render, screen, waitFor, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { http, HttpResponse } from 'msw';

import { useMutationQueue } from '../../core/offline/mutation-queue';
import { readCache, writeCache } from '../../core/offline/response-cache';
import { useToastStore } from '../../core/toast/toast-store';
import { deferred } from '../../test/answers';
import { buildFashionItem } from '../../test/msw/builders';
import { failWith, noAnswer } from '../../test/msw/handlers/errors';
import { fashionHandlers } from '../../test/msw/handlers/fashion';
import { apiUrl, recordRequests, server, startMockService } from '../../test/msw/server';

import { FashionPosPage } from './FashionPosPage';

startMockService();
const log = recordRequests();

const lace = () =>
  buildFashionItem({
    _id: 'lace',
    name: 'Swiss Lace',
    quantity: 0.5,
    buyingPrice: 3000,
    sellingPrice: 4000,
  });
const cap = () =>
  buildFashionItem({
    _id: 'cap',
    name: 'Fila Cap',
    category: 'caps',
    unit: 'pieces',
    quantity: 20,
    buyingPrice: 1000,
    sellingPrice: 1500,
  });
const perfume = () =>
  buildFashionItem({
    _id: 'oud',
    name: 'Oud Perfume',
    category: 'perfumes',
    unit: 'bottles',
    quantity: 0,
  });

function renderCounter(items = [lace(), cap(), perfume()]) {
  const service = fashionHandlers({ items });
  server.use(...service.handlers);
  render(<FashionPosPage />);
  return { user: userEvent.setup(), service };
}

const card = (name: string) => screen.getByRole('button', { name: new RegExp(`^${name}`) });
const cart = () => within(screen.getByRole('list', { name: 'Cart' }));
const quantityOf = (name: string) => cart().getByLabelText(`Quantity of ${name}`);
const inventoryQueries = async () =>
  (await log.all()).filter((r) => r.path === '/fashion/inventory').map((r) => r.query);

beforeEach(() => {
  useMutationQueue.setState({ mutations: [] });
  useToastStore.setState({ toasts: [] });
  vi.spyOn(window, 'alert').mockImplementation(() => {});
  vi.spyOn(console, 'warn').mockImplementation(() => {});
});

describe('the fashion counter', () => {
  it('lists active stock, asking again at once for each search and category', async () => {
    const { user } = renderCounter();
    expect(screen.getByText('Loading items...')).toBeInTheDocument();
    await screen.findByText('Swiss Lace');
    await user.click(screen.getByRole('button', { name: 'Caps' }));
    await screen.findByText('Fila Cap');
    await user.type(screen.getByPlaceholderText('Search fabrics, ready-wear, accessories...'), 'x');
    await screen.findByText('No items available');
    expect(await inventoryQueries()).toEqual([
      { search: '', category: '', status: 'active' },
      { search: '', category: 'caps', status: 'active' },
      { search: 'x', category: 'caps', status: 'active' },
    ]);
  });

  it('greys an item out of stock, with its quantity in red, and adds nothing for it', async () => {
    const { user } = renderCounter();
    await screen.findByText('Oud Perfume');
    expect(card('Oud Perfume')).toBeDisabled();
    expect(within(card('Oud Perfume')).getByText('0 bottles')).toHaveClass('fashion-low');
    await user.click(card('Oud Perfume'));
    expect(screen.getByText('Cart is empty')).toBeInTheDocument();
  });

  it('starts a line at the stock when less than one unit is left, and steps by quarters', async () => {
    const { user } = renderCounter();
    await user.click(await screen.findByRole('button', { name: /^Swiss Lace/ }));
    expect(quantityOf('Swiss Lace')).toHaveTextContent('0.50 yards');
    await user.click(cart().getByRole('button', { name: 'More Swiss Lace' }));
    expect(quantityOf('Swiss Lace')).toHaveTextContent('0.50 yards');
    await user.click(cart().getByRole('button', { name: 'Less Swiss Lace' }));
    await user.click(cart().getByRole('button', { name: 'Less Swiss Lace' }));
    expect(quantityOf('Swiss Lace')).toHaveTextContent('0.25 yards');
    expect(screen.getByTestId('fashion-total')).toHaveTextContent('₦1,000');
    await user.click(cart().getByRole('button', { name: 'Remove Swiss Lace' }));
    expect(screen.getByText('Cart is empty')).toBeInTheDocument();
  });

  it('takes a cleared price as 0 and refuses a negative one', async () => {
    const { user } = renderCounter();
    await user.click(await screen.findByRole('button', { name: /^Fila Cap/ }));
    const price = cart().getByRole('spinbutton', { name: 'Price of Fila Cap' });
    await user.clear(price);
    expect(screen.getByRole('button', { name: 'Pay ₦0' })).toBeEnabled();
    await user.type(price, '1750');
    expect(screen.getByRole('button', { name: 'Pay ₦1,750' })).toBeInTheDocument();
    await user.clear(price);
    await user.type(price, '-5');
    expect(screen.getByRole('alert')).toHaveTextContent('A price cannot be negative.');
    expect(price).toHaveAttribute('aria-invalid', 'true');
    expect(screen.getByRole('button', { name: 'Pay ₦0' })).toBeInTheDocument();
  });

  it('pays: posts the sale with its profit, empties the cart and lists the stock again', async () => {
    const { user, service } = renderCounter();
    await user.click(await screen.findByRole('button', { name: /^Fila Cap/ }));
    await user.click(card('Fila Cap'));
    await user.click(card('Swiss Lace'));
    await user.selectOptions(screen.getByRole('combobox', { name: 'Payment method' }), 'card');
    await user.click(screen.getByRole('button', { name: 'Pay ₦5,000' }));

    await screen.findByText('Cart is empty');
    expect(service.sales).toEqual([
      {
        items: [
          expect.objectContaining({ inventoryId: 'cap', quantity: 2, amount: 3000, profit: 1000 }),
          expect.objectContaining({
            inventoryId: 'lace',
            quantity: 0.5,
            amount: 2000,
            profit: 500,
          }),
        ],
        totalAmount: 5000,
        totalProfit: 1500,
        totalDiscount: 0,
        paymentMethod: 'card',
      },
    ]);
    await waitFor(async () => expect(await inventoryQueries()).toHaveLength(2));
    expect(await screen.findByText('18 pieces')).toBeInTheDocument();
    expect(screen.getByRole('combobox', { name: 'Payment method' })).toHaveValue('card');
    expect(window.alert).not.toHaveBeenCalled();
    expect(useMutationQueue.getState().mutations).toEqual([]);
  });

  it('without a connection queues the sale once and empties the cart', async () => {
    const { user } = renderCounter();
    await user.click(await screen.findByRole('button', { name: /^Fila Cap/ }));
    server.use(noAnswer('post', '/fashion/sales'));
    await user.click(screen.getByRole('button', { name: 'Pay ₦1,500' }));
    await screen.findByText('Cart is empty');
    const queued = useMutationQueue.getState().mutations;
    expect(queued).toHaveLength(1);
    expect(queued[0]).toMatchObject({
      feature: 'fashion',
      operation: 'create_sale',
      method: 'POST',
      path: '/fashion/sales',
      payload: { totalAmount: 1500, paymentMethod: 'cash' },
      displaySnapshot: { transactionNo: expect.stringMatching(/^OFF-\d+$/) },
    });
    expect(useToastStore.getState().toasts.map((t) => t.message)).toContain(
      'No connection — change saved and will sync automatically.',
    );
  });

  it('locks the cart while the sale is on its way, so that it pays for what it shows', async () => {
    const { user, service } = renderCounter();
    await user.click(await screen.findByRole('button', { name: /^Fila Cap/ }));
    const answer = deferred<void>();
    server.use(
      http.post(apiUrl('/fashion/sales'), async ({ request }) => {
        service.sales.push((await request.json()) as never);
        await answer.promise;
        return HttpResponse.json({ _id: 'fs1' }, { status: 201 });
      }),
    );
    await user.click(screen.getByRole('button', { name: 'Pay ₦1,500' }));
    await screen.findByRole('button', { name: 'Processing...' });

    const locked = [
      card('Fila Cap'),
      card('Swiss Lace'),
      cart().getByRole('button', { name: 'More Fila Cap' }),
      cart().getByRole('button', { name: 'Less Fila Cap' }),
      cart().getByRole('button', { name: 'Remove Fila Cap' }),
      cart().getByRole('spinbutton', { name: 'Price of Fila Cap' }),
      screen.getByRole('combobox', { name: 'Payment method' }),
    ];
    for (const control of locked) expect(control).toBeDisabled();
    await user.click(card('Swiss Lace'));
    expect(quantityOf('Fila Cap')).toHaveTextContent('1 pieces');
    expect(cart().queryByText('Swiss Lace')).not.toBeInTheDocument();

    answer.resolve();
    await screen.findByText('Cart is empty');
    expect(service.sales).toEqual([
      expect.objectContaining({
        totalAmount: 1500,
        items: [expect.objectContaining({ quantity: 1 })],
      }),
    ]);
    expect(card('Fila Cap')).toBeEnabled();
  });

  it('keeps the cart when the service refuses the sale, and says why in a message box', async () => {
    const { user } = renderCounter();
    await user.click(await screen.findByRole('button', { name: /^Fila Cap/ }));
    server.use(
      failWith('post', '/fashion/sales', 400, { message: ['items.0.quantity bad', 'price bad'] }),
    );
    await user.click(screen.getByRole('button', { name: 'Pay ₦1,500' }));
    await waitFor(() =>
      expect(window.alert).toHaveBeenCalledWith('Checkout failed: items.0.quantity bad, price bad'),
    );
    expect(quantityOf('Fila Cap')).toHaveTextContent('1 pieces');
    expect(screen.getByRole('button', { name: 'Pay ₦1,500' })).toBeEnabled();
    expect(useMutationQueue.getState().mutations).toEqual([]);
  });

  it('offline, sells from the kept list under its strip', async () => {
    writeCache('fashion_inventory', [cap()]);
    server.use(failWith('get', '/fashion/inventory', 503));
    const user = userEvent.setup();
    render(<FashionPosPage />);
    await screen.findByText(
      'Offline — showing cached fashion inventory. Checkout sales will automatically sync when back online.',
    );
    await user.click(screen.getByRole('button', { name: 'Caps' }));
    await screen.findByText('This list was loaded for another search or filter.');
    await user.click(card('Fila Cap'));
    expect(quantityOf('Fila Cap')).toHaveTextContent('1 pieces');
    expect(readCache('fashion_inventory')?.data).toEqual([cap()]);
  });
});
