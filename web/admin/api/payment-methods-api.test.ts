import { compareRequests } from '../../test/msw/request-table';
import { recordRequests, startMockService } from '../../test/msw/server';

import { PaymentMethodsApi } from './payment-methods-api';

startMockService();
const log = recordRequests();

describe('PaymentMethodsApi', () => {
  it('sends each method as the service expects, with ids encoded', async () => {
    const method = {
      type: 'tag_payment' as const,
      currency: 'NGN',
      isDefault: false,
      fields: { appName: 'Opay', tagName: 'shop' },
    };
    const { actual, expected } = await compareRequests(log, {
      getAll: {
        call: () => PaymentMethodsApi.getAll(),
        method: 'GET',
        path: '/business-payment-methods',
      },
      create: {
        call: () => PaymentMethodsApi.create(method),
        method: 'POST',
        path: '/business-payment-methods',
        body: method,
      },
      update: {
        call: () => PaymentMethodsApi.update('pm/1', { isDefault: true }),
        method: 'PATCH',
        path: '/business-payment-methods/pm%2F1',
        body: { isDefault: true },
      },
      remove: {
        call: () => PaymentMethodsApi.remove('pm1'),
        method: 'DELETE',
        path: '/business-payment-methods/pm1',
      },
    });
    expect(actual).toEqual(expected);
  });
});
