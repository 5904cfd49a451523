import { http, HttpResponse } from 'msw';

import type {
  BodyMeasurement,
  FashionCustomer,
  FashionInventoryItem,
  FashionOrder,
  FashionSale,
} from '../../../fashion/api/fashion-records';
import { nextId } from '../builders';
import { apiUrl } from '../server';

export interface FashionData {
  items?: FashionInventoryItem[];
  orders?: FashionOrder[];
  customers?: FashionCustomer[];
  /** Each client's measurement sets by client id, in the order the service lists them. */
  measurements?: Record<string, BodyMeasurement[]>;
}

const contains = (text: string | undefined, search: string) =>
  (text ?? '').toLowerCase().includes(search.toLowerCase());

/** The fashion paths over records held in memory; lists come whole, as {data}. */
export function fashionHandlers(data: FashionData = {}) {
  const items = [...(data.items ?? [])];
  const orders = [...(data.orders ?? [])];
  const customers = [...(data.customers ?? [])];
  const sales: FashionSale[] = [];
  const handlers = [
    http.get(apiUrl('/fashion/inventory'), ({ request }) => {
      const query = new URL(request.url).searchParams;
      const category = query.get('category') ?? '';
      const status = query.get('status') ?? '';
      return HttpResponse.json({
        data: items.filter(
          (item) =>
            (!category || item.category === category) &&
            (!status || item.status === status) &&
            contains(item.name, query.get('search') ?? ''),
        ),
      });
    }),
    http.post(apiUrl('/fashion/sales'), async ({ request }) => {
      const sale = (await request.json()) as FashionSale;
      sales.push(sale);
      for (const line of sale.items) {
        const item = items.find((entry) => entry._id === line.inventoryId);
        if (item) item.quantity -= line.quantity;
      }
      return HttpResponse.json({ ...sale, _id: nextId('fashion-sale') }, { status: 201 });
    }),
    http.get(apiUrl('/fashion/orders'), ({ request }) => {
      const status = new URL(request.url).searchParams.get('status') ?? '';
      return HttpResponse.json({
        data: orders.filter((order) => !status || order.status === status),
      });
    }),
    http.patch(apiUrl('/fashion/orders/:id/status'), async ({ params, request }) => {
      const order = orders.find((entry) => entry._id === params.id);
      if (!order) return HttpResponse.json({ message: 'Order not found' }, { status: 404 });
      order.status = ((await request.json()) as { status: string }).status;
      return HttpResponse.json(order);
    }),
    http.get(apiUrl('/fashion/customers'), ({ request }) => {
      const search = new URL(request.url).searchParams.get('search') ?? '';
      return HttpResponse.json({
        data: customers.filter((client) => contains(client.name, search)),
      });
    }),
    http.get(apiUrl('/fashion/measurements/customer/:id'), ({ params }) =>
      HttpResponse.json({ data: data.measurements?.[String(params.id)] ?? [] }),
    ),
  ];
  return { items, orders, customers, sales, handlers };
}
