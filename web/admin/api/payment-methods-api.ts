import { ApiClient } from '../../core/api/api-client';
import { pathSegment, type MaybeWrapped } from '../../core/domain/request-parts';

import type { BusinessPaymentMethod, PaymentMethodInput } from './payment-method';

const methodPath = (id: string) => `/business-payment-methods/${pathSegment(id)}`;

/** The ways in which the business accepts payment. */
export const PaymentMethodsApi = {
  async getAll(): Promise<MaybeWrapped<BusinessPaymentMethod[]>> {
    return (await ApiClient.get<MaybeWrapped<BusinessPaymentMethod[]>>('/business-payment-methods'))
      .data;
  },

  async create(method: PaymentMethodInput): Promise<unknown> {
    return (await ApiClient.post<unknown>('/business-payment-methods', method)).data;
  },

  async update(
    id: string,
    changes: Partial<Pick<BusinessPaymentMethod, 'isDefault'>>,
  ): Promise<unknown> {
    return (await ApiClient.patch<unknown>(methodPath(id), changes)).data;
  },

  async remove(id: string): Promise<void> {
    await ApiClient.delete(methodPath(id));
  },
};
