import { cleanup, render, screen, waitFor, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';

import { useMutationQueue } from '../../core/offline/mutation-queue';
import { readCache, writeCache } from '../../core/offline/response-cache';
import { buildFashionOrder } from '../../test/msw/builders';
import { failWith, noAnswer } from '../../test/msw/handlers/errors';
import { fashionHandlers } from '../../test/msw/handlers/fashion';
import { recordRequests, server, startMockService } from '../../test/msw/server';

import { FashionOrdersPage } from './FashionOrdersPage';

startMockService();
const log = recordRequests();

const orders = () => [
  buildFashionOrder({
    _id: 'o1',
    orderNumber: 'ORD-1001',
    customerId: { _id: 'c1', name: 'Funmi Adeyemi' },
    customerName: 'stale name',
    totalAmount: 120000,
    status: 'cutting',
  }),
  buildFashionOrder({
    _id: 'o2',
    orderNumber: 1002,
    customerId: 'c9',
    customerName: 'Mrs. Okafor',
  }),
  buildFashionOrder({
    _id: 'o3',
    orderNumber: 'ORD-1003',
    customerId: 'c7',
    customerName: '',
    status: 'delivered',
  }),
];

function renderBoard() {
  const service = fashionHandlers({ orders: orders() });
  server.use(...service.handlers);
  render(<FashionOrdersPage />);
  return { user: userEvent.setup(), service };
}

const orderCard = (number: string) =>
  screen.getByText(`Order #${number}`).closest('li') as HTMLElement;
const stateOf = (number: string) =>
  within(orderCard(number)).getByRole('combobox', { name: `State of order ${number}` });

beforeEach(() => {
  useMutationQueue.setState({ mutations: [] });
  vi.spyOn(window, 'alert').mockImplementation(() => {});
  vi.spyOn(console, 'warn').mockImplementation(() => {});
});

describe('the tailoring orders board', () => {
  it('names the client filled in, else the name on the order, else a guest', async () => {
    renderBoard();
    await screen.findByText('Order #ORD-1001');
    expect(orderCard('ORD-1001')).toHaveTextContent('Customer: Funmi Adeyemi');
    expect(orderCard('ORD-1001')).toHaveTextContent('₦120,000');
    expect(orderCard('1002')).toHaveTextContent('Customer: Mrs. Okafor');
    expect(orderCard('ORD-1003')).toHaveTextContent('Customer: Guest');
    expect(stateOf('ORD-1001')).toHaveValue('cutting');
    expect(within(stateOf('ORD-1001')).getAllByRole('option')).toHaveLength(7);
  });

  it('asks for the chosen state, and an empty one for all orders', async () => {
    const { user } = renderBoard();
    await screen.findByText('Order #ORD-1001');
    await user.click(screen.getByRole('button', { name: 'Cutting' }));
    await waitFor(() => expect(screen.queryByText('Order #1002')).not.toBeInTheDocument());
    await user.click(screen.getByRole('button', { name: 'All Orders' }));
    await screen.findByText('Order #1002');
    const queries = (await log.all()).map((r) => r.query);
    expect(queries).toEqual([{ status: '' }, { status: 'cutting' }, { status: '' }]);
  });

  it('moves an order to any state, delivered back to received too', async () => {
    const { user, service } = renderBoard();
    await screen.findByText('Order #ORD-1003');
    await user.selectOptions(stateOf('ORD-1003'), 'order_received');
    await waitFor(() => expect(stateOf('ORD-1003')).toHaveValue('order_received'));
    expect(service.orders.find((o) => o._id === 'o3')?.status).toBe('order_received');
    const patch = (await log.all()).find((r) => r.method === 'PATCH');
    expect(patch).toMatchObject({
      path: '/fashion/orders/o3/status',
      body: { status: 'order_received' },
    });
  });

  it('offline, shows the new state at once and queues the change', async () => {
    const { user } = renderBoard();
    await screen.findByText('Order #ORD-1001');
    server.use(noAnswer('patch', '/fashion/orders/:id/status'));
    await user.selectOptions(stateOf('ORD-1001'), 'sewing');
    await waitFor(() => expect(stateOf('ORD-1001')).toHaveValue('sewing'));
    expect(useMutationQueue.getState().mutations).toEqual([
      expect.objectContaining({
        feature: 'fashion',
        operation: 'update_order_status',
        path: '/fashion/orders/o1/status',
        payload: { status: 'sewing' },
        displaySnapshot: { orderId: 'o1', status: 'sewing' },
      }),
    ]);
    // The kept list is the service's, not the board's.
    expect(readCache<{ status: string }[]>('fashion_orders')?.data[0]?.status).toBe('cutting');
  });

  it.each([
    ['from the service', () => {}],
    [
      'from the cache',
      () => {
        writeCache('fashion_orders', orders());
        server.use(noAnswer('get', '/fashion/orders'));
      },
    ],
  ])('shows a state change still queued after a reload, %s', async (_case, loadFrom) => {
    const { user } = renderBoard();
    await screen.findByText('Order #ORD-1001');
    server.use(noAnswer('patch', '/fashion/orders/:id/status'));
    await user.selectOptions(stateOf('ORD-1001'), 'sewing');
    await waitFor(() => expect(useMutationQueue.getState().mutations).toHaveLength(1));

    cleanup();
    loadFrom();
    render(<FashionOrdersPage />);
    await screen.findByText('Order #ORD-1001');
    expect(stateOf('ORD-1001')).toHaveValue('sewing');
    expect(within(orderCard('ORD-1001')).getByText('Pending Sync')).toBeInTheDocument();
    expect(within(orderCard('1002')).queryByText('Pending Sync')).toBeNull();
  });

  it('keeps the old state when the service refuses the change, and says why', async () => {
    const { user } = renderBoard();
    await screen.findByText('Order #ORD-1001');
    server.use(
      failWith('patch', '/fashion/orders/:id/status', 422, { message: 'Order is already closed' }),
    );
    await user.selectOptions(stateOf('ORD-1001'), 'delivered');
    await waitFor(() =>
      expect(window.alert).toHaveBeenCalledWith('Failed to update status: Order is already closed'),
    );
    expect(stateOf('ORD-1001')).toHaveValue('cutting');
    expect(useMutationQueue.getState().mutations).toEqual([]);
  });

  it('shows the kept orders under its strip when the service cannot be reached', async () => {
    writeCache('fashion_orders', orders());
    server.use(noAnswer('get', '/fashion/orders'));
    render(<FashionOrdersPage />);
    await screen.findByText('Order #ORD-1001');
    expect(
      screen.getByText(
        'Offline — showing cached tailoring orders. Status changes will sync automatically when back online.',
      ),
    ).toBeInTheDocument();
  });

  it('says so when there are no orders', async () => {
    server.use(...fashionHandlers().handlers);
    render(<FashionOrdersPage />);
    expect(screen.getByText('Loading orders...')).toBeInTheDocument();
    await screen.findByText('No tailoring orders found');
  });
});
