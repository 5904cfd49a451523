import { http, HttpResponse } from 'msw';

import type { Customer } from '../../../core/records/customer';
import { buildCustomer, buildListResponse } from '../builders';
import { apiUrl } from '../server';

import { collectionHandlers, notFound } from './collection';

/** Customers with archiving and their purchase history. */
export function customersHandlers(initial: Customer[] = [buildCustomer()]) {
  const collection = collectionHandlers('/customers', initial, { idPrefix: 'customer' });
  const { records } = collection;
  const handlers = [
    http.patch(apiUrl('/customers/:id/archive'), ({ params }) => {
      const customer = records.find((record) => record._id === params.id);
      if (!customer) return notFound();
      customer.status = 'ARCHIVED';
      return HttpResponse.json(customer);
    }),
    http.get(apiUrl('/customers/:id/sales'), () => HttpResponse.json(buildListResponse([]))),
    http.get(apiUrl('/customers/:id/summary'), () =>
      HttpResponse.json({
        totalPurchases: 0,
        totalSpent: 0,
        avgOrderValue: 0,
        lastPurchaseDate: '',
      }),
    ),
    http.get(apiUrl('/customers/:id/top-products'), () => HttpResponse.json([])),
    ...collection.handlers,
  ];
  return { records, handlers };
}
