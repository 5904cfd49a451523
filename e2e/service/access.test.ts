import { beforeEach, describe, expect, it } from 'vitest';

import { serviceHarness, type Session } from './test-harness';

// Who may do what, route by route: every signed-in user, the owner alone, or whoever holds one
// of the keys. Each row is tried by the owner, by a manager and an attendant holding no keys at
// all, and by an attendant holding each key alone; the owner's routes by a manager holding
// every key too.

const harness = serviceHarness();
const { call, signIn } = harness;

type Rule = 'signed-in' | 'owner' | readonly string[];

interface Ids {
  customer: string;
  item: string;
  sale: string;
  debt: string;
  expense: string;
  supplier: string;
  catalog: string;
  member: string;
  branch: string;
  paymentMethod: string;
}

const bank = {
  type: 'nigerian_bank',
  fields: { bankCode: '057', bankName: 'typed', accountNumber: '2203344556', accountName: '' },
};

// [method, path (":name" stands for an id of the demo shop), body, who may]
const table: [string, string, unknown, Rule][] = [
  ['GET', '/analytics/dashboard', undefined, 'signed-in'],
  ['GET', '/alerts', undefined, 'signed-in'],
  ['GET', '/branches', undefined, 'signed-in'],
  ['GET', '/branches/:branch', undefined, 'signed-in'],
  ['GET', '/categories/business', undefined, 'signed-in'],
  ['GET', '/business/profile', undefined, 'signed-in'],
  ['PATCH', '/business/update-profile', { website: 'https://adebayo.ng' }, 'signed-in'],
  ['GET', '/business-payment-methods', undefined, 'signed-in'],
  ['POST', '/business-payment-methods', bank, 'signed-in'],
  ['PATCH', '/business-payment-methods/:paymentMethod', { isDefault: true }, 'signed-in'],
  ['DELETE', '/business-payment-methods/:paymentMethod', undefined, 'signed-in'],

  ['GET', '/users', undefined, 'owner'],
  [
    'POST',
    '/users',
    { name: 'Ngozi', email: 'ngozi@adebayo-stores.ng', role: 'SHOP_ATTENDANT' },
    'owner',
  ],
  ['GET', '/users/:member', undefined, 'owner'],
  ['GET', '/users/:member/permissions', undefined, 'owner'],
  ['PATCH', '/users/:member', { name: 'Renamed' }, 'owner'],
  ['PATCH', '/users/:member/disable', undefined, 'owner'],
  ['PATCH', '/users/:member/permissions', { permissions: { view_reports: true } }, 'owner'],
  ['DELETE', '/users/:member', undefined, 'owner'],
  ['GET', '/audit-logs', undefined, 'owner'],
  ['GET', '/branches/:branch/metrics', undefined, 'owner'],
  ['POST', '/branches', { branchName: 'Lekki', location: 'Lekki' }, 'owner'],

  ['GET', '/analytics/aggregated-reports', undefined, ['view_reports']],
  ['GET', '/sales', undefined, ['view_sales_history']],
  ['GET', '/sales/:sale', undefined, ['view_sales_history']],
  ['GET', '/fashion/sales', undefined, ['view_sales_history']],
  [
    'GET',
    '/sales/analytics/available-items',
    undefined,
    ['view_analytics', 'view_fashion_analytics'],
  ],
  ['GET', '/inventory/analytics/stock', undefined, ['view_analytics']],
  ['GET', '/inventory', undefined, ['view_inventory', 'create_sales']],
  ['GET', '/inventory/lookup/barcode/0000', undefined, ['view_inventory', 'create_sales']],
  ['GET', '/fashion/inventory', undefined, ['view_inventory', 'create_sales']],
  ['GET', '/inventory/:item', undefined, ['view_inventory']],
  ['GET', '/inventory/:item/details', undefined, ['view_inventory']],
  ['GET', '/inventory/:item/history', undefined, ['view_inventory']],
  ['GET', '/inventory/:item/barcode/label.pdf', undefined, ['view_inventory']],
  ['GET', '/inventory/expiry', undefined, ['view_expiry']],
  ['GET', '/inventory/expiry/summary', undefined, ['view_expiry']],
  ['GET', '/customers', undefined, ['view_customers']],
  ['GET', '/customers/:customer', undefined, ['view_customers']],
  ['GET', '/customers/:customer/sales', undefined, ['view_customers']],
  ['GET', '/customers/:customer/summary', undefined, ['view_customers']],
  ['GET', '/customers/:customer/top-products', undefined, ['view_customers']],
  ['GET', '/suppliers', undefined, ['view_suppliers']],
  ['GET', '/suppliers/:supplier', undefined, ['view_suppliers']],
  ['GET', '/debts', undefined, ['view_debtors']],
  ['GET', '/debts?type=RECEIVABLE', undefined, ['view_debtors']],
  ['GET', '/debts?type=PAYABLE', undefined, ['view_debtors', 'view_suppliers']],
  ['GET', '/debts/:debt', undefined, ['view_debtors']],
  ['GET', '/expenses', undefined, ['view_expenses']],
  ['GET', '/expenses/:expense', undefined, ['view_expenses']],
  ['GET', '/catalog', undefined, ['view_catalog', 'manage_fashion_designs']],
  ['GET', '/catalog/:catalog', undefined, ['view_catalog', 'manage_fashion_designs']],
  ['GET', '/invoices', undefined, ['view_invoices']],
  ['GET', '/estimates', undefined, ['view_estimates']],
  ['GET', '/fashion/orders', undefined, ['manage_fashion_orders']],
  ['GET', '/fashion/customers', undefined, ['view_fashion_customers', 'view_fashion_measurements']],
  [
    'GET',
    '/fashion/measurements/customer/:customer',
    undefined,
    ['view_fashion_customers', 'view_fashion_measurements'],
  ],
];

const everyKey = [...new Set(table.flatMap(([, , , rule]) => (Array.isArray(rule) ? rule : [])))];

let owner: Session;
let ids: Ids;

beforeEach(async () => {
  owner = await signIn('owner');
  const first = async (collection: string, where: (row: Record<string, unknown>) => boolean) => {
    const row = (await harness.control.data(collection)).find(where);
    if (!row) throw new Error(`the demo shop has no ${collection}`);
    return String(row._id);
  };
  const { demo } = harness.service.state.settings;
  const shop = await first('users', (row) => row.email === demo.owner.email);
  const businessId = harness.service.state.db.users.get(shop)?.businessId;
  const business = (row: Record<string, unknown>) => row.businessId === businessId;
  ids = {
    customer: await first('customers', business),
    item: await first('items', business),
    sale: await first('sales', business),
    debt: await first('debts', business),
    expense: await first('expenses', business),
    supplier: await first('suppliers', business),
    catalog: await first('catalog', business),
    // Not one of the members who try the routes: the owner's own tries change and remove it.
    member: (
      await call('POST', '/users', owner.accessToken, {
        name: 'Tunde Bakare',
        email: 'tunde@adebayo-stores.ng',
        role: 'SHOP_ATTENDANT',
      })
    ).body._id,
    branch: await first('branches', business),
    paymentMethod: await first('paymentMethods', business),
  };
});

/** A member of staff holding exactly these keys. */
async function memberWith(who: 'manager' | 'attendant', keys: readonly string[]) {
  const session = await signIn(who);
  const granted = await call('PATCH', `/users/${session.user._id}/permissions`, owner.accessToken, {
    permissions: Object.fromEntries(keys.map((key) => [key, true])),
  });
  expect(granted.status).toBe(200);
  return session.accessToken;
}

describe.each(table)('%s %s', (method, path, body, rule) => {
  const send = async (token: string) => {
    const url = path.replace(/:(\w+)/g, (_, name: keyof Ids) => ids[name]);
    const response = await harness.send(method, url, token, body);
    await response.arrayBuffer();
    return response.status;
  };
  // Allowed means neither refused nor unauthenticated; the answer itself is other tests' concern.
  const allowed = (status: number) => status !== 401 && status !== 403;

  it(
    rule === 'signed-in'
      ? 'is open to every signed-in user'
      : rule === 'owner'
        ? 'is the owner’s alone'
        : `needs ${rule.join(' or ')}`,
    async () => {
      expect(allowed(await send(owner.accessToken))).toBe(true);
      expect(await send('')).toBe(401);
      for (const who of ['manager', 'attendant'] as const) {
        const status = await send(await memberWith(who, []));
        if (rule === 'signed-in') expect(allowed(status), who).toBe(true);
        else expect(status, who).toBe(403);
      }
      if (rule === 'owner') {
        expect(await send(await memberWith('manager', everyKey))).toBe(403);
      } else if (Array.isArray(rule)) {
        for (const key of rule) {
          expect(allowed(await send(await memberWith('attendant', [key]))), key).toBe(true);
        }
      }
    },
  );
});
