import { signInTestBusiness } from '../../test/business-session';
import { inOrder, scriptService } from '../../test/msw/scripted-service';
import { startMockService } from '../../test/msw/server';
import { resetToasts } from '../../test/toasts';
import type { SaleRequest } from '../records/sale';

import { changeEntryName, saleEntryName } from './entry-names';
import { mutationDescriptors } from './mutation-descriptors';
import { useMutationQueue } from './mutation-queue';
import { useOfflineSalesQueue } from './offline-sales-queue';
import { discardSetAside } from './set-aside';
import { refreshSetAside, useSetAsideStore } from './set-aside-store';

startMockService();
signInTestBusiness();

const rice = { _id: 'item-1', name: 'Rice', totalQuantity: 40 };

function saleRequest(customerName: string): SaleRequest {
  return {
    items: [{ itemId: 'rice', quantity: 1, packageType: 'pack', sellingPrice: 1500, discount: 0 }],
    paymentMethod: 'cash',
    isSplitPayment: false,
    branchId: 'b1',
    customerName,
    customerPhone: '',
    customerEmail: '',
    globalDiscount: 0,
    customerType: 'NORMAL',
    saveAsCustomer: false,
  };
}

const listed = () => useSetAsideStore.getState().entries.map((entry) => entry.what);

beforeEach(() => {
  resetToasts();
  vi.spyOn(console, 'warn').mockImplementation(() => {});
  vi.spyOn(console, 'error').mockImplementation(() => {});
});

describe('the set-aside list', () => {
  it.each([
    {
      queue: 'sales',
      fill: async () => {
        for (const name of ['Ada', 'Bola', 'Chidi']) {
          await useOfflineSalesQueue.getState().submitSale(saleRequest(name));
        }
        return saleEntryName({ ...useOfflineSalesQueue.getState().pendingSales[1] });
      },
      replay: () => useOfflineSalesQueue.getState().processQueue(),
      left: () => useOfflineSalesQueue.getState().pendingSales.length,
    },
    {
      queue: 'changes',
      fill: async () => {
        for (const quantity of [1, 2, 3]) {
          await useMutationQueue
            .getState()
            .run(
              mutationDescriptors.inventory.adjustStock(
                rice,
                { quantity, reason: 'count' },
                40 + quantity,
              ),
            );
        }
        return changeEntryName({ ...useMutationQueue.getState().mutations[1] });
      },
      replay: () => useMutationQueue.getState().processQueue(),
      left: () => useMutationQueue.getState().mutations.length,
    },
  ])(
    'shows the $queue a replay refuses among those it sends, and not once discarded',
    async ({ fill, replay, left }) => {
      localStorage.clear();
      refreshSetAside();
      scriptService(() => 'no-answer');
      const refused = await fill();

      scriptService(inOrder('ok', 422, 'ok'));
      await replay();

      expect(left()).toBe(0);
      expect(listed()).toEqual([refused]);

      // A later replay that only sends keeps the list as it stands.
      scriptService(() => 'no-answer');
      await fill();
      scriptService(() => 'ok');
      await replay();
      expect(left()).toBe(0);
      expect(listed()).toEqual([refused]);

      for (const entry of useSetAsideStore.getState().entries) discardSetAside(entry.key);
      refreshSetAside();
      expect(listed()).toEqual([]);
    },
  );
});
