import { forbidden } from './errors';
import { hasPermission, requireOwner } from './permissions';
import type { UserRecord } from './records';

// Who may read what. A read behind a page needs that page's key; a read that several pages make
// takes any of their keys (the counter reads the stock and searches the customers, the fashion
// menu reuses the shop's pages). The owner and the super administrator hold every key; the
// staff, their permissions, the audit trail and a branch's figures are theirs alone. A read not
// listed here is open to every signed-in user. Changes check their keys where they are made.

type ReadRule = { anyOf: readonly string[] } | 'owner';

const needs = (...keys: string[]): ReadRule => ({ anyOf: keys });

export const readAccess: Readonly<Record<string, ReadRule>> = {
  '/users': 'owner',
  '/users/:id': 'owner',
  '/users/:id/permissions': 'owner',
  '/audit-logs': 'owner',
  '/branches/:id/metrics': 'owner',

  '/analytics/aggregated-reports': needs('view_reports'),
  '/sales': needs('view_sales_history'),
  '/sales/:id': needs('view_sales_history'),
  '/fashion/sales': needs('view_sales_history'),
  '/sales/analytics/available-items': needs('view_analytics', 'view_fashion_analytics'),
  '/inventory/analytics/stock': needs('view_analytics'),

  '/inventory': needs('view_inventory', 'create_sales'),
  '/inventory/lookup/barcode/:code': needs('view_inventory', 'create_sales'),
  '/fashion/inventory': needs('view_inventory', 'create_sales'),
  '/inventory/:id': needs('view_inventory'),
  '/inventory/:id/details': needs('view_inventory'),
  '/inventory/:id/history': needs('view_inventory'),
  '/inventory/:id/barcode/label.pdf': needs('view_inventory'),
  '/inventory/expiry': needs('view_expiry'),
  '/inventory/expiry/summary': needs('view_expiry'),

  '/customers': needs('view_customers'),
  '/customers/:id': needs('view_customers'),
  '/customers/:id/sales': needs('view_customers'),
  '/customers/:id/summary': needs('view_customers'),
  '/customers/:id/top-products': needs('view_customers'),
  '/suppliers': needs('view_suppliers'),
  '/suppliers/:id': needs('view_suppliers'),
  // The suppliers page reads what is owed to suppliers; the debts route narrows it to that.
  '/debts': needs('view_debtors', 'view_suppliers'),
  '/debts/:id': needs('view_debtors'),
  '/expenses': needs('view_expenses'),
  '/expenses/:id': needs('view_expenses'),

  '/catalog': needs('view_catalog', 'manage_fashion_designs'),
  '/catalog/:id': needs('view_catalog', 'manage_fashion_designs'),
  '/invoices': needs('view_invoices'),
  '/estimates': needs('view_estimates'),

  '/fashion/orders': needs('manage_fashion_orders'),
  '/fashion/customers': needs('view_fashion_customers', 'view_fashion_measurements'),
  '/fashion/measurements/customer/:id': needs(
    'view_fashion_customers',
    'view_fashion_measurements',
  ),
};

/** Refuses (403) a read of `route` (a route path under the API base) that the user may not make. */
export function checkRead(user: UserRecord, route: string): void {
  const rule = readAccess[route];
  if (!rule) return;
  if (rule === 'owner') {
    requireOwner(user);
    return;
  }
  if (!rule.anyOf.some((key) => hasPermission(user, key))) {
    throw forbidden(
      `You do not have permission to do this (${rule.anyOf.join(' or ')} is required).`,
    );
  }
}
