import { Scissors } from 'lucide-react';
import { useMemo, useState } from 'react';

import { nairaText } from '../../core/money/money';
import { overlayOrderStates } from '../../core/offline/list-overlay';
import { mutationDescriptors } from '../../core/offline/mutation-descriptors';
import { useMutationQueue } from '../../core/offline/mutation-queue';
import { fashionCacheKeys } from '../../core/offline/query-keys';
import { firstText, populated, recordId } from '../../core/records/readers';
import { FashionStrips } from '../FashionStrips';
import { FilterChips } from '../FilterChips';
import { FashionApi } from '../api/fashion-api';
import {
  fashionOrderStatuses,
  type FashionOrder,
  type FashionOrderStatus,
} from '../api/fashion-records';
import { reportRejection } from '../report-rejection';
import { listNote, useFashionList } from '../use-fashion-list';
import '../fashion.css';

const productionStates = fashionOrderStatuses.filter((state) => state.value !== '');

/** The ordering client's name: the client filled in, else the name kept on the order. */
export function orderCustomerName(order: FashionOrder): string {
  const client = populated<{ name?: unknown }>(order.customerId);
  return firstText(client?.name, order.customerName) ?? 'Guest';
}

const fetchOrders = (filter: { status: string }) => FashionApi.getOrders(filter);

/** The tailoring orders, filtered by production state; each moves to any state from its select. */
export function FashionOrdersPage() {
  const [status, setStatus] = useState('');
  const filter = useMemo(() => ({ status }), [status]);
  const orders = useFashionList<FashionOrder, typeof filter>({
    cacheKey: fashionCacheKeys.orders,
    failureLine: 'Failed to fetch online fashion orders, using cache:',
    filter,
    fetch: fetchOrders,
  });
  const { setRows } = orders;
  // A state change that waits in the queue shows on its order, also after a reload.
  const mutations = useMutationQueue((state) => state.mutations);
  const rows = useMemo(() => overlayOrderStates(orders.rows, mutations), [orders.rows, mutations]);
  const note = listNote(orders, 'Loading orders...', 'No tailoring orders found');

  const moveOrder = async (orderId: string, next: FashionOrderStatus) => {
    try {
      // Sent, or queued without an answer: either way the board shows the new state.
      await useMutationQueue
        .getState()
        .run(mutationDescriptors.fashion.update_order_status(orderId, next));
      setRows((rows) =>
        rows.map((order) => (recordId(order) === orderId ? { ...order, status: next } : order)),
      );
    } catch (error) {
      reportRejection('Failed to update status: ', error);
    }
  };

  return (
    <div className="fashion-page fashion-fill fashion-orders">
      <FashionStrips
        list={orders}
        offlineMessage="Offline — showing cached tailoring orders. Status changes will sync automatically when back online."
      />
      <h1 className="fashion-heading">Tailoring Orders Pipeline</h1>
      <FilterChips
        label="Production state"
        options={fashionOrderStatuses}
        chosen={status}
        onChoose={setStatus}
      />
      <div className="fashion-scroll" aria-busy={orders.loading}>
        {note !== null ? (
          <p className="fashion-note">{note}</p>
        ) : (
          <ul className="fashion-list">
            {rows.map((order, index) => {
              const id = recordId(order);
              const number = String(order.orderNumber ?? '');
              const customer = `Customer: ${orderCustomerName(order)}`;
              return (
                <li key={id ?? index} className="fashion-panel fashion-order">
                  <span className="fashion-badge" aria-hidden="true">
                    <Scissors size={16} />
                  </span>
                  <div className="fashion-order-text">
                    <strong className="fashion-cut" title={`Order #${number}`}>
                      Order #{number}
                    </strong>
                    {order._pendingSync && (
                      <span className="badge badge-warning">Pending Sync</span>
                    )}
                    <span className="fashion-muted fashion-cut" title={customer}>
                      {customer}
                    </span>
                  </div>
                  <div className="fashion-order-side">
                    <select
                      className="input-field"
                      aria-label={`State of order ${number}`}
                      value={order.status}
                      disabled={!id}
                      onChange={(event) =>
                        id && void moveOrder(id, event.target.value as FashionOrderStatus)
                      }
                    >
                      {productionStates.map((state) => (
                        <option key={state.value} value={state.value}>
                          {state.label}
                        </option>
                      ))}
                    </select>
                    <strong>{nairaText(order.totalAmount)}</strong>
                  </div>
                </li>
              );
            })}
          </ul>
        )}
      </div>
    </div>
  );
}
