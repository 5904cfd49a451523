import { http, HttpResponse } from 'msw';

import type { Sale, SaleRequest } from '../../../core/records/sale';
import { buildSale } from '../builders';
import { apiUrl } from '../server';

import { collectionHandlers } from './collection';

/** Sales: the paged list with the day's figures, one sale, checkout and delete. */
export function salesHandlers(initial: Sale[] = [buildSale()]) {
  const collection = collectionHandlers('/sales', initial, { idPrefix: 'sale' });
  const { records } = collection;
  const handlers = [
    http.get(apiUrl('/sales'), ({ request }) => {
      const query = new URL(request.url).searchParams;
      const page = Number(query.get('page') ?? 1);
      const limit = Number(query.get('limit') ?? 10);
      return HttpResponse.json({
        data: records.slice((page - 1) * limit, page * limit),
        meta: {
          page,
          limit,
          total: records.length,
          lastPage: Math.max(1, Math.ceil(records.length / limit)),
        },
        todayRevenue: records.reduce((sum, sale) => sum + (sale.totalAmount ?? 0), 0),
        todayTransactions: records.length,
      });
    }),
    http.post(apiUrl('/sales'), async ({ request }) => {
      const body = (await request.json()) as SaleRequest;
      const sale = buildSale({
        items: body.items,
        paymentMethod: body.paymentMethod,
        customerName: body.customerName,
        branchId: body.branchId,
        totalAmount: body.items.reduce(
          (sum, line) => sum + line.sellingPrice * line.quantity - line.discount,
          -body.globalDiscount,
        ),
      });
      records.push(sale);
      return HttpResponse.json(sale, { status: 201 });
    }),
    http.get(apiUrl('/sales/analytics/available-items'), () => HttpResponse.json({ items: [] })),
    ...collection.handlers,
  ];
  return { records, handlers };
}
